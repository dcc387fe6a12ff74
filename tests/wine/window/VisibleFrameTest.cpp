// The visible-frame helper against real windows. Wine has no invisible borders and answers
// the window manager's question with E_NOTIMPL: no margins. The test stand-in
// (ORV_TEST_FRAME_MARGINS, read once, so set here before the first question) gives
// top-level windows with a sizing border 7-pixel margins and every other window none.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "win/window/VisibleFrame.h"

namespace orv::win {
namespace {

HWND Make(DWORD style, HWND parent = nullptr) {
  return ::CreateWindowExW(0, L"STATIC", L"frame", style, 100, 50, 314, 207, parent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

TEST(VisibleFrame, TheWindowManagersAnswerUnderWineAndTheStandIn) {
  HWND sizable = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND fixed = Make(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  HWND child = Make(WS_CHILD | WS_THICKFRAME | WS_VISIBLE, sizable);
  ASSERT_TRUE(sizable && fixed && child);
  // DWMWA_EXTENDED_FRAME_BOUNDS: not there under Wine 8.
  RECT bounds{};
  EXPECT_TRUE(FAILED(DwmWindowAttribute(sizable, 9, &bounds, sizeof bounds)));

  ASSERT_EQ(::_putenv("ORV_TEST_FRAME_MARGINS=7"), 0);
  EXPECT_EQ(VisibleFrameMargins(sizable), (frame::Margins{7, 0, 7, 7}));
  EXPECT_EQ(frame::VisibleOf(WindowBox(sizable), VisibleFrameMargins(sizable)),
            (frame::Box{107, 50, 407, 250}));
  EXPECT_TRUE(VisibleFrameMargins(fixed).None());
  EXPECT_TRUE(VisibleFrameMargins(child).None());
  ::ShowWindow(sizable, SW_MINIMIZE);
  EXPECT_TRUE(VisibleFrameMargins(sizable).None());
  ::DestroyWindow(fixed);
  ::DestroyWindow(sizable);
  EXPECT_TRUE(VisibleFrameMargins(sizable).None());
  EXPECT_EQ(WindowBox(sizable), frame::Box{});
}

}  // namespace
}  // namespace orv::win
