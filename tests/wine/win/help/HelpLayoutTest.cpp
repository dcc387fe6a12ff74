// The help window and its pop-up at 96, 120, 144 and 192 DPI: sizes, margins and fonts
// from their 96-DPI design, nothing outside, overlapping or cut off that 96 DPI does not
// already show, and the help window laid out again when it is told its monitor's scale
// changed.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/LayoutCheck.h"
#include "win/help/Help.h"

namespace orv::help {
namespace {

namespace layout = orv::test::layout;

int testDpi = 96;
int TestDpi(POINT) { return testDpi; }
int S(int design) { return ::MulDiv(design, testDpi, 96); }

std::wstring HelpFile() { return orv::test::ShippedFile(L"Orvan.HLP") + L">Sub"; }

int FontHeight(HWND wnd) {
  LOGFONTW lf{};
  ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendMessageW(wnd, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  return std::abs(lf.lfHeight);
}

std::vector<HWND> Children(HWND wnd) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(wnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// The part's rectangle in its parent's client area.
RECT InParent(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  ::MapWindowPoints(nullptr, ::GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}


class HelpLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDpiSource(TestDpi); }
  void TearDown() override {
    HelpCommand(nullptr, HelpFile(), HELP_QUIT, 0);
    orv::test::PumpQueued();
    SetDpiSource(nullptr);
    testDpi = 96;
  }

  static HWND OpenHelpWindow(int dpi) {
    HelpCommand(nullptr, HelpFile(), HELP_QUIT, 0);
    orv::test::PumpQueued();
    testDpi = dpi;
    if (!HelpCommand(nullptr, HelpFile(), HELP_CONTENTS, 10089)) return nullptr;
    orv::test::PumpQueued();
    return ::FindWindowW(kHelpWindowClass, nullptr);
  }
};

// One row per scale: the help window and the pop-up of one topic.
TEST_F(HelpLayoutTest, WindowAndPopupFollowTheScale) {
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                 200, nullptr, nullptr, nullptr, nullptr);
  HWND control = ::CreateWindowExW(0, L"BUTTON", L"control", WS_CHILD | WS_VISIBLE, 20, 30, 80,
                                   24, owner, nullptr, nullptr, nullptr);
  std::vector<std::string> window96, popup96;
  int font96 = 0;
  SIZE popupSize96{};
  for (int dpi : layout::TableDpis()) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    HWND wnd = OpenHelpWindow(dpi);
    ASSERT_NE(wnd, nullptr);
    // The designed 720×480 client area, unless the work area is smaller.
    RECT frame{0, 0, S(720), S(480)};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const bool fits = frame.right - frame.left <= work.right - work.left &&
                      frame.bottom - frame.top <= work.bottom - work.top;
    const SIZE client = layout::ClientSize(wnd);
    if (fits) {
      EXPECT_EQ(client.cx, S(720));
      EXPECT_EQ(client.cy, S(480));
    } else {
      RECT shown{};
      ::GetWindowRect(wnd, &shown);
      EXPECT_LE(shown.right - shown.left, work.right - work.left);
      EXPECT_LE(shown.bottom - shown.top, work.bottom - work.top);
    }
    // The topic list: a designed 230 wide at the designed 8 from the corner.
    HWND list = ::FindWindowExW(wnd, nullptr, L"LISTBOX", nullptr);
    ASSERT_NE(list, nullptr);
    const RECT listAt = InParent(list);
    EXPECT_EQ(listAt.left, S(8));
    EXPECT_EQ(listAt.right - listAt.left, S(230));
    // Every part's font at the scale.
    if (dpi == 96) font96 = FontHeight(list);
    for (HWND child : Children(wnd)) {
      EXPECT_NEAR(FontHeight(child), ::MulDiv(font96, dpi, 96), 1) << layout::Name(child);
    }
    const std::vector<std::string> windowFindings = layout::Findings(wnd);
    if (dpi == 96) window96 = windowFindings;
    EXPECT_EQ(layout::NewFindings(window96, windowFindings), std::vector<std::string>{})
        << layout::Lines(windowFindings);
    layout::PauseForShot();

    // The pop-up: its margins, text width and fonts grow with the scale.
    ASSERT_TRUE(ShowControlHelp(control, HelpFile(), 10089));
    HWND popup = ::FindWindowW(kHelpPopupClass, nullptr);
    ASSERT_NE(popup, nullptr);
    RECT at{}, shown{};
    ::GetWindowRect(control, &at);
    ::GetWindowRect(popup, &shown);
    EXPECT_EQ(shown.top, at.bottom + S(2));
    const SIZE size{shown.right - shown.left, shown.bottom - shown.top};
    if (dpi == 96) popupSize96 = size;
    // Text wraps a little differently at each scale: within a tenth of the scaled size.
    EXPECT_NEAR(size.cx, ::MulDiv(popupSize96.cx, dpi, 96), ::MulDiv(popupSize96.cx, dpi, 960));
    EXPECT_NEAR(size.cy, ::MulDiv(popupSize96.cy, dpi, 96), ::MulDiv(popupSize96.cy, dpi, 960));
    EXPECT_LE(size.cx, S(360 + 2 * 8) + 2);
    const std::vector<std::string> popupFindings = layout::Findings(popup);
    if (dpi == 96) popup96 = popupFindings;
    EXPECT_EQ(layout::NewFindings(popup96, popupFindings), std::vector<std::string>{})
        << layout::Lines(popupFindings);
    ::UpdateWindow(popup);
    layout::PauseForShot();
    ::DestroyWindow(popup);
    orv::test::PumpQueued();
  }
  ::DestroyWindow(owner);
}

// Moved from a monitor at 96 DPI to one at 192: the window takes the suggested rectangle
// and every part its place and font as if it had started there.
TEST_F(HelpLayoutTest, ScaleChangeLaysTheWindowOutAsAStartAtTheNewScale) {
  struct Part {
    RECT at;
    int font;
  };
  auto parts = [](HWND wnd) {
    std::vector<Part> list;
    for (HWND child : Children(wnd)) list.push_back(Part{InParent(child), FontHeight(child)});
    return list;
  };
  HWND started = OpenHelpWindow(192);
  ASSERT_NE(started, nullptr);
  RECT startedFrame{};
  ::GetWindowRect(started, &startedFrame);
  const std::vector<Part> expected = parts(started);

  HWND moved = OpenHelpWindow(96);
  ASSERT_NE(moved, nullptr);
  testDpi = 192;  // a later opening would be at the new scale too
  ::SendMessageW(moved, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&startedFrame));
  RECT movedFrame{};
  ::GetWindowRect(moved, &movedFrame);
  EXPECT_TRUE(::EqualRect(&movedFrame, &startedFrame));
  const std::vector<Part> got = parts(moved);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("part " + std::to_string(i));
    EXPECT_NEAR(got[i].at.left, expected[i].at.left, 1);
    EXPECT_NEAR(got[i].at.top, expected[i].at.top, 1);
    EXPECT_NEAR(got[i].at.right, expected[i].at.right, 1);
    EXPECT_NEAR(got[i].at.bottom, expected[i].at.bottom, 1);
    EXPECT_NEAR(got[i].font, expected[i].font, 1);
  }
}

}  // namespace
}  // namespace orv::help
