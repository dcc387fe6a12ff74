// What applying an entry changes, worked out before any window is touched.
#include <gtest/gtest.h>

#include "core/reflect/ApplyPlan.h"
#include "core/settings/StyleBits.h"

namespace orv::reflect {
namespace {

using namespace orv::settings;

// Bits of EntryValues::parts naming what an entry registers: display state, position, size,
// attributes; combined with |.
constexpr std::uint8_t kDisp = 1, kPos = 2, kSize = 4, kAttr = 8;
constexpr std::uint32_t kOverlapped = 0x00CF0000;  // WS_OVERLAPPEDWINDOW

// A visible overlapped window whose normal rectangle is 300 x 300 at (100,50), distinct from the
// entry's defaults, so each test can tell which source a value came from.
WindowFacts Window(Rect32 normal = {100, 50, 400, 350}) {
  WindowFacts w;
  w.normal = normal;
  w.style = kOverlapped;
  w.visible = true;
  return w;
}

// By default the entry sits at (10,20) and is 300 x 200.
EntryValues Entry(std::uint8_t parts, std::int32_t x = 10, std::int32_t y = 20,
                  std::int32_t w = 300, std::int32_t h = 200) {
  EntryValues e;
  e.parts = parts;
  e.x = x;
  e.y = y;
  e.w = w;
  e.h = h;
  return e;
}

TEST(ApplyPlan, RectangleAndStepFourByRegisteredParts) {
  struct Case {
    const char* label;
    std::uint8_t parts;
    Rect32 normal;
    bool placement, setPos;
    std::uint32_t posFlags;
  };
  // Worked from the defaults: position alone keeps the window's 300 x 300, giving
  // (10,20)-(310,320); size alone keeps its left and top, giving (100,50)-(400,250). When the
  // display state is registered the rectangle goes through the placement and setPos stays false,
  // yet posFlags still record what moved.
  const Case cases[] = {
      {"nothing", 0, {100, 50, 400, 350}, false, false, kSwpKeepAll},
      // The window keeps its own size when only the position is registered.
      {"position", kPos, {10, 20, 310, 320}, false, true, kSwpKeepAll & ~kSwpNoMove},
      {"size keeps the window's own left and top", kSize, {100, 50, 400, 250}, false, true,
       kSwpKeepAll & ~kSwpNoSize},
      {"position and size", kPos | kSize, {10, 20, 310, 220}, false, true,
       kSwpKeepAll & ~kSwpNoMove & ~kSwpNoSize},
      {"display state with position and size: one placement", kDisp | kPos | kSize,
       {10, 20, 310, 220}, true, false, kSwpKeepAll & ~kSwpNoMove & ~kSwpNoSize},
      {"display state alone: placement with the window's own rectangle", kDisp,
       {100, 50, 400, 350}, true, false, kSwpKeepAll},
  };
  for (const Case& c : cases) {
    ApplyPlan p = PlanApply(Entry(c.parts), Window());
    EXPECT_EQ(p.normal, c.normal) << c.label;
    EXPECT_EQ(p.placement, c.placement) << c.label;
    EXPECT_EQ(p.setPos, c.setPos) << c.label;
    EXPECT_EQ(p.posFlags, c.posFlags) << c.label;
    // kAttr is in none of these parts, so no attribute step may be planned.
    EXPECT_FALSE(p.attributes) << c.label;
  }
}

TEST(ApplyPlan, DisplayStates) {
  struct Case {
    std::uint8_t dispMode;
    bool placement;
    int showCmd;
    bool hideAtEnd, bad;
  };
  // Modes 0 to 3 map to restore, minimise, maximise and hide, and only hide sets hideAtEnd; any
  // value above 3 is flagged bad and plans no placement.
  const Case cases[] = {
      {0, true, kShowRestore, false, false},  {1, true, kShowMinimize, false, false},
      {2, true, kShowMaximize, false, false}, {3, true, kShowHide, true, false},
      // Stored without a chosen state: the window keeps its state instead of vanishing.
      {255, false, kShowRestore, false, true}, {4, false, kShowRestore, false, true},
  };
  for (const Case& c : cases) {
    EntryValues e = Entry(kDisp);
    e.dispMode = c.dispMode;
    ApplyPlan p = PlanApply(e, Window());
    EXPECT_EQ(p.placement, c.placement) << int{c.dispMode};
    // showCmd is only meaningful when a placement is planned.
    if (c.placement) {
      EXPECT_EQ(p.showCmd, c.showCmd) << int{c.dispMode};
    }
    EXPECT_EQ(p.hideAtEnd, c.hideAtEnd) << int{c.dispMode};
    EXPECT_EQ(p.badDispMode, c.bad) << int{c.dispMode};
  }
  // A bad state with a position still moves the window, as without a display state.
  EntryValues e = Entry(kDisp | kPos);
  // 255 is outside the modes 0 to 3, so the entry behaves as position only.
  e.dispMode = 255;
  ApplyPlan p = PlanApply(e, Window());
  EXPECT_TRUE(p.setPos);
  EXPECT_FALSE(p.placement);
}

TEST(ApplyPlan, AbsurdRectanglesAreHeldToTheWindowRange) {
  // Left and top are held at -kCoordLimit and +kCoordLimit; the negative width leaves right equal
  // to left, and the height puts bottom kCoordLimit below the held top.
  ApplyPlan p = PlanApply(Entry(kPos | kSize, -2000000000, 2000000000, -5, 90000), Window());
  EXPECT_EQ(p.normal, (Rect32{-kCoordLimit, kCoordLimit, -kCoordLimit, kCoordLimit * 2}));
}

TEST(ApplyPlan, FrameStyles) {
  struct Case {
    const char* label;
    std::uint8_t attr;
    std::uint32_t before, after;
  };
  constexpr std::uint32_t kBorder = 0x00800000;
  // From the cases, attribute bits are 0x01 title bar, 0x04 resize frame, 0x08 system menu, 0x10
  // and 0x20 the two boxes; 0x3D is all of them. Bits not wanted are cleared from the window's
  // style, so 0x80 alone strips WS_SYSMENU and leaves 0.
  const Case cases[] = {
      {"all wanted, all there", 0x3D, kOverlapped, kOverlapped},
      {"nothing wanted", 0, kOverlapped, 0},
      {"title bar added to a bare popup", 0x01, 0x80000000, 0x80000000 | kWsCaption},
      // A dialog frame is half of WS_CAPTION: such a window keeps the frame it has.
      {"title bar on a dialog frame", 0x01, kWsDlgFrame, kWsDlgFrame},
      {"title bar removed from a border-only window", 0x00, kBorder, 0},
      {"resize frame and boxes only", 0x34, kWsCaption, kWsThickFrame | kWsMinimizeBox |
                                                            kWsMaximizeBox},
      {"bit 7 means nothing", 0x80, kWsSysMenu, 0},
  };
  for (const Case& c : cases) {
    EntryValues e = Entry(kAttr);
    e.attr = c.attr;
    WindowFacts w = Window();
    w.style = c.before;
    ApplyPlan p = PlanApply(e, w);
    // Registering attributes always plans the frame step outside Windows 9x, even when the style
    // does not change.
    EXPECT_TRUE(p.frameAttributes) << c.label;
    EXPECT_EQ(p.style, c.after) << c.label;
  }
}

TEST(ApplyPlan, AlwaysOnTopChangesTheZOrderOnlyWhenItChanges) {
  struct Case {
    bool wanted, has;
    ZOrder z;
  };
  // Bit 0x02 wants always on top; the z-order moves only when that differs from the window's
  // current WS_EX_TOPMOST.
  for (Case c : {Case{true, false, ZOrder::Topmost}, Case{false, true, ZOrder::NoTopmost},
                 Case{true, true, ZOrder::Keep}, Case{false, false, ZOrder::Keep}}) {
    EntryValues e = Entry(kAttr);
    e.attr = c.wanted ? 0x02 : 0;
    WindowFacts w = Window();
    w.exStyle = c.has ? kWsExTopmost : 0;
    ApplyPlan p = PlanApply(e, w);
    EXPECT_EQ(p.zOrder, c.z);
    // SWP_NOZORDER is cleared exactly when the z-order changes, while SWP_FRAMECHANGED is set in
    // every case.
    EXPECT_EQ((p.frameFlags & kSwpNoZOrder) == 0, c.z != ZOrder::Keep);
    EXPECT_EQ((p.exStyle & kWsExTopmost) != 0, c.wanted);
    EXPECT_TRUE(p.frameFlags & kSwpFrameChanged);
  }
}

TEST(ApplyPlan, ToolWindowIsHiddenAndShownAgainUnlessInvisibleIsRegistered) {
  struct Case {
    const char* label;
    std::uint8_t parts, dispMode;
    bool visible, showAgain, hideAtEnd;
  };
  // Bit 0x40 wants a tool window. It is shown again when it was visible or a visible state is
  // registered, but not when the invisible state 3 is registered, which hides it at the end
  // instead; mode 200 is treated as no state.
  const Case cases[] = {
      {"visible, no state registered", kAttr, 0, true, true, false},
      {"hidden, no state registered", kAttr, 0, false, false, false},
      {"registered normal, hidden now", kAttr | kDisp, 0, false, true, false},
      {"registered invisible", kAttr | kDisp, 3, true, false, true},
      {"bad state counts as not registered", kAttr | kDisp, 200, true, true, false},
  };
  for (const Case& c : cases) {
    EntryValues e = Entry(c.parts);
    e.attr = 0x40;
    e.dispMode = c.dispMode;
    WindowFacts w = Window();
    w.visible = c.visible;
    ApplyPlan p = PlanApply(e, w);
    EXPECT_TRUE(p.hideForToolWindow) << c.label;
    EXPECT_EQ(p.showAgain, c.showAgain) << c.label;
    EXPECT_EQ(p.hideAtEnd, c.hideAtEnd) << c.label;
    EXPECT_TRUE(p.exStyle & kWsExToolWindow) << c.label;
  }
  // Already a tool window: nothing to hide; not wanted: the style goes.
  EntryValues e = Entry(kAttr);
  e.attr = 0x40;
  WindowFacts w = Window();
  w.exStyle = kWsExToolWindow;
  // A window that already has WS_EX_TOOLWINDOW needs no hide.
  EXPECT_FALSE(PlanApply(e, w).hideForToolWindow);
  e.attr = 0;
  // With the bit no longer wanted the extended style is cleared to 0.
  EXPECT_EQ(PlanApply(e, w).exStyle, 0u);
}

TEST(ApplyPlan, MoveAfterStyleChangeLeavesMinimisedAndMaximisedWindowsInTheirState) {
  struct Case {
    const char* label;
    std::uint8_t parts, dispMode;
    bool iconic, zoomed, move;
  };
  // moveToNormal holds only when the window ends in its normal state: not minimised or maximised
  // now, unless registered normal, and not registered minimised or maximised.
  const Case cases[] = {
      {"normal window", kAttr, 0, false, false, true},
      {"minimised window", kAttr, 0, true, false, false},
      {"maximised window", kAttr, 0, false, true, false},
      {"registered maximised", kAttr | kDisp, 2, false, false, false},
      {"registered minimised", kAttr | kDisp, 1, false, false, false},
      {"registered normal restores a maximised one first", kAttr | kDisp, 0, false, true, true},
  };
  for (const Case& c : cases) {
    EntryValues e = Entry(c.parts);
    e.dispMode = c.dispMode;
    WindowFacts w = Window();
    w.iconic = c.iconic;
    w.zoomed = c.zoomed;
    EXPECT_EQ(PlanApply(e, w).moveToNormal, c.move) << c.label;
  }
}

// Step 5 again once the placement is done: the styles written back are the placement's.
TEST(ApplyPlan, AttributesAfterThePlacementKeepItsStateBits) {
  // WS_MAXIMIZE, WS_MINIMIZE and WS_VISIBLE.
  constexpr std::uint32_t kMaximize = 0x01000000, kMinimize = 0x20000000, kVisible = 0x10000000;
  struct Case {
    const char* label;
    std::uint8_t dispMode;
    std::uint32_t stateAfter;  // WS_MINIMIZE / WS_MAXIMIZE / WS_VISIBLE as the placement left them
    bool iconic, zoomed, move;
  };
  const Case cases[] = {
      {"maximised", 2, kMaximize | kVisible, false, true, false},
      {"minimised", 1, kMinimize | kVisible, true, false, false},
      {"normal, the window was maximised before", 0, kVisible, false, false, true},
  };
  for (const Case& c : cases) {
    EntryValues e = Entry(kDisp | kAttr);
    e.dispMode = c.dispMode;
    e.attr = 0x3D;  // title bar, resize frame, system menu, both boxes
    WindowFacts before = Window();
    // Only the normal case starts maximised, so its plan must restore it and then move it.
    before.style |= kVisible | (c.dispMode == 0 ? kMaximize : 0);
    before.zoomed = c.dispMode == 0;
    ApplyPlan plan = PlanApply(e, before);
    WindowFacts after = before;
    after.placed = true;
    after.style = kOverlapped | c.stateAfter;
    after.iconic = c.iconic;
    after.zoomed = c.zoomed;
    // Redoes the attribute step in place on the facts read after the placement; the state bits of
    // the new style come from after.style, not from the first plan.
    PlanAttributes(e, after, plan);
    EXPECT_EQ(plan.style & (kMaximize | kMinimize | kVisible), c.stateAfter) << c.label;
    EXPECT_EQ(plan.moveToNormal, c.move) << c.label;
    EXPECT_TRUE(plan.placement) << c.label;  // steps 2 to 4 are left as planned
  }
}

TEST(ApplyPlan, Windows9xAppliesOnlyAlwaysOnTop) {
  EntryValues e = Entry(kAttr);
  // 0x42 asks for always on top and a tool window; on Windows 9x only the z-order is planned.
  e.attr = 0x42;
  WindowFacts w = Window();
  w.win9x = true;
  ApplyPlan p = PlanApply(e, w);
  EXPECT_EQ(p.zOrder, ZOrder::Topmost);
  EXPECT_FALSE(p.frameAttributes);
  EXPECT_FALSE(p.hideForToolWindow);
  EXPECT_FALSE(p.moveToNormal);
}

TEST(PlacementCoordinates, WorkAreaOffsetForOrdinaryTopLevelWindowsOnly) {
  const Rect32 monitor{0, 0, 1024, 768};
  const Rect32 workArea{0, 30, 1024, 768};  // a taskbar at the top
  const Rect32 screen{100, 100, 400, 300};
  // An ordinary top-level window is offset by the work area's top, 30 here, so screen y 100
  // becomes placement y 70 and FromPlacement undoes it.
  Offset origin = PlacementOrigin(true, 0, monitor, workArea);
  EXPECT_EQ(ToPlacement(screen, origin), (Rect32{100, 70, 400, 270}));
  EXPECT_EQ(FromPlacement(ToPlacement(screen, origin), origin), screen);
  // A tool window, or a window that is not top-level, gets no offset.
  EXPECT_EQ(ToPlacement(screen, PlacementOrigin(true, kWsExToolWindow, monitor, workArea)), screen);
  EXPECT_EQ(ToPlacement(screen, PlacementOrigin(false, 0, monitor, workArea)), screen);
  // A taskbar on the left of a second monitor.
  Offset left = PlacementOrigin(true, 0, {1024, 0, 2048, 768}, {1084, 0, 2048, 768});
  // 1084 - 1024 = 60: the work area's left minus the monitor's left.
  EXPECT_EQ(left.dx, 60);
  EXPECT_EQ(left.dy, 0);
}

}  // namespace
}  // namespace orv::reflect
