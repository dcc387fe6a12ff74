/*
 * Maps the colour grid's sixteen cells to palette colours and to pixel geometry, and computes
 * keyboard moves and where the drop-down panel goes. TrimToCells produces the GridGeometry that
 * CellBounds and CellAt read. Their arithmetic relies on its whole-cell width and height.
 * MoveSelection and DropDownTop work on plain numbers and need no geometry.
 */
#include "core/colorgrid/ColorGridLayout.h"

#include <algorithm>

namespace orv::colorgrid {

Palette StandardDefaultPalette() {
  return Palette{{
      {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
      {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
      {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
      {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
      {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
  }};
}

// Example: cell 8 reads palette entry 12, and cell 15 reads entry 19.
int PaletteIndexOfCell(int cell) { return cell < 8 ? cell : cell + 4; }

uint32_t CellColor(const Palette& palette, int cell) {
  cell = std::clamp(cell, 0, kCellCount - 1);
  const PaletteEntry& e = palette[static_cast<size_t>(PaletteIndexOfCell(cell))];
  // Red goes into the low byte; for example {255, 0, 0} gives 0x000000FF.
  return uint32_t{e.red} | uint32_t{e.green} << 8 | uint32_t{e.blue} << 16;
}

GridGeometry TrimToCells(TGridOrdering ordering, int width, int height) {
  GridGeometry g;
  g.ordering = ordering;
  // Integer division drops the remainder: a width of 50 in go4x4 gives cellWidth 12 and width 48.
  g.cellWidth = std::max(width, 0) / g.columns();
  g.cellHeight = std::max(height, 0) / g.rows();
  g.width = g.cellWidth * g.columns();
  g.height = g.cellHeight * g.rows();
  return g;
}

CellRect CellBounds(const GridGeometry& grid, int cell) {
  // Cells are numbered row by row: in go4x4, cell 6 is column 2, row 1.
  int column = cell % grid.columns();
  int row = cell / grid.columns();
  return {column * grid.cellWidth, row * grid.cellHeight, grid.cellWidth, grid.cellHeight};
}

int CellAt(const GridGeometry& grid, int x, int y) {
  // This check comes before the clamps because a zero cell size would mean dividing by zero below.
  if (grid.cellWidth <= 0 || grid.cellHeight <= 0) return -1;
  x = std::clamp(x, 0, grid.width - 1);
  y = std::clamp(y, 0, grid.height - 1);
  return (y / grid.cellHeight) * grid.columns() + x / grid.cellWidth;
}

int MoveSelection(GridKey key, int selection, int columns, int rows) {
  const int n = columns * rows;
  const int last = n - 1;
  const int i = std::clamp(selection, 0, last);
  switch (key) {
    case GridKey::Next:
      return i == last ? 0 : i + 1;
    case GridKey::Previous:
      return i == 0 ? last : i - 1;
    case GridKey::Home:
      return 0;
    case GridKey::End:
      return last;
    case GridKey::Up:
      if (i == 0) return last;
      // With 4 columns and 4 rows, Up from cell 2 goes to 16 - 4 + 2 - 1 = 13, the bottom of
      // column 1.
      return i < columns ? n - columns + i - 1 : i - columns;
    case GridKey::Down:
      if (i == last) return 0;
      // With 4 columns and 4 rows, Down from cell 13 goes to 13 % 4 + 1 = 2, the top of column 2.
      return i >= n - columns ? i % columns + 1 : i + columns;
  }
  return i;
}

int DropDownTop(int buttonTop, int buttonBottom, int height, int workTop, int workBottom) {
  const int below = workBottom - buttonBottom;
  const int above = buttonTop - workTop;
  // Below is taken when the panel fits there, or when below has at least as much room as above, so
  // ties go below.
  int top = (below >= height || below >= above) ? buttonBottom : buttonTop - height;
  // After the min and max, a panel taller than the work area starts at workTop.
  top = std::min(top, workBottom - height);
  return std::max(top, workTop);
}

}  // namespace orv::colorgrid
