// The resident on a display of two monitors side by side, (0,0)-(1024,768) and
// (1024,0)-(2048,768) (run by ctest as ...@2mon, see docs/building.md): the position display
// on the monitor of the dragged window, kept on it, following a drag across the boundary,
// laid out for each monitor's scale; snapping on either monitor. Input spans the whole
// desktop (DesktopDragFrame).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/DragFixture.h"

namespace orv::test {
namespace {

constexpr RECT kFirst{0, 0, 1024, 768};
constexpr RECT kSecond{1024, 0, 2048, 768};

RECT RectOf(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r;
}

std::string Text(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
  return text;
}

bool Inside(const RECT& r, const RECT& monitor) {
  return r.left >= monitor.left && r.top >= monitor.top && r.right <= monitor.right &&
         r.bottom <= monitor.bottom;
}

bool CentredOn(const RECT& d, const RECT& on) {
  const int w = d.right - d.left, h = d.bottom - d.top;
  return d.left == (on.right - on.left - w) / 2 + on.left && d.top == (on.bottom - on.top - h) / 2 + on.top;
}

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM data) {
  reinterpret_cast<std::string*>(data)->append(Text(*rect) + " ");
  return TRUE;
}

std::string Monitors() {
  std::string list;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&list));
  return list;
}

class TwoMonitorTest : public DraggedWindowTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Monitors(), Text(kFirst) + " " + Text(kSecond) + " ")
        << "this test runs on the two-monitor display (ORV_MONITORS=2)";
    ResidentTest::SetUp();
  }
  // A caption drag of wnd_ by (dx, dy) in `steps` steps; `atEnd` runs at the last step,
  // with the button still down, once the resident has shown the window where it is now.
  void DragBy(int dx, int dy, int steps, const std::function<void()>& atEnd) {
    const POINT from = CaptionPoint(wnd_);
    bool checked = false;
    EXPECT_TRUE(DesktopDragFrame(wnd_, from, POINT{from.x + dx, from.y + dy}, steps, 60, [&](int step) {
      if (step != steps || !atEnd) return;
      ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
      atEnd();
      checked = true;
    }));
    if (atEnd) {
      EXPECT_TRUE(checked);
    }
    WaitForDragEnd();
  }

  // Waits until the display is centred on `on` (the drag's last position has been shown).
  void ExpectDisplayCentredOn(const RECT& on) {
    EXPECT_TRUE(PumpUntil([&] { return CentredOn(RectOf(display_), on); }, 10000))
        << Text(RectOf(display_)) << " not centred on " << Text(on);
  }

  // ... centred on wnd_ where it is now.
  void ExpectDisplayCentredOnTheWindow() {
    EXPECT_TRUE(PumpUntil([&] { return CentredOn(RectOf(display_), RectOf(wnd_)); }, 10000))
        << Text(RectOf(display_)) << " not centred on " << Text(RectOf(wnd_));
  }

};

TEST_F(TwoMonitorTest, TheDisplayIsCentredOnTheSecondMonitorWhenTheWindowIsOnIt) {
  StartWithWindow(L"top 1300 200 301 201 Dragged");
  DragBy(40, 30, 4, [&] { ExpectDisplayCentredOn(kSecond); });
}

TEST_F(TwoMonitorTest, CentredOnTheWindowOnTheSecondMonitorAndKeptOnItNearItsEdges) {
  WriteSettingDword(L"ViewCenter", 1);
  StartWithWindow(L"top 1300 200 301 201 Dragged");
  DragBy(40, 30, 4, [&] { ExpectDisplayCentredOnTheWindow(); });
  // Most of the window past the second monitor's right edge (the desktop's, where the
  // pointer stops): held at it.
  DragBy(2048 - RectOf(wnd_).left - 70, 0, 4, [&] {
    EXPECT_TRUE(PumpUntil([&] { return RectOf(display_).right == kSecond.right; }, 10000))
        << Text(RectOf(display_)) << " for " << Text(RectOf(wnd_));
  });
  // Across the boundary, more of it on the second monitor, its middle left of the display's
  // width: held at the second monitor's left edge, not centred on the window over both.
  DragBy(1024 - 120 - RectOf(wnd_).left, 0, 6, [&] {
    EXPECT_TRUE(PumpUntil([&] { return RectOf(display_).left == kSecond.left; }, 10000))
        << Text(RectOf(display_)) << " for " << Text(RectOf(wnd_));
    EXPECT_TRUE(Inside(RectOf(display_), kSecond)) << Text(RectOf(display_));
  });
  // Past the bottom of the second monitor.
  DragBy(0, 768 - 40 - RectOf(wnd_).top, 4, [&] {
    EXPECT_TRUE(PumpUntil([&] { return RectOf(display_).bottom == kSecond.bottom; }, 10000))
        << Text(RectOf(display_)) << " for " << Text(RectOf(wnd_));
    EXPECT_TRUE(Inside(RectOf(display_), kSecond)) << Text(RectOf(display_));
  });
}

