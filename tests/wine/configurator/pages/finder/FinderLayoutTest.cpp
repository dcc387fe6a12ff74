// The floating finder, the finder cursor and the settings program's list and page
// pictures at 96, 120, 144 and 192 DPI (the scale set in-process, as the program sets it
// from its main window's monitor): sizes from the 96-DPI design, nothing outside,
// overlapping or cut off that 96 DPI does not already show, and every picture drawn for its
// size rather than a small one stretched.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "configurator/Pictures.h"
#include "configurator/pages/finder/FinderPanel.h"
#include "configurator/pages/finder/FormFinder.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "forms/PopupMenu.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/LayoutCheck.h"

namespace orv::configurator {
namespace {

namespace layout = orv::test::layout;
using orv::forms::Scale;

constexpr int kDpis[] = {96, 120, 144, 192};

// The floating finder window with the finder panel in it, made at the scale in force.
struct FloatingFinder {
  FloatingFinder() {
    app.Initialize(L"finder layout test");
    form = &app.Own<TFormFinder>(app, menu);
    created = form->Create();
    panel = &form->Own<FinderPanel>();
    built = created && panel->Build(form->Base());
  }
  ~FloatingFinder() { orv::forms::SetUiDpi(96); }

  orv::forms::Application app{::GetModuleHandleW(nullptr)};
  orv::forms::PopupMenu menu;
  TFormFinder* form = nullptr;
  FinderPanel* panel = nullptr;
  bool created = false, built = false;
};

SIZE FrameSize(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}


// The square sizes an icon resource carries (its group directory), to tell a drawn size
// from one the system would stretch.
std::vector<int> IconResourceSizes(const wchar_t* name) {
#pragma pack(push, 2)
  struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
  };
  struct GroupHeader {
    WORD reserved, type, count;
  };
#pragma pack(pop)
  std::vector<int> sizes;
  HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, name, RT_GROUP_ICON);
  if (!found) return sizes;
  const auto* header = static_cast<const GroupHeader*>(::LockResource(::LoadResource(module, found)));
  const auto* entries = reinterpret_cast<const GroupEntry*>(header + 1);
  for (WORD i = 0; i < header->count; ++i) sizes.push_back(entries[i].width ? entries[i].width : 256);
  return sizes;
}

bool Carries(const std::vector<int>& sizes, int size) {
  for (int s : sizes) {
    if (s == size) return true;
  }
  return false;
}

// One row per scale: the floating finder's size, its controls, the pictures it draws.
TEST(FinderLayoutTest, FloatingFinderFollowsTheScale) {
  std::vector<std::string> at96;
  const std::vector<int> baseSizes = IconResourceSizes(L"Z_FINDERBASE");
  const std::vector<int> crossSizes = IconResourceSizes(L"Z_FINDERCROSS");
  for (int dpi : layout::TableDpis()) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    orv::forms::SetUiDpi(dpi);
    FloatingFinder finder;
    ASSERT_TRUE(finder.built);
    HWND wnd = finder.form->Handle();
    // As made: the designed 200×280.
    EXPECT_EQ(FrameSize(wnd).cx, Scale(200));
    EXPECT_EQ(FrameSize(wnd).cy, Scale(280));
    // Shown: the client area takes the finder panel's scaled size.
    finder.form->ShowOnTop();
    orv::test::PumpQueued();
    EXPECT_EQ(layout::ClientSize(wnd).cx, Scale(182));
    EXPECT_EQ(layout::ClientSize(wnd).cy, Scale(251));
    // The cross-hair over the window picture, each drawn at its own scaled size.
    HWND cross = finder.panel->CrossHair().Handle();
    EXPECT_EQ(layout::ClientSize(cross).cx, Scale(32));
    EXPECT_EQ(layout::ClientSize(cross).cy, Scale(32));
    EXPECT_TRUE(Carries(baseSizes, Scale(32)));
    EXPECT_TRUE(Carries(crossSizes, Scale(32)));

    const std::vector<std::string> findings = layout::Findings(wnd);
    if (dpi == 96) at96 = findings;
    EXPECT_EQ(layout::NewFindings(at96, findings), std::vector<std::string>{})
        << layout::Lines(findings);
    layout::PauseForShot();
  }
}

