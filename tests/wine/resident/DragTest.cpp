// Dragging other programs' windows with the resident running: the position display during
// the drag, and where the window lands when it is let go. Real SendInput drags of windows
// of the window host; the checks are window rectangles, visibility, styles and pixels.
#include <gtest/gtest.h>

#include <functional>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "hooklib/HookMessages.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/DragFixture.h"

namespace orv::test {
namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
  return text;
}

RECT RectOf(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r;
}

// A designed length at the test bed's scale (ORV_DPI; 96 unless set): the display's
// bevels and padding are designed at 96 pixels per inch.
int S(int design) {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return ::MulDiv(design, dpi, 96);
}

RECT Moved(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// "(l,t)-(r,b) wxh" for a screen rectangle.
std::wstring ExpectedText(const RECT& r) {
  wchar_t text[128];
  std::swprintf(text, 128, L"(%ld,%ld)-(%ld,%ld) %ldx%ld", r.left, r.top, r.right, r.bottom,
                r.right - r.left, r.bottom - r.top);
  return text;
}

class DragTest : public DraggedWindowTest {
 protected:
  void SetUp() override {
    ResidentTest::SetUp();  // no groups, every setting at its default
  }
  void TearDown() override {
    Key(VK_SHIFT, false);
    Key(VK_CONTROL, false);
    DraggedWindowTest::TearDown();
  }

  // The host's window, off the grid of 5 in every value.
  void StartWithWindow(const std::wstring& create = L"top 203 152 301 201 Dragged") {
    DraggedWindowTest::StartWithWindow(create);
  }

  // A caption drag of wnd_ whose steps the resident has handled with the display hidden
  // and empty.
  void DragShowingNothing() {
    const POINT from = CaptionPoint(wnd_);
    EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 30, from.y + 20}, 3, 60, [&](int step) {
      if (step != 3) return;
      ASSERT_TRUE(PumpUntil([&] { return resident_->HasLine("hook moving"); }, 10000));
      CaughtUp(*resident_);
      EXPECT_FALSE(::IsWindowVisible(display_));
      EXPECT_EQ(DisplayText(display_), L"");
    }));
    WaitForDragEnd();
  }

  // A caption drag of wnd_ by (+21, +12) with Shift pressed a step before the end: under
  // Wine a program reads a key that it last found up from a cache for 50 ms, and the
  // resident reads keys at every step. Wine may also let the key go during the drag (see
  // KeyHeldUntil); a drag after which Shift is no longer down tells nothing and is made once
  // more from where the window then is, up to three times. `landed(start)` checks where a
  // drag that ended with Shift down left the window; false when Shift was let go every time.
  bool DragEndingWithShift(const std::function<void(const RECT& start)>& landed) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const RECT start = RectOf(wnd_);
      const POINT from = CaptionPoint(wnd_);
      EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6, 60, [](int step) {
        if (step == 5) Key(VK_SHIFT, true);
      }));
      WaitForDragEnd();
      const bool held = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
      Key(VK_SHIFT, false);
      if (held) {
        landed(start);
        return true;
      }
    }
    return false;
  }

};

TEST_F(DragTest, AMoveEndingOffTheGridLandsOnTheNearestGridPoint) {
  StartWithWindow();
  const RECT start = RectOf(wnd_);
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6));
  WaitForDragEnd();
  // (224,164) goes to (225,165); the size is left alone.
  const RECT expected{225, 165, 225 + 301, 165 + 201};
  EXPECT_TRUE(SameRect(RectOf(wnd_), expected)) << Text(RectOf(wnd_)) << " from " << Text(start);
}

// The resident installs its hooks from a thread of its own, which does nothing but pump
// messages: on 64-bit Windows the system runs the hooks of programs of the other bitness on
// that thread, so no such program waits while the main thread is busy. Under Wine a hook of
// the same bitness runs in the hooked program, and a program of the other bitness cannot
// run here: what this shows is where the hooks come from (the hook thread's window and the
// trace of the registration, as nothing else names the installing thread) and that its
// events still reach the main window: the display during a drag, and the snap after it.
TEST_F(DragTest, TheHooksComeFromAThreadOfTheirOwnAndTheirEventsReachTheMainWindow) {
  StartWithWindow();
  DWORD residentProcess = 0;
  const DWORD mainThread = ::GetWindowThreadProcessId(display_, &residentProcess);
  HWND hookWindow = nullptr;
  DWORD hookProcess = 0, hookThread = 0;
  while ((hookWindow = ::FindWindowExW(HWND_MESSAGE, hookWindow, L"OrvHookThread", nullptr)) != nullptr) {
    hookThread = ::GetWindowThreadProcessId(hookWindow, &hookProcess);
    if (hookProcess == residentProcess) break;
  }
  ASSERT_NE(hookWindow, nullptr) << "no hook thread in the resident";
  EXPECT_NE(hookThread, mainThread);
  for (const char* kind : {"wndproc", "cbt"}) {
    const auto lines = resident_->LinesWith(std::string("hook registered ") + kind + " thread=");
    ASSERT_EQ(lines.size(), 1u) << kind;
    EXPECT_EQ(lines[0].substr(lines[0].rfind('=') + 1), std::to_string(hookThread)) << lines[0];
  }

  const POINT from = CaptionPoint(wnd_);
  bool shown = false;
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6, 60, [&](int step) {
    if (step == 6) shown = PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000);
  }));
  EXPECT_TRUE(shown) << "no display during the drag";
  WaitForDragEnd();
  const RECT expected{225, 165, 225 + 301, 165 + 201};
  EXPECT_TRUE(SameRect(RectOf(wnd_), expected)) << Text(RectOf(wnd_));
}

