// The colour grid's cells, sizes, hit test, key moves and marks.
#include <gtest/gtest.h>

#include "core/colorgrid/ColorGridLayout.h"
#include "core/colorgrid/ColorGridMarking.h"

namespace orv::colorgrid {
namespace {

TEST(ColorGridCells, SixteenStandardColoursSkipTheReservedEntries) {
  const uint32_t expected[kCellCount] = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  Palette palette = StandardDefaultPalette();
  for (int cell = 0; cell < kCellCount; ++cell)
    EXPECT_EQ(CellColor(palette, cell), expected[cell]) << "cell " << cell;
  EXPECT_EQ(CellColor(palette, -1), expected[0]);
  EXPECT_EQ(CellColor(palette, 16), expected[15]);
}

TEST(ColorGridShape, OrderingGivesColumnsAndRows) {
  const struct { TGridOrdering ordering; int columns, rows; } cases[] = {
      {go16x1, 16, 1}, {go8x2, 8, 2}, {go4x4, 4, 4}, {go2x8, 2, 8}, {go1x16, 1, 16}};
  for (const auto& c : cases) {
    EXPECT_EQ(Columns(c.ordering), c.columns);
    EXPECT_EQ(Rows(c.ordering), c.rows);
  }
}

TEST(ColorGridShape, SizeTrimmedToWholeCells) {
  const struct { TGridOrdering ordering; int w, h, tw, th, cw, ch; } cases[] = {
      {go4x4, 100, 100, 100, 100, 25, 25},
      {go4x4, 101, 99, 100, 96, 25, 24},
      {go16x1, 100, 10, 96, 10, 6, 10},
      {go1x16, 10, 100, 10, 96, 10, 6},
      {go4x4, 3, 3, 0, 0, 0, 0},     // too small for one cell
      {go4x4, -8, 40, 0, 40, 0, 10},  // a negative size counts as none
  };
  for (const auto& c : cases) {
    GridGeometry g = TrimToCells(c.ordering, c.w, c.h);
    EXPECT_EQ(std::make_tuple(g.width, g.height, g.cellWidth, g.cellHeight),
              std::make_tuple(c.tw, c.th, c.cw, c.ch))
        << c.w << "x" << c.h;
  }
}

TEST(ColorGridHitTest, PointsInsideAndOutside) {
  GridGeometry g = TrimToCells(go4x4, 100, 100);
  const struct { int x, y, cell; } cases[] = {
      {0, 0, 0},      {24, 24, 0},   {25, 0, 1},    {99, 99, 15},  {50, 30, 6},
      {-40, -40, 0},  {500, -3, 3},  {-1, 500, 12}, {500, 500, 15}, {60, 1000, 14},
  };
  for (const auto& c : cases) EXPECT_EQ(CellAt(g, c.x, c.y), c.cell) << c.x << "," << c.y;
  EXPECT_EQ(CellAt(TrimToCells(go4x4, 3, 3), 1, 1), -1);
}

TEST(ColorGridHitTest, CellBoundsFollowTheOrdering) {
  GridGeometry g = TrimToCells(go8x2, 80, 20);
  CellRect r = CellBounds(g, 9);
  EXPECT_EQ(std::make_tuple(r.left, r.top, r.width, r.height), std::make_tuple(10, 10, 10, 10));
}

TEST(ColorGridKeys, MovesWrapAtTheEnds) {
  const struct { GridKey key; int from, to; } cases[] = {
      {GridKey::Next, 0, 1},      {GridKey::Next, 15, 0},    {GridKey::Previous, 5, 4},
      {GridKey::Previous, 0, 15}, {GridKey::Home, 9, 0},     {GridKey::End, 2, 15},
      {GridKey::Up, 6, 2},        {GridKey::Up, 2, 13},      {GridKey::Up, 1, 12},
      {GridKey::Up, 0, 15},       {GridKey::Down, 6, 10},    {GridKey::Down, 13, 2},
      {GridKey::Down, 12, 1},     {GridKey::Down, 15, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MoveSelection(c.key, c.from, 4, 4), c.to)
        << "key " << static_cast<int>(c.key) << " from " << c.from;
  // In one row the vertical keys walk the whole row like Left and Right.
  EXPECT_EQ(MoveSelection(GridKey::Down, 3, 16, 1), 4);
  EXPECT_EQ(MoveSelection(GridKey::Up, 3, 16, 1), 2);
}

TEST(ColorGridMarks, PointerMovesForegroundAndSelectionTogether) {
  ColorGridMarking m;
  MarkChange c = m.MouseMove(6);
  EXPECT_EQ(m.ForegroundIndex(), 6);
  EXPECT_EQ(m.Selection(), 6);
  EXPECT_TRUE(c.foregroundChanged);
  EXPECT_EQ(c.oldForeground, 0);
  EXPECT_EQ(c.oldSelection, 0);
  c = m.MouseMove(6);  // same cell: nothing to redraw, no change event
  EXPECT_FALSE(c.foregroundChanged || c.selectionChanged);
}

TEST(ColorGridMarks, DisabledForegroundStaysUntilAClickEnablesIt) {
  ColorGridMarking m;
  m.SetForegroundEnabled(false);
  m.MouseMove(9);
  EXPECT_EQ(m.ForegroundIndex(), 0);  // only the highlight followed
  EXPECT_EQ(m.Selection(), 9);

  m.ButtonDown(4, /*left=*/true);  // ClickEnablesColor is off: the click changes nothing
  EXPECT_FALSE(m.ForegroundEnabled());
  EXPECT_EQ(m.ForegroundIndex(), 0);
  EXPECT_EQ(m.Selection(), 4);

  m.SetClickEnablesColor(true);
  m.ButtonDown(7, /*left=*/false);  // only the left button enables
  EXPECT_FALSE(m.ForegroundEnabled());
  MarkChange c = m.ButtonDown(7, /*left=*/true);
  EXPECT_TRUE(m.ForegroundEnabled());
  EXPECT_EQ(m.ForegroundIndex(), 7);
  EXPECT_EQ(c.oldForeground, 0);  // the old foreground cell is redrawn
  EXPECT_TRUE(c.foregroundChanged);
}

TEST(ColorGridMarks, FKeyPicksTheSelection) {
  ColorGridMarking m;
  m.SetForegroundEnabled(false);
  m.SetClickEnablesColor(true);
  m.SetSelection(13);
  MarkChange c = m.PickSelection();
  EXPECT_TRUE(c.click);
  EXPECT_TRUE(m.ForegroundEnabled());
  EXPECT_EQ(m.ForegroundIndex(), 13);
}

// The drop-down panel (136 tall at 100 %, 272 at 200 %) beside a 20-pixel button in a work
// area of 0..728 (a taskbar below) or 0..768.
TEST(DropDown, BelowWhereItFitsElseAboveElseOnTheRoomierSideInsideTheWorkArea) {
  struct Case {
    int buttonTop, height, workTop, workBottom, top;
  } cases[] = {
      {300, 136, 0, 768, 320},  // below
      {612, 136, 0, 768, 632},  // 632 + 136 = 768: just fits below
      {613, 136, 0, 768, 477},  // no longer: above the button
      {700, 136, 0, 728, 564},  // the button near the taskbar: above
      {300, 272, 0, 768, 320},  // 200 %: still fits below
      {500, 272, 0, 768, 228},  // above
      {250, 272, 0, 500, 0},    // fits nowhere, more room above: kept inside, at the top
      {100, 272, 0, 380, 108},  // fits nowhere, more room below: kept inside, 380 - 272
      {790, 136, 768, 1536, 810},  // a monitor below the first one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DropDownTop(c.buttonTop, c.buttonTop + 20, c.height, c.workTop, c.workBottom), c.top)
        << c.buttonTop << " " << c.height << " " << c.workBottom;
  }
}

}  // namespace
}  // namespace orv::colorgrid
