/*
 * Tests the configuration window's page and geometry rules as plain functions. It checks which
 * command values name a page, which stored page opens, when the entry page switches to its wide
 * layout, where the window opens for the stored bounds and the monitors present, and how
 * rectangles convert between work-area and screen coordinates. Stored bounds are given as left,
 * top, width and height, while expected results are left, top, right and bottom edges.
 */
#include <gtest/gtest.h>

#include "core/cfgwindow/WindowRules.h"

namespace orv::cfgwindow {
namespace {

TEST(WindowRules, PageCommandTakesOnlyThePages) {
  for (intptr_t page = 0; page < 5; ++page) EXPECT_EQ(PageOfCommand(page), page);
  // Just past either end, a value beyond 16 bits and the smallest intptr_t each map to no page.
  for (intptr_t bad : {intptr_t{-1}, intptr_t{5}, intptr_t{0x10000}, INTPTR_MIN}) {
    EXPECT_FALSE(PageOfCommand(bad).has_value()) << bad;
  }
}

TEST(WindowRules, StoredPageOutsideThePagesOpensTheEntryPage) {
  EXPECT_EQ(PageToOpen(0), 0);
  EXPECT_EQ(PageToOpen(4), 4);
  // A stored page of 5 or any negative value falls back to kEntryPage rather than being clamped to
  // the nearest page.
  EXPECT_EQ(PageToOpen(5), kEntryPage);
  EXPECT_EQ(PageToOpen(-1), kEntryPage);
  EXPECT_EQ(PageToOpen(INT32_MIN), kEntryPage);
}

TEST(WindowRules, WideLayoutOnlyAboveTheThreshold) {
  // Finder docked: 182 + 2×314 + 65 + 26 = 901.
  EntryLayoutWidths docked{182, 314, 65};
  EXPECT_EQ(WideLayoutThreshold(docked), 901);
  // Reaching the threshold is not enough: the width must exceed it by at least one pixel.
  EXPECT_FALSE(WantsWideLayout(901, docked));
  EXPECT_TRUE(WantsWideLayout(902, docked));
  // Floating finder: the panel does not count.
  EntryLayoutWidths floating{0, 314, 65};
  // The floating finder has no panel width: 0 + 2×314 + 65 + 26 = 719, so 592 stays narrow.
  EXPECT_EQ(WideLayoutThreshold(floating), 719);
  EXPECT_TRUE(WantsWideLayout(720, floating));
  EXPECT_FALSE(WantsWideLayout(592, floating));
}

TEST(WindowRules, OpeningBounds) {
  // A 1024x768 screen with a 30-pixel task bar at the bottom.
  const std::vector<Monitor> oneScreen{{{0, 0, 1024, 768}, {0, 0, 1024, 738}}};
  const std::vector<Monitor> twoScreens{{{0, 0, 1024, 768}, {0, 0, 1024, 738}},
                                        {{1024, 0, 2048, 768}, {1024, 0, 2048, 768}}};
  struct Case {
    int32_t stored[4];
    std::vector<Monitor> monitors;
    Rect expected;
    const char* what;
  };
  // Worked cases: a window reaching 500 + 440 = 940 past the work area bottom of 738 moves up to
  // 298. A window at 1100 on a removed monitor is pushed back against 1024, so 1024 − 600 = 424. A
  // window spanning 900 to 1500 lies mostly on the second monitor, so it moves to that monitor's
  // left edge at 1024.
  const Case cases[] = {
      {{10, 20, 700, 500}, oneScreen, {10, 20, 710, 520}, "stored and within the work area"},
      {{0, 0, 1024, 738}, oneScreen, {0, 0, 1024, 738}, "exactly the work area"},
      {{0, 0, 0, 0}, oneScreen, {212, 164, 812, 604}, "nothing stored: centred design size"},
      {{10, 20, 0, 500}, oneScreen, {212, 164, 812, 604}, "zero width"},
      {{10, 20, 700, 0}, oneScreen, {212, 164, 812, 604}, "zero height"},
      {{10, 20, -5, 500}, oneScreen, {212, 164, 812, 604}, "negative width"},
      {{1100, 20, 600, 440}, oneScreen, {424, 20, 1024, 460}, "on a removed second monitor"},
      {{1100, 20, 600, 440}, twoScreens, {1100, 20, 1700, 460}, "on the second monitor"},
      {{900, 20, 600, 440}, twoScreens, {1024, 20, 1624, 460}, "across two, mostly the second"},
      {{-590, 10, 600, 440}, oneScreen, {0, 10, 600, 450}, "partly off the left edge"},
      {{300, 500, 600, 440}, oneScreen, {300, 298, 900, 738}, "over the task bar"},
      {{1500, 900, 1100, 900}, oneScreen, {0, 0, 1024, 738},
       "stored on a larger screen: moved and shrunk"},
      {{100, 100, 1200, 300}, oneScreen, {0, 100, 1024, 400}, "only too wide"},
      {{-5000, -5000, 600, 440}, twoScreens, {0, 0, 600, 440}, "far off: the closest monitor"},
      {{5000, 100, 600, 440}, twoScreens, {1448, 100, 2048, 540}, "far right: the second"},
      {{INT32_MAX - 10, INT32_MAX - 10, 600, 440}, oneScreen, {424, 298, 1024, 738},
       "edges beyond the number range"},
  };
  for (const Case& c : cases) {
    // Every case uses a 600×440 design size centred on a 1024×768 screen: (1024 − 600) / 2 = 212
    // and (768 − 440) / 2 = 164. The work area is not used for the centring.
    Rect r = OpeningBounds(c.stored, c.monitors, 600, 440, 1024, 768);
    EXPECT_EQ(r.left, c.expected.left) << c.what;
    EXPECT_EQ(r.top, c.expected.top) << c.what;
    EXPECT_EQ(r.right, c.expected.right) << c.what;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
  }
  // An odd free space truncates: (1023 − 600) / 2 = 211; the size given is the one used.
  int32_t none[4] = {0, 0, 0, 0};
  EXPECT_EQ(OpeningBounds(none, oneScreen, 600, 440, 1023, 767).left, 211);
  EXPECT_EQ(OpeningBounds(none, oneScreen, 1200, 880, 2048, 1536).left, 424);
}

TEST(WindowRules, WorkAreaCoordinatesRoundTrip) {
  // A taskbar on the left edge: the work area starts 60 pixels right of the monitor.
  Rect monitor{0, 0, 1024, 768}, work{60, 0, 1024, 768};
  Rect placed{100, 50, 700, 490};
  // Screen coordinates add the work area's offset from the monitor: 100 + 60 = 160 and 700 + 60 =
  // 760.
  Rect screen = WorkAreaToScreen(placed, monitor, work);
  EXPECT_EQ(screen.left, 160);
  EXPECT_EQ(screen.right, 760);
  // Converting back must undo the shift exactly, with no rounding drift.
  Rect back = ScreenToWorkArea(screen, monitor, work);
  EXPECT_EQ(back.left, placed.left);
  EXPECT_EQ(back.top, placed.top);
}

}  // namespace
}  // namespace orv::cfgwindow