// While the main thread shows a message box (the settings problem found at start), another
// program's window answers the messages sent to it at once, and its events reach the
// resident. Under Wine the hook runs in that program whatever the resident's main thread
// does; on 64-bit Windows a program of the other bitness would wait for the thread that
// installed the hooks, which is why that is not the main thread (see docs/windows.md).
TEST_F(DragTest, WhileTheMainThreadShowsABoxAnotherProgramsWindowAnswersAtOnce) {
  WriteSettingString(L"SnapGridW", L"wide");  // reported in a box at start
  StartWithWindow();
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = ::FindWindowW(L"#32770", L"Orvandel V3.12")) != nullptr; }, 10000));
  LARGE_INTEGER frequency, from, to;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&from);
  DWORD_PTR ignored = 0;
  EXPECT_NE(::SendMessageTimeoutW(wnd_, WM_ENTERSIZEMOVE, 0, 0, SMTO_NORMAL, 10000, &ignored), 0u);
  EXPECT_NE(::SendMessageTimeoutW(wnd_, WM_EXITSIZEMOVE, 0, 0, SMTO_NORMAL, 10000, &ignored), 0u);
  ::QueryPerformanceCounter(&to);
  const double ms = static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
  std::printf("with a box open in the resident: two sent messages answered in %.0f ms\n", ms);
  EXPECT_LT(ms, 1000.0);
  EXPECT_TRUE(resident_->WaitForLine("hook entersizemove h=" + TraceHandle(wnd_)));
  EXPECT_TRUE(resident_->WaitForLine("hook exitsizemove h=" + TraceHandle(wnd_)));
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(DragTest, HoldingShiftWhileLettingGoLeavesTheWindowWhereItIs) {
  StartWithWindow();
  EXPECT_TRUE(DragEndingWithShift([&](const RECT& start) {
    EXPECT_TRUE(SameRect(RectOf(wnd_), Moved(start, 21, 12))) << Text(RectOf(wnd_));
  })) << "Wine let Shift go during every drag";
}

// Drags the bottom-right corner by (+21, +12): 301 x 201 becomes 322 x 213.
void ResizeBottomRight(HWND wnd) {
  const RECT r = RectOf(wnd);
  const POINT from{r.right - 2, r.bottom - 2};
  EXPECT_TRUE(DragFrame(wnd, from, POINT{from.x + 21, from.y + 12}, 6));
}

TEST_F(DragTest, ABottomRightResizeSnapsTheSizeAndTheUnchangedPosition) {
  StartWithWindow();
  ResizeBottomRight(wnd_);
  WaitForDragEnd();
  // 320 x 215; with ResizePosSnap (the default) also the corner that did not move.
  const RECT expected{205, 150, 205 + 320, 150 + 215};
  EXPECT_TRUE(SameRect(RectOf(wnd_), expected)) << Text(RectOf(wnd_));
}

TEST_F(DragTest, WithoutResizePosSnapAResizeKeepsThePosition) {
  WriteSettingDword(L"ResizePosSnap", 0);
  StartWithWindow();
  ResizeBottomRight(wnd_);
  WaitForDragEnd();
  const RECT expected{203, 152, 203 + 320, 152 + 215};
  EXPECT_TRUE(SameRect(RectOf(wnd_), expected)) << Text(RectOf(wnd_));
}

// SnapAction is stored as one byte.
void WriteSnapAction(BYTE action) {
  ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", L"SnapAction",
                    REG_BINARY, &action, 1);
}

// The move of the first test, (203,152) to (224,164), under other snap settings.
class DragSnapTest : public DragTest {
 protected:
  void MoveEndsAt(const RECT& expected) {
    StartWithWindow();
    const POINT from = CaptionPoint(wnd_);
    EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6));
    WaitForDragEnd();
    EXPECT_TRUE(SameRect(RectOf(wnd_), expected)) << Text(RectOf(wnd_)) << " not " << Text(expected);
  }
  // The same window resized by the edge of its frame at `grab(its rectangle)`, pulled by `by`.
  void ResizeEndsAt(POINT (*grab)(const RECT&), POINT by, const RECT& expected) {
    StartWithWindow();
    const POINT from = grab(RectOf(wnd_));
    EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + by.x, from.y + by.y}, 6));
    WaitForDragEnd();
    EXPECT_TRUE(SameRect(RectOf(wnd_), expected)) << Text(RectOf(wnd_)) << " not " << Text(expected);
  }
};

TEST_F(DragSnapTest, SmallerGoesUpAndLeftToTheGrid) {
  WriteSnapAction(1);
  MoveEndsAt(RECT{220, 160, 220 + 301, 160 + 201});
}

TEST_F(DragSnapTest, LargerGoesDownAndRightToTheGrid) {
  WriteSnapAction(2);
  MoveEndsAt(RECT{225, 165, 225 + 301, 165 + 201});
}

TEST_F(DragSnapTest, MoveSizeSnapAlsoSnapsTheSizeOfAMovedWindow) {
  WriteSettingDword(L"MoveSizeSnap", 1);
  MoveEndsAt(RECT{225, 165, 225 + 300, 165 + 200});
}

TEST_F(DragSnapTest, AResizeByTheLeftEdgeSnapsPositionAndSize) {
  // (182,152) 322 x 201 goes to (180,150) 320 x 200.
  ResizeEndsAt([](const RECT& r) { return POINT{r.left + 2, (r.top + r.bottom) / 2}; }, POINT{-21, 0},
               RECT{180, 150, 180 + 320, 150 + 200});
}

