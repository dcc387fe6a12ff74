#include "core/snap/SnapGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace orv::snap;

struct Row {
  int input;
  int nearest, smaller, larger;
};

TEST(SnapPosition, TrueGridOfFiveIncludingNegativeCoordinates) {
  // Left of or above the primary screen the grid goes on: -7 lies between -10 and -5,
  // and -5 is on it.
  const Row rows[] = {
      {12, 10, 10, 15}, {13, 15, 10, 15}, {15, 15, 15, 15}, {0, 0, 0, 0},
      {-7, -5, -10, -5}, {-5, -5, -5, -5}, {-8, -10, -10, -5}, {-3, -5, -5, 0},
      {-2, 0, -5, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SnapPosition(r.input, 5, kActionNearest), r.nearest) << r.input;
    EXPECT_EQ(SnapPosition(r.input, 5, kActionSmaller), r.smaller) << r.input;
    EXPECT_EQ(SnapPosition(r.input, 5, kActionLarger), r.larger) << r.input;
  }
}

TEST(SnapPosition, HalfStepRoundsUpOnBothSidesOfZero) {
  EXPECT_EQ(SnapPosition(9, 6, kActionNearest), 12);
  EXPECT_EQ(SnapPosition(8, 6, kActionNearest), 6);
  EXPECT_EQ(SnapPosition(-3, 6, kActionNearest), 0);
  EXPECT_EQ(SnapPosition(-4, 6, kActionNearest), -6);
}

TEST(SnapSize, FiveAndSixPixelGrids) {
  const Row rows[] = {{12, 10, 10, 15}, {13, 15, 10, 15}, {15, 15, 15, 15}, {203, 205, 200, 205}};
  for (const Row& r : rows) {
    EXPECT_EQ(SnapSize(r.input, 5, kActionNearest), r.nearest) << r.input;
    EXPECT_EQ(SnapSize(r.input, 5, kActionSmaller), r.smaller) << r.input;
    EXPECT_EQ(SnapSize(r.input, 5, kActionLarger), r.larger) << r.input;
  }
  EXPECT_EQ(SnapSize(9, 6, kActionNearest), 12);
}

TEST(SnapPosition, UnknownActionOrNoGridLeavesTheValue) {
  EXPECT_EQ(SnapPosition(13, 5, 3), 13);
  EXPECT_EQ(SnapSize(13, 5, 200), 13);
  EXPECT_EQ(SnapPosition(13, 0, kActionNearest), 13);
  EXPECT_EQ(SnapSize(13, -4, kActionNearest), 13);
}

TEST(Snap, PairsAreComputedAnewAsAWhole) {
  Grid grid{5, 5, kActionNearest};
  // Only the size asked: the position stays even though it is off the grid.
  SnapRect r = Snap(12, 12, 203, 100, grid, false, true);
  EXPECT_EQ(r.x, 12);
  EXPECT_EQ(r.y, 12);
  EXPECT_EQ(r.w, 205);
  EXPECT_EQ(r.h, 100);
  EXPECT_FALSE(r.moved);
  EXPECT_TRUE(r.resized);

  // x on the grid, y off it: both computed (x stays where it is).
  r = Snap(-5, 13, 100, 100, Grid{5, 5, kActionLarger}, true, true);
  EXPECT_EQ(r.x, -5);
  EXPECT_EQ(r.y, 15);
  EXPECT_TRUE(r.moved);
  EXPECT_FALSE(r.resized);

  // On the grid everywhere: nothing to do.
  r = Snap(10, 10, 200, 100, grid, true, true);
  EXPECT_FALSE(r.moved || r.resized);

  // Separate grids across and down.
  r = Snap(9, 9, 100, 100, Grid{6, 4, kActionNearest}, true, false);
  EXPECT_EQ(r.x, 12);
  EXPECT_EQ(r.y, 8);
}

TEST(Snap, AGridBelowOnePixelSnapsNothing) {
  for (Grid grid : {Grid{0, 5, 0}, Grid{5, 0, 0}, Grid{-3, 5, 0}}) {
    SnapRect r = Snap(12, 13, 203, 101, grid, true, true);
    EXPECT_EQ(r.x, 12);
    EXPECT_EQ(r.w, 203);
    EXPECT_FALSE(r.moved || r.resized);
  }
}

TEST(EndOfDragSnap, MoveAndResizeSwitches) {
  struct Case {
    DragSwitches s;
    bool moved, resized;
    bool position, size;
  };
  const Case cases[] = {
      // A pure move with the default switches snaps the position only.
      {{true, false, true, true}, true, false, true, false},
      // A bottom-right resize: the size, and the unchanged position with ResizePosSnap.
      {{true, false, true, true}, false, true, true, true},
      {{true, false, false, true}, false, true, false, true},
      // A resize by the left edge moves too: both sets of switches count.
      {{false, true, false, false}, true, true, false, true},
      {{false, false, false, false}, true, true, false, false},
      // Neither moved nor resized (a drag that ended where it began).
      {{true, true, true, true}, false, false, false, false},
  };
  for (const Case& c : cases) {
    SnapWhat w = EndOfDragSnap(c.s, c.moved, c.resized);
    EXPECT_EQ(w.position, c.position);
    EXPECT_EQ(w.size, c.size);
  }
  EXPECT_FALSE((DragSwitches{false, false, false, false}).Any());
}

}  // namespace
