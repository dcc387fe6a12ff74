#include <gtest/gtest.h>

#include "core/cfgwindow/WindowRules.h"

namespace orv::cfgwindow {
namespace {

TEST(WindowRules, PageCommandTakesOnlyThePages) {
  for (intptr_t page = 0; page < 5; ++page) EXPECT_EQ(PageOfCommand(page), page);
  for (intptr_t bad : {intptr_t{-1}, intptr_t{5}, intptr_t{0x10000}, INTPTR_MIN}) {
    EXPECT_FALSE(PageOfCommand(bad).has_value()) << bad;
  }
}

TEST(WindowRules, StoredPageOutsideThePagesOpensTheEntryPage) {
  EXPECT_EQ(PageToOpen(0), 0);
  EXPECT_EQ(PageToOpen(4), 4);
  EXPECT_EQ(PageToOpen(5), kEntryPage);
  EXPECT_EQ(PageToOpen(-1), kEntryPage);
  EXPECT_EQ(PageToOpen(INT32_MIN), kEntryPage);
}

TEST(WindowRules, WideLayoutOnlyAboveTheThreshold) {
  // Finder docked: 182 + 2×314 + 65 + 26 = 901.
  EntryLayoutWidths docked{182, 314, 65};
  EXPECT_EQ(WideLayoutThreshold(docked), 901);
  EXPECT_FALSE(WantsWideLayout(901, docked));
  EXPECT_TRUE(WantsWideLayout(902, docked));
  // Floating finder: the panel does not count.
  EntryLayoutWidths floating{0, 314, 65};
  EXPECT_EQ(WideLayoutThreshold(floating), 719);
  EXPECT_TRUE(WantsWideLayout(720, floating));
  EXPECT_FALSE(WantsWideLayout(592, floating));
}

TEST(WindowRules, OpeningBounds) {
  const std::vector<Rect> oneScreen{{0, 0, 1024, 768}};
  struct Case {
    int32_t stored[4];
    std::vector<Rect> monitors;
    Rect expected;
    const char* what;
  };
  const Case cases[] = {
      {{10, 20, 700, 500}, oneScreen, {10, 20, 710, 520}, "stored and on screen"},
      {{0, 0, 0, 0}, oneScreen, {212, 164, 812, 604}, "nothing stored: centred design size"},
      {{10, 20, 0, 500}, oneScreen, {212, 164, 812, 604}, "zero width"},
      {{10, 20, 700, 0}, oneScreen, {212, 164, 812, 604}, "zero height"},
      {{10, 20, -5, 500}, oneScreen, {212, 164, 812, 604}, "negative width"},
      {{1100, 20, 600, 440}, oneScreen, {212, 164, 812, 604}, "on a removed second monitor"},
      {{1100, 20, 600, 440}, {{0, 0, 1024, 768}, {1024, 0, 2048, 768}}, {1100, 20, 1700, 460},
       "on the second monitor"},
      {{-590, 10, 600, 440}, oneScreen, {-590, 10, 10, 450}, "partly on screen"},
  };
  for (const Case& c : cases) {
    Rect r = OpeningBounds(c.stored, c.monitors, 1024, 768);
    EXPECT_EQ(r.left, c.expected.left) << c.what;
    EXPECT_EQ(r.top, c.expected.top) << c.what;
    EXPECT_EQ(r.right, c.expected.right) << c.what;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
  }
  // An odd free space truncates: (1023 − 600) / 2 = 211.
  int32_t none[4] = {0, 0, 0, 0};
  EXPECT_EQ(OpeningBounds(none, {{0, 0, 1023, 767}}, 1023, 767).left, 211);
}

TEST(WindowRules, WorkAreaCoordinatesRoundTrip) {
  // A taskbar on the left edge: the work area starts 60 pixels right of the monitor.
  Rect monitor{0, 0, 1024, 768}, work{60, 0, 1024, 768};
  Rect placed{100, 50, 700, 490};
  Rect screen = WorkAreaToScreen(placed, monitor, work);
  EXPECT_EQ(screen.left, 160);
  EXPECT_EQ(screen.right, 760);
  Rect back = ScreenToWorkArea(screen, monitor, work);
  EXPECT_EQ(back.left, placed.left);
  EXPECT_EQ(back.top, placed.top);
}

}  // namespace
}  // namespace orv::cfgwindow