TEST_F(DragSnapTest, AResizeByTheTopEdgeSnapsPositionAndSize) {
  // (203,139) 301 x 214 goes to (205,140) 300 x 215.
  ResizeEndsAt([](const RECT& r) { return POINT{(r.left + r.right) / 2, r.top + 2}; }, POINT{0, -13},
               RECT{205, 140, 205 + 300, 140 + 215});
}

TEST_F(DragTest, AWindowOutOfSnapIsLeftWhereItWasDropped) {
  WriteGroup(L"0", L"(Default)");
  WriteEntry(L"0", 0, L"Dragged", L"", 0x02);
  StartWithWindow();
  const RECT start = RectOf(wnd_);
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6));
  WaitForDragEnd();
  EXPECT_TRUE(SameRect(RectOf(wnd_), Moved(start, 21, 12))) << Text(RectOf(wnd_));
}

// The display: where it is and what it looks like while the drag goes on.
struct DisplaySeen {
  bool visible = false;
  bool topmost = false;
  bool active = false;
  RECT rect{};
};

DisplaySeen Look(HWND display) {
  DisplaySeen seen;
  seen.visible = ::IsWindowVisible(display) != FALSE;
  seen.topmost = (::GetWindowLongPtrW(display, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  seen.active = ::GetForegroundWindow() == display;
  seen.rect = RectOf(display);
  return seen;
}

TEST_F(DragTest, TheDisplayShowsDuringTheDragCentredOnTheWindowWithoutTakingTheFocus) {
  WriteSettingDword(L"ViewCenter", 1);
  StartWithWindow();
  host_.Command(L"activate " + HandleArg(wnd_));
  const POINT from = CaptionPoint(wnd_);
  bool checked = false;
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 40, from.y + 30}, 4, 60, [&](int step) {
    if (step != 4) return;
    // Centred on where the window is now, once the last position has been shown.
    const RECT target = RectOf(wnd_);
    auto centred = [&] {
      const RECT d = RectOf(display_);
      const int w = d.right - d.left, h = d.bottom - d.top;
      return d.left == (target.right - target.left - w) / 2 + target.left &&
             d.top == (target.bottom - target.top - h) / 2 + target.top;
    };
    EXPECT_TRUE(PumpUntil(centred, 10000)) << Text(RectOf(display_)) << " over " << Text(target);
    const DisplaySeen seen = Look(display_);
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.topmost);
    EXPECT_FALSE(seen.active);
    EXPECT_EQ(::GetForegroundWindow(), wnd_);
    checked = true;
  }));
  EXPECT_TRUE(checked);
  WaitForDragEnd();
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
}

TEST_F(DragTest, TheDisplayStaysOnTheScreenWhenTheWindowGoesPastItsEdges) {
  WriteSettingDword(L"ViewCenter", 1);
  StartWithWindow(L"top 100 300 300 200 Dragged");
  const int screenW = ::GetSystemMetrics(SM_CXSCREEN);
  const int screenH = ::GetSystemMetrics(SM_CYSCREEN);
  const POINT from = CaptionPoint(wnd_);
  // Left: most of the window beyond the left edge; then down past the bottom edge.
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x - 330, from.y}, 4, 60, [&](int step) {
    if (step == 4) {
      EXPECT_TRUE(PumpUntil([&] { return RectOf(display_).left == 0 && ::IsWindowVisible(display_); }, 10000))
          << Text(RectOf(display_));
    }
  }));
  WaitForDragEnd();
  const POINT again = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, again, POINT{again.x + 200, screenH - 20}, 4, 60, [&](int step) {
    if (step == 4) {
      EXPECT_TRUE(PumpUntil([&] { return RectOf(display_).bottom == screenH; }, 10000))
          << Text(RectOf(display_));
      EXPECT_LE(RectOf(display_).right, screenW);
    }
  }));
  WaitForDragEnd();
}

TEST_F(DragTest, HoldingControlHidesTheDisplayAndReleasingItShowsItAgain) {
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  const POINT to{from.x + 60, from.y + 40};
  EXPECT_TRUE(DragFrame(wnd_, from, to, 6, 60, [&](int step) {
    if (step == 1) {
      EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
      Key(VK_CONTROL, true);
    }
    if (step == 3) {
      // The display goes at a drag step while Control is down. Should Wine let the key go
      // (the host's move loop may read its pointer grab's crossing only now), it is pressed
      // again and the drag goes one pixel on, so that the resident looks at it once more.
      const POINT at{from.x + (to.x - from.x) / 2, from.y + (to.y - from.y) / 2};
      int nudges = 0;
      EXPECT_TRUE(KeyHeldUntil(VK_CONTROL, [&] { return !::IsWindowVisible(display_); },
                               [&] { MouseMoveTo(POINT{at.x + (++nudges % 2), at.y}); }))
          << "Control " << ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) ? "down" : "up");
      if (nudges > 0) std::printf("  the drag went on by a pixel %d time(s) before the display went\n", nudges);
      Key(VK_CONTROL, false);
    }
    if (step == 5) {
      EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    }
  }));
  WaitForDragEnd();
}

