// The drag's decisions without windows: the Shift and Control inversions, the entries out
// of snap or out of the display, and what the end of a drag snaps.
#include <gtest/gtest.h>

#include <string>

#include "core/drag/DragRules.h"
#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishWindowInfo.h"

namespace orv::drag {
namespace {

TEST(DragKeys, InversionMeansOnlyWhileHeld) {
  struct Row {
    bool held, invert, passes;
  } rows[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Row& r : rows) {
    EXPECT_EQ(KeyActionPasses(r.held, r.invert), r.passes) << r.held << r.invert;
    EXPECT_EQ(DisplayWanted(r.held, r.invert), r.passes) << r.held << r.invert;
  }
}

TEST(DragEntries, OptionBitsAreIndependent) {
  EXPECT_TRUE(OutOfDisplay(settings::kOptionNoPosView));
  EXPECT_FALSE(OutOfSnap(settings::kOptionNoPosView));
  EXPECT_TRUE(OutOfSnap(settings::kOptionNoSnap));
  EXPECT_FALSE(OutOfDisplay(settings::kOptionNoSnap));
  EXPECT_TRUE(OutOfSnap(settings::kOptionNoSnap | settings::kOptionFixed));
  EXPECT_FALSE(OutOfSnap(0) || OutOfDisplay(0));
}

TEST(DragEntries, AnEntryOutOfSnapDeepInTheTreeIsFound) {
  settings::TEstablishGroupCtrl tree;
  settings::TEstablishGroupInfo* tools = tree.Root().AddGroup("Tools", 0);
  settings::TEstablishGroupInfo* palettes = tools->AddGroup("Palettes", 0);
  tree.Root().AddEntry("Main", "W")->Options = settings::kOptionNoPosView;
  palettes->AddEntry("Palette", "W");
  EXPECT_FALSE(AnyOutOfSnap(tree.Root()));
  palettes->AddEntry("Loose", "W")->Options = settings::kOptionNoSnap;
  EXPECT_TRUE(AnyOutOfSnap(tree.Root()));
  EXPECT_TRUE(AnyOutOfSnap(*tools));
  EXPECT_FALSE(AnyOutOfSnap(settings::TEstablishGroupCtrl().Root()));
}

TEST(DragDisplay, AtTheStart) {
  using D = DisplayStart;
  struct Row {
    bool on, outOfDisplay, held, inverts;
    D expected;
  } rows[] = {
      {false, false, false, false, D::kOff},
      {false, true, true, true, D::kOff},             // switched off wins over everything
      {true, true, false, false, D::kOutOfDisplay},   // the entry wins over the key
      {true, true, true, true, D::kOutOfDisplay},
      {true, false, false, false, D::kShown},
      {true, false, true, false, D::kHiddenByKey},    // Control held hides it
      {true, false, false, true, D::kHiddenByKey},    // inverted: only while held
      {true, false, true, true, D::kShown},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(DisplayAtStart({r.on, r.outOfDisplay, r.held, r.inverts}), r.expected)
        << r.on << r.outOfDisplay << r.held << r.inverts;
  }
}

TEST(DragEnd, SkipReasonsInOrder) {
  using S = SnapSkip;
  const snap::DragSwitches on{true, false, true, true};
  const snap::DragSwitches off{false, false, false, false};
  struct Row {
    bool outOfSnap, arranged, shiftHeld, shiftInverts;
    snap::DragSwitches switches;
    S expected;
    const char* text;
  } rows[] = {
      {false, false, false, false, on, S::kNone, ""},
      {true, false, false, false, on, S::kEntryOutOfSnap, "entry out of snap"},
      {true, false, true, false, off, S::kEntryOutOfSnap, "entry out of snap"},
      {true, true, false, false, on, S::kEntryOutOfSnap, "entry out of snap"},
      // A window the system has arranged is left to it, whatever the keys and switches say.
      {false, true, false, false, on, S::kArrangedBySystem, "arranged by the system"},
      {false, true, true, true, on, S::kArrangedBySystem, "arranged by the system"},
      {false, true, true, false, off, S::kArrangedBySystem, "arranged by the system"},
      {false, false, true, false, on, S::kShiftKey, "shift key"},   // Shift held keeps the window
      {false, false, false, true, on, S::kShiftKey, "shift key"},   // inverted: snaps only while held
      {false, false, true, true, on, S::kNone, ""},
      {false, false, true, false, off, S::kShiftKey, "shift key"},
      {false, false, false, false, off, S::kSwitchesOff, "switches off"},
  };
  for (const Row& r : rows) {
    EndOfDragInput in;
    in.entryOutOfSnap = r.outOfSnap;
    in.arranged = r.arranged;
    in.shiftHeld = r.shiftHeld;
    in.shiftInverts = r.shiftInverts;
    in.switches = r.switches;
    in.topLeftMoved = true;
    const EndOfDragPlan plan = PlanEndOfDrag(in);
    EXPECT_EQ(plan.skip, r.expected) << r.outOfSnap << r.arranged << r.shiftHeld << r.shiftInverts;
    EXPECT_EQ(std::string(SnapSkipText(plan.skip)), r.text);
    if (plan.skip != S::kNone) {
      EXPECT_FALSE(plan.what.position || plan.what.size);
    }
  }
}

TEST(DragEnd, WhatIsSnapped) {
  // Move: position only; size: both; a resize by the left or top edge moved and sized.
  const snap::DragSwitches defaults{true, false, true, true};
  const snap::DragSwitches sizeOnly{false, false, false, true};
  struct Row {
    snap::DragSwitches switches;
    bool unopened, moved, sizing;
    bool position, size;
  } rows[] = {
      {defaults, false, true, false, true, false},
      {defaults, false, false, true, true, true},
      {defaults, false, true, true, true, true},
      {defaults, false, false, false, false, false},  // neither moved nor sized
      {defaults, true, false, false, true, false},    // an unseen start counts as a move
      {sizeOnly, false, true, false, false, false},   // a switch on for sizing only
      {sizeOnly, false, true, true, false, true},
  };
  for (const Row& r : rows) {
    EndOfDragInput in;
    in.switches = r.switches;
    in.unopened = r.unopened;
    in.topLeftMoved = r.moved;
    in.endedSizing = r.sizing;
    const EndOfDragPlan plan = PlanEndOfDrag(in);
    EXPECT_EQ(plan.skip, SnapSkip::kNone);
    EXPECT_EQ(plan.what.position, r.position) << r.unopened << r.moved << r.sizing;
    EXPECT_EQ(plan.what.size, r.size) << r.unopened << r.moved << r.sizing;
  }
}

}  // namespace
}  // namespace orv::drag