// Made at 96 DPI and moved to a monitor of 192: the floating finder lays itself out as one
// made at 192, and the program's scale (its main window's) stays.
TEST(FinderLayoutTest, AFinderToldItsScaleBecame192LaysItselfOutAsOneMadeAt192) {
  std::map<std::string, std::string> at192;
  RECT frame192{};
  {
    orv::forms::SetUiDpi(192);
    FloatingFinder finder;
    ASSERT_TRUE(finder.built);
    finder.form->ShowOnTop();
    orv::test::PumpQueued();
    ::GetWindowRect(finder.form->Handle(), &frame192);
    at192 = layout::Looks(finder.form->Handle());
  }
  orv::forms::SetUiDpi(96);
  FloatingFinder finder;
  ASSERT_TRUE(finder.built);
  finder.form->ShowOnTop();
  orv::test::PumpQueued();
  RECT now{};
  ::GetWindowRect(finder.form->Handle(), &now);
  RECT suggested{now.left, now.top, now.left + frame192.right - frame192.left, now.top + frame192.bottom - frame192.top};
  ::SendMessageW(finder.form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  orv::test::PumpQueued();
  EXPECT_EQ(orv::forms::UiDpi(), 96);
  const auto differences = layout::LookDifferences(at192, layout::Looks(finder.form->Handle()));
  EXPECT_TRUE(differences.empty()) << layout::Lines(differences);
  EXPECT_EQ(layout::ClientSize(finder.form->Handle()).cx, orv::forms::ScaleFor(182, 192));
}

BOOL CALLBACK CollectShown(HWND wnd, LPARAM list) {
  if (::IsWindowVisible(wnd)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
  return TRUE;
}

// The settings window on a 96-DPI monitor, the floating finder on one of another scale
// (the stand-in ORV_TEST_MONITOR_DPI; the system itself would tell the finder its new
// scale when it moved there, which the test does in its place): shown, the finder's client
// area is the panel's designed size at that scale, and every control of the panel is
// inside it.
TEST(FinderLayoutTest, OnAMonitorOfAnotherScaleTheFinderShowsItsWholePanelAtThatScale) {
  if (::GetSystemMetrics(SM_CMONITORS) < 2) GTEST_SKIP() << "needs two monitors";
  orv::forms::SetUiDpi(96);
  FloatingFinder finder;
  ASSERT_TRUE(finder.built);
  HWND wnd = finder.form->Handle();
  ::SetWindowPos(wnd, nullptr, ::GetSystemMetrics(SM_CXSCREEN) + 100, 100, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int dpi = orv::forms::DpiOfWindow(wnd);
  ASSERT_NE(dpi, 96) << "the second monitor has the settings window's scale";
  RECT now{};
  ::GetWindowRect(wnd, &now);
  RECT suggested{now.left, now.top, now.left + ::MulDiv(now.right - now.left, dpi, 96),
                 now.top + ::MulDiv(now.bottom - now.top, dpi, 96)};
  ::SendMessageW(wnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));

  finder.form->ShowOnTop();
  orv::test::PumpQueued();
  EXPECT_EQ(orv::forms::UiDpi(), 96) << "the settings window's scale changed";
  EXPECT_EQ(layout::ClientSize(wnd).cx, ::MulDiv(182, dpi, 96));
  EXPECT_EQ(layout::ClientSize(wnd).cy, ::MulDiv(251, dpi, 96));
  RECT client{};
  ::GetClientRect(wnd, &client);
  ::MapWindowPoints(wnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  std::vector<HWND> controls;
  ::EnumChildWindows(wnd, &CollectShown, reinterpret_cast<LPARAM>(&controls));
  ASSERT_FALSE(controls.empty());
  for (HWND control : controls) {
    RECT r{}, inside{};
    ::GetWindowRect(control, &r);
    ::IntersectRect(&inside, &r, &client);
    EXPECT_TRUE(::EqualRect(&inside, &r)) << "control " << ::GetDlgCtrlID(control) << " at (" << r.left - client.left
                                          << ", " << r.top - client.top << ")-(" << r.right - client.left << ", "
                                          << r.bottom - client.top << ") is cut off";
  }
}

// The finder cursor: the cursor size the system shows nearest the scaled cross-hair,
// drawn at that size, its hot spot at the centre of the cross.
TEST(FinderLayoutTest, FinderCursorHasTheCursorSizeForTheScale) {
  struct Row {
    int dpi, size;
  } rows[] = {{96, 32}, {120, 48}, {144, 48}, {192, 64}};
  const std::vector<int> carried = IconResourceSizes(L"Z_FINDERCROSS");
  for (const Row& row : rows) {
    SCOPED_TRACE("dpi " + std::to_string(row.dpi));
    orv::forms::SetUiDpi(row.dpi);
    FloatingFinder finder;
    ASSERT_TRUE(finder.built);
    EXPECT_EQ(FinderCursorSize(row.dpi), row.size);
    EXPECT_TRUE(Carries(carried, row.size));
    orv::win::UniqueIcon cursor(MakeFinderCursor(finder.panel->CursorPicture()));
    ASSERT_TRUE(cursor);
    const SIZE size = layout::IconSize(cursor.get());
    EXPECT_EQ(size.cx, row.size);
    EXPECT_EQ(size.cy, row.size);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(cursor.get(), &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(static_cast<int>(info.xHotspot), row.size / 2);
    EXPECT_EQ(static_cast<int>(info.yHotspot), row.size / 2);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
  }
}

// The group tree's and the entry list's pictures (16), the page icons (40) and the title
// (51×96) at their scaled sizes, every picture of the strip there.
TEST(FinderLayoutTest, ListAndPagePicturesAreDrawnForTheScale) {
  for (int dpi : kDpis) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    orv::forms::SetUiDpi(dpi);
    orv::forms::ImageList small{16, 16, 8}, pages{40, 40, 5}, title;
    ASSERT_TRUE(LoadPictureStrip(small, kSmallPicturesName));
    ASSERT_TRUE(LoadPictureStrip(pages, kPagePicturesName));
    ASSERT_TRUE(LoadTitlePicture(title));
    const SIZE smallSize = layout::ImageListSize(small.Handle());
    EXPECT_EQ(smallSize.cx, Scale(16));
    EXPECT_EQ(smallSize.cy, Scale(16));
    EXPECT_EQ(small.Count(), 8);
    EXPECT_EQ(pages.Width(), Scale(40));
    EXPECT_EQ(pages.Height(), Scale(40));
    EXPECT_EQ(pages.Count(), 5);
    EXPECT_EQ(title.Width(), Scale(51));
    EXPECT_EQ(title.Height(), Scale(96));
  }
  // At 175 % no picture of that size is carried: of the two equally near (150 and 200 %),
  // the larger is taken, never a picture stretched.
  orv::forms::SetUiDpi(168);
  orv::forms::ImageList between{16, 16, 8};
  ASSERT_TRUE(LoadPictureStrip(between, kSmallPicturesName));
  EXPECT_EQ(layout::ImageListSize(between.Handle()).cx, 32);
  orv::forms::SetUiDpi(96);
}

}  // namespace
}  // namespace orv::configurator