TEST_F(DragTest, ADrawnGradientBehindTheText) {
  // Red to blue across the display: its top row (above the text) changes colour from left
  // to right and is not one flat colour.
  WriteSettingDword(L"GradationStartColor", RGB(255, 0, 0));
  WriteSettingDword(L"GradationEndColor", RGB(0, 0, 255));
  WriteSettingDword(L"GradationSmooth", 64);
  WriteSettingString(L"PosViewFontName", L"ＭＳ ゴシック");
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  bool looked = false;
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 30, from.y + 20}, 3, 60, [&](int step) {
    if (step != 3) return;
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    // Shown is not yet painted: wait until the screen shows the gradient's two ends.
    PumpUntil([&] {
      const RECT d = RectOf(display_);
      HDC screen = ::GetDC(nullptr);
      const COLORREF left = ::GetPixel(screen, d.left + S(3), d.top + S(3));
      const COLORREF right = ::GetPixel(screen, d.right - S(3) - 1, d.top + S(3));
      ::ReleaseDC(nullptr, screen);
      return GetRValue(left) > 200 && GetBValue(right) > 180;
    }, 10000);
    // ORV_LOOK_MS holds the drag here, for a screenshot from outside.
    if (const char* look = std::getenv("ORV_LOOK_MS")) PumpFor(static_cast<DWORD>(std::atoi(look)));
    const RECT d = RectOf(display_);
    HDC screen = ::GetDC(nullptr);
    // Inside the bevel (2 designed pixels), above the text.
    const int inset = S(3);
    const int y = d.top + inset;
    COLORREF left = ::GetPixel(screen, d.left + inset, y);
    COLORREF right = ::GetPixel(screen, d.right - inset - 1, y);
    int changes = 0;
    COLORREF previous = left;
    for (int x = d.left + inset; x < d.right - inset; ++x) {
      COLORREF c = ::GetPixel(screen, x, y);
      if (c != previous) ++changes;
      // Red falls and blue rises from left to right.
      EXPECT_LE(GetRValue(c), GetRValue(previous));
      EXPECT_GE(GetBValue(c), GetBValue(previous));
      previous = c;
    }
    // The raised bevel is as wide as designed at this scale: its light edge reaches in to
    // its last pixel.
    const COLORREF bevel = ::GetPixel(screen, d.left + S(2) - 1, y);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(bevel, RGB(255, 255, 255)) << std::hex << bevel;
    EXPECT_GT(GetRValue(left), 200) << std::hex << left;
    EXPECT_LT(GetBValue(left), 50) << std::hex << left;
    EXPECT_GT(GetBValue(right), 180) << std::hex << right;
    EXPECT_GT(changes, 20);
    looked = true;
  }));
  EXPECT_TRUE(looked);
  WaitForDragEnd();
}

TEST_F(DragTest, TheDisplaysTextFollowsTheDragIntoNegativeCoordinates) {
  StartWithWindow(L"top 40 300 301 201 Dragged");
  const size_t captionChanges = resident_->LinesWith("hook settext").size();
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x - 90, from.y + 30}, 3, 60, [&](int step) {
    // The text of the position the window has now, once the resident has shown it.
    std::wstring expected;
    EXPECT_TRUE(PumpUntil([&] {
      expected = ExpectedText(RectOf(wnd_));
      return DisplayText(display_) == expected;
    }, 10000)) << Narrow(DisplayText(display_)) << " for " << Narrow(expected);
    if (step == 3) {
      EXPECT_EQ(expected.rfind(L"(-50,330)-(251,531) 301x201", 0), 0u) << Narrow(expected);
    }
  }));
  WaitForDragEnd();
  // The display's own text is no caption change that the hooks report back to us.
  EXPECT_EQ(resident_->LinesWith("hook settext").size(), captionChanges);
}

