// The colour grid's sixteen cells: which palette entry each shows, the shapes the grid can
// take, how a size is trimmed to whole cells, which cell lies under a point and where the
// arrow keys lead.
#pragma once

#include <array>
#include <cstdint>

namespace orv::colorgrid {

constexpr int kCellCount = 16;

// One entry of a logical palette (red, green, blue, flags), as PALETTEENTRY holds it.
struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};
using Palette = std::array<PaletteEntry, 20>;

// The system's 20-entry default palette as Windows defines it (the control itself reads the
// stock palette; this copy is for platforms without one and for the tests).
Palette StandardDefaultPalette();

// Cell i shows entry i for i < 8 and entry i + 4 after that: entries 8..11 (the four
// "reserved" greys and blues of the default palette) are skipped.
int PaletteIndexOfCell(int cell);

// The colour of a cell as a Windows colour value 0x00BBGGRR; cells outside 0..15 give the
// colour of the nearest cell.
uint32_t CellColor(const Palette& palette, int cell);

enum TGridOrdering : uint8_t { go16x1 = 0, go8x2 = 1, go4x4 = 2, go2x8 = 3, go1x16 = 4 };

inline int Columns(TGridOrdering ordering) { return 16 >> ordering; }
inline int Rows(TGridOrdering ordering) { return 1 << ordering; }

// The grid's size trimmed to whole cells and the size of one cell.
struct GridGeometry {
  TGridOrdering ordering = go4x4;
  int width = 0;
  int height = 0;
  int cellWidth = 0;
  int cellHeight = 0;

  int columns() const { return Columns(ordering); }
  int rows() const { return Rows(ordering); }
};

// width := columns * (width / columns), likewise the height; negative sizes count as 0.
GridGeometry TrimToCells(TGridOrdering ordering, int width, int height);

struct CellRect {
  int left, top, width, height;
};
CellRect CellBounds(const GridGeometry& grid, int cell);

// The cell under (x, y); a point outside the grid maps to the nearest edge cell. -1 when
// the grid is too small to hold a cell.
int CellAt(const GridGeometry& grid, int x, int y);

enum class GridKey { Next, Previous, Home, End, Up, Down };

// The cell a key moves the selection to, wrapping at both ends (Up from the top row goes
// to the bottom of the previous column, Down from the bottom row to the top of the next).
int MoveSelection(GridKey key, int selection, int columns, int rows);

// The top of the drop-down panel, `height` tall, for a button spanning
// `buttonTop`..`buttonBottom` in a work area spanning `workTop`..`workBottom`: below the
// button where it fits, else above it where that fits, else on the side with more room,
// kept inside the work area.
int DropDownTop(int buttonTop, int buttonBottom, int height, int workTop, int workBottom);

}  // namespace orv::colorgrid