TEST_F(TwoMonitorTest, TheDisplayGoesOverWhenTheDragCrossesTheBoundary) {
  StartWithWindow(L"top 300 200 301 201 Dragged");
  const POINT from = CaptionPoint(wnd_);
  const int steps = 8;
  bool sawFirst = false;
  EXPECT_TRUE(DesktopDragFrame(wnd_, from, POINT{from.x + 1000, from.y + 20}, steps, 60, [&](int step) {
    if (step == 1) {
      // Still wholly on the first monitor.
      sawFirst = PumpUntil([&] { return ::IsWindowVisible(display_) && CentredOn(RectOf(display_), kFirst); }, 10000);
    }
    if (step == steps) ExpectDisplayCentredOn(kSecond);
  }));
  EXPECT_TRUE(sawFirst) << Text(RectOf(display_));
  WaitForDragEnd();
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
}

// A program aware of each monitor's scale takes another size when it is dragged onto a
// monitor of another scale, with no sizing message: the display shows the new size.
TEST_F(TwoMonitorTest, ASizeTheWindowTakesDuringTheMoveIsShown) {
  StartWithWindow(L"top 300 200 301 201 Dragged");
  ASSERT_EQ(host_.Command(L"rescalepast " + HandleArg(wnd_) + L" 700 452 302"), 1);
  DragBy(1000, 0, 8, [&] {
    EXPECT_TRUE(PumpUntil([&] { return DisplayText(display_).find(L" 452x302") != std::wstring::npos; }, 10000))
        << Narrow(DisplayText(display_));
    const RECT r = RectOf(wnd_);
    EXPECT_EQ(r.right - r.left, 452);
  });
}

// The end of a move snaps to the same grid on either monitor (the grid runs on across the
// boundary: 1024 is on a grid of 8 but not of 10).
TEST_F(TwoMonitorTest, AMoveSnapsToTheGridOnEitherMonitor) {
  WriteSettingDword(L"SnapGridW", 10);
  WriteSettingDword(L"SnapGridH", 10);
  StartWithWindow(L"top 203 152 301 201 Dragged");
  DragBy(21, 12, 6, {});
  // (224,164) goes to (220,160).
  EXPECT_EQ(Text(RectOf(wnd_)), Text(RECT{220, 160, 220 + 301, 160 + 201}));
  // Onto the second monitor: (1247,177) goes to (1250,180).
  DragBy(1027, 17, 8, {});
  EXPECT_EQ(Text(RectOf(wnd_)), Text(RECT{1250, 180, 1250 + 301, 180 + 201}));
}

// With the scale stand-in (ORV_TEST_MONITOR_DPI=96,192, the run ...@2mon-dpi): the display
// is laid out for the second monitor's 200 % there and for 100 % again on the first.
TEST_F(TwoMonitorTest, TheDisplayIsLaidOutForTheScaleOfEachMonitor) {
  const char* dpis = std::getenv("ORV_TEST_MONITOR_DPI");
  if (!dpis || std::string(dpis) != "96,192") GTEST_SKIP() << "needs ORV_TEST_MONITOR_DPI=96,192";
  StartWithWindow(L"top 300 200 301 201 Dragged");
  SIZE first{}, second{};
  auto sizeOf = [&] {
    const RECT r = RectOf(display_);
    return SIZE{r.right - r.left, r.bottom - r.top};
  };
  DragBy(20, 10, 3, [&] {
    ExpectDisplayCentredOn(kFirst);
    first = sizeOf();
  });
  DragBy(1000, 0, 8, [&] {
    ASSERT_TRUE(resident_->WaitForLine("display dpi=192"));
    ExpectDisplayCentredOn(kSecond);
    second = sizeOf();
  });
  // Twice the scale: about twice the size (the font's metrics do not scale exactly: 239 wide
  // at 96 pixels per inch and 508 at 192 here), as the relayout traced it.
  EXPECT_GT(second.cx, first.cx * 9 / 5) << first.cx;
  EXPECT_LT(second.cx, first.cx * 12 / 5) << first.cx;
  EXPECT_GT(second.cy, first.cy * 9 / 5) << first.cy;
  EXPECT_LT(second.cy, first.cy * 12 / 5) << first.cy;
  EXPECT_EQ(resident_->LinesWith("display dpi=192 size=" + std::to_string(second.cx) + "x" +
                                 std::to_string(second.cy)).size(), 1u);
  DragBy(-1000, 0, 8, [&] {
    ExpectDisplayCentredOn(kFirst);
    EXPECT_EQ(sizeOf().cx, first.cx);
    EXPECT_EQ(sizeOf().cy, first.cy);
  });
  EXPECT_EQ(resident_->LinesWith("display dpi=96").size(), 1u);
}

}  // namespace
}  // namespace orv::test