TEST_F(DragTest, AFramedChildsDragIsShownInItsParentsCoordinates) {
  StartWithWindow(L"top 150 120 500 400 Parent");
  HWND child = host_.CreateWindowCommand(L"framedchild " + HandleArg(wnd_) + L" 43 37 201 151 Child");
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(host_.PingPosted(5000));
  CaughtUp(*resident_);
  // The child's rectangle in its parent's client area.
  auto inParent = [&] {
    RECT r = RectOf(child);
    ::MapWindowPoints(nullptr, wnd_, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  const POINT from = CaptionPoint(child);
  const RECT start = inParent();
  bool looked = false;
  EXPECT_TRUE(DragFrame(child, from, POINT{from.x + 30, from.y + 20}, 3, 60, [&](int step) {
    if (step != 3) return;
    // Where the drag has taken it, in the parent's client area (Wine moves a child's frame
    // outline and the child itself only at the end).
    const std::wstring expected = ExpectedText(Moved(start, 30, 20));
    EXPECT_TRUE(PumpUntil([&] { return DisplayText(display_) == expected; }, 10000))
        << Narrow(DisplayText(display_)) << " for " << Narrow(expected);
    // Not the screen's coordinates: the parent is well away from the screen's corner.
    EXPECT_NE(DisplayText(display_), ExpectedText(RectOf(child)));
    looked = true;
  }));
  EXPECT_TRUE(looked);
  const std::string end = "drag end h=" + TraceHandle(child);
  EXPECT_TRUE(PumpUntil([&] { return resident_->HasLine(end); }, kLineMs));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
}

// The display's size for its font at `dpi`: the widest text it shows and 10 designed
// pixels of padding each way, measured here with the system's font.
SIZE DisplaySizeAt(const wchar_t* fontName, int points, int dpi) {
  HFONT font = ::CreateFontW(-::MulDiv(points, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, fontName);
  HDC screen = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(screen, font);
  const std::wstring sample = L"(0000,0000)-(0000,0000) 0000x0000";
  SIZE text{}, digit{};
  ::GetTextExtentPoint32W(screen, sample.c_str(), static_cast<int>(sample.size()), &text);
  ::GetTextExtentPoint32W(screen, L"0", 1, &digit);
  ::SelectObject(screen, old);
  ::ReleaseDC(nullptr, screen);
  ::DeleteObject(font);
  const int padding = ::MulDiv(10, dpi, 96);
  return SIZE{text.cx + padding, digit.cy + padding};
}

TEST_F(DragTest, TheDisplayIsLaidOutForTheScaleOfTheMonitorItIsOn) {
  WriteSettingString(L"PosViewFontName", L"ＭＳ ゴシック");
  WriteSettingDword(L"PosViewFontSize", 10);
  StartWithWindow();
  HDC bed = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(bed, LOGPIXELSY);
  ::ReleaseDC(nullptr, bed);
  auto sizeOf = [](HWND wnd) {
    const RECT r = RectOf(wnd);
    return SIZE{r.right - r.left, r.bottom - r.top};
  };
  const SIZE atStart = sizeOf(display_);
  const SIZE expected = DisplaySizeAt(L"ＭＳ ゴシック", 10, dpi);
  EXPECT_EQ(atStart.cx, expected.cx);
  EXPECT_EQ(atStart.cy, expected.cy);
  // Moved by the system onto a monitor of twice the scale (Wine gives every monitor one
  // scale, so the message is sent as the system would send it): laid out as a start there.
  const int other = dpi * 2;
  RECT suggested = RectOf(display_);
  DWORD_PTR answer = 0;
  ASSERT_TRUE(::SendMessageTimeoutW(display_, WM_DPICHANGED, MAKEWPARAM(other, other),
                                    reinterpret_cast<LPARAM>(&suggested), SMTO_ABORTIFHUNG, 5000, &answer));
  const SIZE moved = sizeOf(display_);
  const SIZE expectedThere = DisplaySizeAt(L"ＭＳ ゴシック", 10, other);
  EXPECT_NEAR(moved.cx, expectedThere.cx, 1);
  EXPECT_NEAR(moved.cy, expectedThere.cy, 1);
  // A drag of a window on this monitor shows it laid out for this monitor again.
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 30, from.y + 20}, 3, 60, [&](int step) {
    if (step != 3) return;
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    const SIZE shown = sizeOf(display_);
    EXPECT_EQ(shown.cx, atStart.cx);
    EXPECT_EQ(shown.cy, atStart.cy);
  }));
  WaitForDragEnd();
}

TEST_F(DragTest, StyleThreeShowsTheGradientUpToTheEdgeWithoutBevels) {
  // One flat colour: a bevel would show lighter or darker lines along the display's edges.
  const BYTE style = 3;  // stored as one byte
  ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", L"PosViewStyle",
                    REG_BINARY, &style, 1);
  WriteSettingDword(L"GradationStartColor", RGB(0, 128, 0));
  WriteSettingDword(L"GradationEndColor", RGB(0, 128, 0));
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  bool looked = false;
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 30, from.y + 20}, 3, 60, [&](int step) {
    if (step != 3) return;
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    auto green = [](COLORREF c) { return GetRValue(c) < 30 && GetGValue(c) > 100 && GetBValue(c) < 30; };
    // Every pixel of the outermost two rows and columns (where styles 0 to 2 draw their
    // bevels) is the gradient's colour, once the display has been painted.
    int others = 0;
    std::string first;
    auto edgeOthers = [&] {
      const RECT d = RectOf(display_);
      HDC screen = ::GetDC(nullptr);
      others = 0;
      first.clear();
      auto look = [&](int x, int y) {
        const COLORREF c = ::GetPixel(screen, x, y);
        if (green(c)) return;
        if (others++ == 0) {
          char text[64];
          std::snprintf(text, sizeof text, "(%d,%d)=%06lx", x, y, static_cast<unsigned long>(c));
          first = text;
        }
      };
      for (int i = 0; i < 2; ++i) {
        for (int x = d.left; x < d.right; ++x) {
          look(x, d.top + i);
          look(x, d.bottom - 1 - i);
        }
        for (int y = d.top; y < d.bottom; ++y) {
          look(d.left + i, y);
          look(d.right - 1 - i, y);
        }
      }
      ::ReleaseDC(nullptr, screen);
      return others == 0;
    };
    EXPECT_TRUE(PumpUntil(edgeOthers, 10000)) << others << " pixels not green, first " << first
                                              << " in " << Text(RectOf(display_));
    looked = true;
  }));
  EXPECT_TRUE(looked);
  WaitForDragEnd();
}

TEST_F(DragTest, WithTheControlSwitchInvertedTheDisplayShowsOnlyWhileControlIsHeld) {
  WriteSettingDword(L"ControlKeyViewPos", 1);
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  const POINT to{from.x + 60, from.y + 40};
  EXPECT_TRUE(DragFrame(wnd_, from, to, 6, 60, [&](int step) {
    if (step == 2) {
      // Steps were handled without Control: nothing shows.
      ASSERT_TRUE(PumpUntil([&] { return resident_->HasLine("hook moving"); }, 10000));
      CaughtUp(*resident_);
      EXPECT_FALSE(::IsWindowVisible(display_));
    }
    if (step == 3) {
      const POINT at{from.x + (to.x - from.x) / 2, from.y + (to.y - from.y) / 2};
      Key(VK_CONTROL, true);
      int nudges = 0;
      EXPECT_TRUE(KeyHeldUntil(VK_CONTROL, [&] { return ::IsWindowVisible(display_) != FALSE; },
                               [&] { MouseMoveTo(POINT{at.x + (++nudges % 2), at.y}); }))
          << "Control " << ((::GetAsyncKeyState(VK_CONTROL) & 0x8000) ? "down" : "up");
      EXPECT_EQ(DisplayText(display_).rfind(L"(", 0), 0u) << Narrow(DisplayText(display_));
      Key(VK_CONTROL, false);
    }
  }));
  WaitForDragEnd();
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
}

TEST_F(DragTest, WithTheShiftSwitchInvertedOnlyADragEndingWithShiftSnaps) {
  WriteSettingDword(L"ShiftKeySnap", 1);
  StartWithWindow();
  // Without Shift the window stays where it was let go.
  const RECT start = RectOf(wnd_);
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6));
  WaitForDragEnd();
  EXPECT_TRUE(SameRect(RectOf(wnd_), Moved(start, 21, 12))) << Text(RectOf(wnd_));
  // With Shift held at the end it lands on the grid.
  EXPECT_TRUE(DragEndingWithShift([&](const RECT&) {
    const RECT r = RectOf(wnd_);
    EXPECT_TRUE(r.left % 5 == 0 && r.top % 5 == 0 && r.right - r.left == 301) << Text(r);
  })) << "Wine let Shift go during every drag";
}

TEST_F(DragTest, AResizeShowsTheNewSizeInTheText) {
  StartWithWindow();
  const RECT start = RectOf(wnd_);
  const POINT corner{start.right - 2, start.bottom - 2};
  EXPECT_TRUE(DragFrame(wnd_, corner, POINT{corner.x + 40, corner.y + 22}, 2, 60, [&](int step) {
    if (step != 2) return;
    std::wstring expected;
    EXPECT_TRUE(PumpUntil([&] {
      expected = ExpectedText(RectOf(wnd_));
      return DisplayText(display_) == expected && RectOf(wnd_).right != start.right;
    }, 10000)) << Narrow(DisplayText(display_)) << " for " << Narrow(expected);
  }));
  WaitForDragEnd();
}

TEST_F(DragTest, WithViewPosOffNothingIsShownOrWritten) {
  WriteSettingDword(L"ViewPos", 0);
  StartWithWindow();
  DragShowingNothing();
}

TEST_F(DragTest, AnEntryOutOfTheDisplayShowsNothing) {
  WriteGroup(L"0", L"(Default)");
  WriteEntry(L"0", 0, L"Dragged", L"", 0x01);
  StartWithWindow();
  DragShowingNothing();
}

TEST_F(DragTest, ATwentyPointFontGrowsTheDisplayAtTheNextReload) {
  StartWithWindow();
  const RECT small = RectOf(display_);
  WriteSettingDword(L"PosViewFontSize", 20);
  ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32773, 0), 0);
  ASSERT_TRUE(resident_->WaitForLine("design style=0"));
  CaughtUp(*resident_);
  const RECT large = RectOf(display_);
  // The sample text plus 10 pixels each way: about twice as wide and high as at 10 points.
  EXPECT_GT(large.right - large.left, (small.right - small.left) * 3 / 2) << Text(small) << " " << Text(large);
  EXPECT_GT(large.bottom - large.top, (small.bottom - small.top) * 3 / 2) << Text(small) << " " << Text(large);
  // A drag shows it at that size, with its text.
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 30, from.y + 20}, 2, 60, [&](int step) {
    if (step != 2) return;
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) && DisplayText(display_) == ExpectedText(RectOf(wnd_)); }, 10000));
    EXPECT_EQ(RectOf(display_).bottom - RectOf(display_).top, large.bottom - large.top);
  }));
  WaitForDragEnd();
}

TEST_F(DragTest, ADragWhoseWindowIsDestroyedEndsAndHidesTheDisplay) {
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 40, from.y + 30}, 4, 60, [&](int step) {
    if (step != 2) return;
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    host_.Command(L"destroy " + HandleArg(wnd_));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
  }));
  EXPECT_FALSE(::IsWindowVisible(display_));
}

TEST_F(DragTest, AReloadDuringTheDragOfAWindowThatHidItselfLeavesTheDisplayHidden) {
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 40, from.y + 40}, 3, 60, [&](int step) {
    if (step != 2) return;
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    host_.Command(L"hide " + HandleArg(wnd_));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
    ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32773, 0), 0);
    EXPECT_TRUE(resident_->WaitForLine("command reload all"));
    // Windows goes on with the move loop of a hidden window, Wine ends it without an end
    // message: the further steps come as the hook library reports them.
    for (int i = 1; i <= 3; ++i) {
      ::PostMessageW(display_, hook::WM_HOOK_MOVING, reinterpret_cast<WPARAM>(wnd_),
                     hook::PositionParam(230 + i, 170 + i));
      CaughtUp(*resident_);
      EXPECT_FALSE(::IsWindowVisible(display_)) << "step " << i;
    }
    ::PostMessageW(display_, hook::WM_HOOK_EXITSIZEMOVE, reinterpret_cast<WPARAM>(wnd_), 0);
  }));
  WaitForDragEnd();
  EXPECT_FALSE(::IsWindowVisible(display_));
}

TEST_F(DragTest, ADragWhoseProgramIsKilledWhileTheLoopPlaysEnds) {
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 40, from.y + 30}, 4, 60, [&](int step) {
    if (step != 2) return;
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    ASSERT_TRUE(resident_->WaitForLine("sound MoveResizeStill loop result=1"));
    // Killed: its windows go without a word from the program.
    HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, host_.processId());
    ASSERT_NE(process, nullptr);
    ::TerminateProcess(process, 9);
    ::WaitForSingleObject(process, 10000);
    ::CloseHandle(process);
    // Nothing else happens meanwhile: the resident notices the vanished window on its own.
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
  }));
  EXPECT_FALSE(::IsWindowVisible(display_));
  EXPECT_TRUE(resident_->WaitForLine("drag abandoned"));
  EXPECT_TRUE(resident_->HasLine("sound stop"));
}

TEST_F(DragTest, PausingDuringADragEndsItAndHidesTheDisplay) {
  StartWithWindow();
  const POINT from = CaptionPoint(wnd_);
  const RECT start = RectOf(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 41, from.y + 32}, 4, 60, [&](int step) {
    if (step != 2) return;
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(display_) != FALSE; }, 10000));
    ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32770, 0), 1);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(display_); }, 10000));
  }));
  // No end message comes while paused: the window stays where it was dropped.
  ASSERT_TRUE(host_.PingPosted(5000));
  ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32773, 0), 1);
  ASSERT_TRUE(resident_->WaitForLine("command reload groups"));
  EXPECT_TRUE(SameRect(RectOf(wnd_), Moved(start, 41, 32))) << Text(RectOf(wnd_));
  EXPECT_FALSE(::IsWindowVisible(display_));
}

// Snap-all: every window of the desktop that a user would call a window.
class SnapAllTest : public DragTest {
 protected:
  HWND Make(const std::wstring& line) {
    HWND w = host_.CreateWindowCommand(line);
    EXPECT_NE(w, nullptr) << "host could not make " << std::string(line.begin(), line.end());
    return w;
  }
  static bool OnGrid(const RECT& r) {
    return r.left % 5 == 0 && r.top % 5 == 0;
  }
};

TEST_F(SnapAllTest, SnapsVisibleWindowsAndSkipsToolHiddenAndOutOfSnapOnes) {
  WriteGroup(L"0", L"(Default)");
  WriteEntry(L"0", 0, L"Excluded", L"", 0x02);
  StartWithWindow(L"top 203 152 301 201 Plain");
  HWND tool = Make(L"tool 303 252 301 201 Tool");
  HWND hidden = Make(L"top 403 352 301 201 Hidden");
  HWND excluded = Make(L"top 103 52 301 201 Excluded");
  HWND minimised = Make(L"top 503 452 301 201 Minimised");
  HWND maximised = Make(L"top 13 17 301 201 Maximised");
  host_.Command(L"hide " + HandleArg(hidden));
  host_.Command(L"minimize " + HandleArg(minimised));
  host_.Command(L"maximize " + HandleArg(maximised));
  ASSERT_TRUE(host_.PingPosted(5000));
  CaughtUp(*resident_);
  const RECT toolBefore = RectOf(tool), hiddenBefore = RectOf(hidden),
             excludedBefore = RectOf(excluded);
  const RECT minimisedBefore = RectOf(minimised), maximisedBefore = RectOf(maximised);

  ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32771, 0), 0x00FF00FF);
  ASSERT_TRUE(resident_->WaitForLine("snapall done"));
  ASSERT_TRUE(host_.PingPosted(5000));

  const RECT plain = RectOf(wnd_);
  EXPECT_TRUE(SameRect(plain, RECT{205, 150, 205 + 300, 150 + 200})) << Text(plain);
  EXPECT_TRUE(SameRect(RectOf(tool), toolBefore));
  EXPECT_TRUE(SameRect(RectOf(hidden), hiddenBefore));
  EXPECT_TRUE(SameRect(RectOf(excluded), excludedBefore));
  // Minimised and maximised windows are snapped like the others (a minimised one keeps
  // the size the system gives it).
  const RECT mini = RectOf(minimised);
  EXPECT_TRUE(OnGrid(mini)) << Text(mini) << " was " << Text(minimisedBefore);
  const RECT maxi = RectOf(maximised);
  EXPECT_TRUE(OnGrid(maxi) && (maxi.right - maxi.left) % 5 == 0 && (maxi.bottom - maxi.top) % 5 == 0)
      << Text(maxi) << " was " << Text(maximisedBefore);
}

TEST_F(SnapAllTest, AHungWindowDoesNotHoldUpTheOthers) {
  WindowHostProcess hung;
  ASSERT_TRUE(hung.ok());
  HWND stuck = hung.CreateWindowCommand(L"top 403 352 301 201 Stuck");
  ASSERT_NE(stuck, nullptr);
  StartWithWindow(L"top 203 152 301 201 Plain");
  // Hung for longer than any wait of this test: had the resident waited for it, the snap
  // would end after the other program answers again, not before.
  ASSERT_EQ(hung.Command(L"hang 60000", 1000), 1);
  ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32771, 0), 0xFF);
  ASSERT_TRUE(resident_->WaitForLine("snapall done"));
  DWORD_PTR answer = 0;
  EXPECT_EQ(::SendMessageTimeoutW(stuck, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 200, &answer), 0)
      << "the other program answers again: the snap may have waited for it";
  // The resident answers at once, while the other program still hangs.
  EXPECT_NE(::SendMessageTimeoutW(display_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer), 0);
  ASSERT_TRUE(host_.PingPosted(5000));
  EXPECT_TRUE(SameRect(RectOf(wnd_), RECT{205, 150, 205 + 301, 150 + 201})) << Text(RectOf(wnd_));
  hung.Close(0);  // ended without waiting for the hang to pass
}

// A window the system has arranged (edge, Win+arrow, snap layouts) is left to it. Wine has
// no such arrangement: the stand-in ORV_ARRANGED_CLASS makes the windows of one class count
// as arranged, and the resident started here inherits it.
class ArrangedTest : public SnapAllTest {
 protected:
  static constexpr wchar_t kArrangedClass[] = L"OrvArrangedWindow";
  void SetUp() override {
    SnapAllTest::SetUp();
    ::SetEnvironmentVariableW(L"ORV_ARRANGED_CLASS", kArrangedClass);
  }
  void TearDown() override {
    SnapAllTest::TearDown();
    ::SetEnvironmentVariableW(L"ORV_ARRANGED_CLASS", nullptr);
  }
};

TEST_F(ArrangedTest, AnArrangedWindowIsNeitherSnappedOnReleaseNorBySnapAll) {
  StartWithWindow(std::wstring(L"topof ") + kArrangedClass + L" 203 152 301 201 Arranged");
  const RECT start = RectOf(wnd_);
  const POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6));
  WaitForDragEnd();
  EXPECT_TRUE(SameRect(RectOf(wnd_), Moved(start, 21, 12))) << Text(RectOf(wnd_));
  EXPECT_TRUE(resident_->HasLine("snap none h=" + TraceHandle(wnd_) + " why=arranged by the system"));

  HWND plain = Make(L"top 303 252 301 201 Plain");
  ASSERT_TRUE(host_.PingPosted(5000));
  CaughtUp(*resident_);
  const RECT arrangedBefore = RectOf(wnd_);
  ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32771, 0), 0x00FF00FF);
  ASSERT_TRUE(resident_->WaitForLine("snapall done"));
  ASSERT_TRUE(host_.PingPosted(5000));
  EXPECT_TRUE(SameRect(RectOf(plain), RECT{305, 250, 305 + 300, 250 + 200})) << Text(RectOf(plain));
  EXPECT_TRUE(SameRect(RectOf(wnd_), arrangedBefore)) << Text(RectOf(wnd_));
  EXPECT_TRUE(resident_->HasLine("snap skipped h=" + TraceHandle(wnd_) + " arranged by the system"));
}

// Windows 10 and 11 give a window invisible resize borders; with the VisibleFrame setting
// (on unless stored off) the grid, the display's numbers and entries mean the visible
// frame. Wine draws no such borders: ORV_TEST_FRAME_MARGINS=7 stands in for them, 7 pixels
// left, right and bottom of every window with a sizing border.
class VisibleFrameTest : public SnapAllTest {
 protected:
  void SetUp() override {
    SnapAllTest::SetUp();
    ::SetEnvironmentVariableW(L"ORV_TEST_FRAME_MARGINS", L"7");
  }
  void TearDown() override {
    SnapAllTest::TearDown();
    ::SetEnvironmentVariableW(L"ORV_TEST_FRAME_MARGINS", nullptr);
  }
  static RECT Visible(const RECT& r) { return RECT{r.left + 7, r.top, r.right - 7, r.bottom - 7}; }

  // The first test's move, (203,152) to (224,164) with 301 x 201, then snap-all of positions
  // and sizes. `seen` turns the window rectangle into what the display shows; released and
  // allSnapped are the window rectangles expected after the release and after snap-all.
  void MoveThenSnapAll(RECT (*seen)(const RECT&), const RECT& released, const RECT& allSnapped) {
    StartWithWindow();
    const POINT from = CaptionPoint(wnd_);
    bool shown = false;
    EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 21, from.y + 12}, 6, 60, [&](int step) {
      if (step != 6) return;
      shown = PumpUntil([&] { return DisplayText(display_) == ExpectedText(seen(RectOf(wnd_))); }, 10000);
      EXPECT_TRUE(shown) << Narrow(DisplayText(display_)) << " for the window at " << Text(RectOf(wnd_));
    }));
    EXPECT_TRUE(shown);
    WaitForDragEnd();
    EXPECT_TRUE(SameRect(RectOf(wnd_), released)) << Text(RectOf(wnd_)) << " not " << Text(released);

    ::PostMessageW(display_, WM_COMMAND, MAKEWPARAM(32771, 0), 0x00FF00FF);
    ASSERT_TRUE(resident_->WaitForLine("snapall done"));
    ASSERT_TRUE(host_.PingPosted(5000));
    EXPECT_TRUE(SameRect(RectOf(wnd_), allSnapped)) << Text(RectOf(wnd_)) << " not " << Text(allSnapped);
  }
};

TEST_F(VisibleFrameTest, TheVisibleFrameIsShownAndSnappedToTheGrid) {
  // Seen at (231,164) 287 x 194: the release puts the visible frame at (230,165); snap-all
  // then sizes it 285 x 195.
  MoveThenSnapAll(&Visible, RECT{223, 165, 223 + 301, 165 + 201}, RECT{223, 165, 223 + 299, 165 + 202});
}

TEST_F(VisibleFrameTest, WithTheSettingOffTheWindowRectangleIsShownAndSnapped) {
  WriteSettingDword(L"VisibleFrame", 0);
  MoveThenSnapAll([](const RECT& r) { return r; }, RECT{225, 165, 225 + 301, 165 + 201},
                  RECT{225, 165, 225 + 300, 165 + 200});
}

}  // namespace
}  // namespace orv::test
