// The settings window: its restored state, the entry page's two layouts, the minimum
// size, the page command, the edit boxes' own context menu, and WM_SHOWAGAIN in both
// programs.
#include <gtest/gtest.h>

#include <utility>

#include "hooklib/ResidentProtocol.h"
#include "tests/wine/common/Awaited.h"
#include "tests/wine/cfggroups/RemoteControls.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "win/base/Handles.h"
#include "win/help/Help.h"

namespace orv::test {
namespace {

TEST_F(ConfiguratorTest, ClosedMaximisedReopensMaximisedWithTheEarlierRestoredSize) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetWindowPos(main, nullptr, 30, 40, 700, 500, SWP_NOZORDER);
  ::ShowWindow(main, SW_MAXIMIZE);
  ASSERT_TRUE(PumpUntil([&] { return ::IsZoomed(main) != FALSE; }, 10000));
  CloseCfg(*cfg);

  main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(::IsZoomed(main));
  ::ShowWindow(main, SW_RESTORE);
  ASSERT_TRUE(PumpUntil([&] { return !::IsZoomed(main); }, 10000));
  RECT r = WindowRect(main);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right - r.left, 700);
  EXPECT_EQ(r.bottom - r.top, 500);
  CloseCfg(*cfg);
}

void StoreBounds(const int32_t (&bounds)[4]) {
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
  ::RegSetValueExW(key, L"Bounds", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bounds),
                   sizeof bounds);
  ::RegCloseKey(key);
}

RECT PrimaryWorkArea() {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ::GetMonitorInfoW(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.rcWork;
}

// A rectangle stored on a larger screen, at another scale or on a monitor that is gone
// opens within the work area: moved, and shrunk only where it does not fit.
TEST_F(ConfiguratorTest, StoredPlaceOffTheWorkAreaOpensWithinItAndAStoredPageOutOfRangeOpensPageOne) {
  struct Case {
    int32_t bounds[4];
    bool shrunk;
    const char* what;
  };
  const Case cases[] = {
      {{3000, 100, 640, 480}, false, "on a monitor that is no longer there"},
      {{1500, 900, 1100, 900}, true, "stored on a 2048x1536 screen"},
      {{-300, -50, 640, 480}, false, "partly off the top left corner"},
  };
  WriteSettingDword(L"ActivePage", 7);
  const RECT work = PrimaryWorkArea();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreBounds(c.bounds);
    std::unique_ptr<ResidentProcess> cfg;
    HWND main = StartAndWait(cfg);
    ASSERT_NE(main, nullptr);
    RECT r = WindowRect(main);
    EXPECT_GE(r.left, work.left);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
    if (c.shrunk) {
      EXPECT_EQ(r.right - r.left, work.right - work.left);
      EXPECT_EQ(r.bottom - r.top, work.bottom - work.top);
    } else {
      EXPECT_EQ(r.right - r.left, c.bounds[2]) << "moved, not shrunk";
      EXPECT_EQ(r.bottom - r.top, c.bounds[3]);
    }
    EXPECT_EQ(TextOf(main), L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録");
    CloseCfg(*cfg);
  }
}

TEST_F(ConfiguratorTest, PageCommandSwitchesOnlyForPagesAndMovesTheGroupTree) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  HWND tree = ChildrenOfClass(main, L"SysTreeView32").at(0);
  HWND onEntryPage = ::GetParent(tree);
  const wchar_t* captions[5] = {L"ｸﾞﾙｰﾌﾟの登録", L"ｳｨﾝﾄﾞｳ情報の登録", L"ﾎﾟｼﾞｼｮﾝ・ｽﾅｯﾌﾟの設定",
                                L"ﾃﾞｻﾞｲﾝの設定", L"その他の設定"};
  for (LPARAM page : {0, 2, 3, 4, 1, 0}) {
    ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(32771, 0), page);
    EXPECT_EQ(TextOf(main), std::wstring(L"Orvandelの設定 - ") + captions[page]);
  }
  HWND onGroupPage = ::GetParent(tree);
  EXPECT_NE(onGroupPage, onEntryPage);
  EXPECT_TRUE(::IsWindowVisible(tree));
  ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(32771, 0), 3);
  EXPECT_EQ(::GetParent(tree), onGroupPage) << "other pages leave the tree where it is";
  for (LPARAM bad : {LPARAM{5}, LPARAM{-1}}) {
    ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(32771, 0), bad);
    EXPECT_EQ(TextOf(main), L"Orvandelの設定 - ﾃﾞｻﾞｲﾝの設定") << bad;
  }
  ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(32771, 0), 1);
  EXPECT_EQ(::GetParent(tree), onEntryPage);
  CloseCfg(*cfg);
}

TEST_F(ConfiguratorTest, WideningAndNarrowingSwitchTheEntryPageLayout) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  HWND tabs = ChildrenOfClass(main, L"SysTabControl32").at(0);
  auto edits = ChildrenOfClass(main, L"Edit");
  ASSERT_GE(edits.size(), 3u);
  HWND caption = edits[0], memo = nullptr;
  for (HWND label : ChildrenOfClass(main, L"Static"))
    if (TextOf(label) == L"ﾒﾓ(&M)") memo = ::GetWindow(label, GW_HWNDNEXT);  // the memo box
  ASSERT_NE(memo, nullptr);
  ::SendMessageW(caption, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"メモ帳"));
  EXPECT_TRUE(::IsWindowVisible(tabs));
  EXPECT_FALSE(::IsWindowVisible(memo)) << "the option tab is not shown";

  // 901 client pixels are needed with the finder panel docked.
  ::SetWindowPos(main, nullptr, 0, 0, 960, 500, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_TRUE(cfg->WaitForLine("entry page wide"));
  EXPECT_FALSE(::IsWindowVisible(tabs));
  EXPECT_TRUE(::IsWindowVisible(caption));
  EXPECT_TRUE(::IsWindowVisible(memo)) << "option controls beside the main ones";
  EXPECT_GT(WindowRect(memo).left, WindowRect(caption).right);
  EXPECT_EQ(TextOf(caption), L"メモ帳");

  ::SetWindowPos(main, nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_TRUE(cfg->WaitForLine("entry page narrow"));
  EXPECT_TRUE(::IsWindowVisible(tabs));
  EXPECT_FALSE(::IsWindowVisible(memo));
  EXPECT_EQ(TextOf(caption), L"メモ帳");
  CloseCfg(*cfg);
}

// Made smaller than the design size, the window stays at that size; larger, it grows.
TEST_F(ConfiguratorTest, TheWindowCannotBeMadeSmallerThanTheDesignSize) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  auto size = [&] {
    RECT r = WindowRect(main);
    return std::make_pair(r.right - r.left, r.bottom - r.top);
  };
  ::SetWindowPos(main, nullptr, 20, 20, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(Becomes(size, std::make_pair(700L, 500L)));
  ::SetWindowPos(main, nullptr, 20, 20, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(Becomes(size, std::make_pair(600L, 440L)));
  ::SetWindowPos(main, nullptr, 20, 20, 650, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(Becomes(size, std::make_pair(650L, 440L)));
  CloseCfg(*cfg);
}

// True while a popup menu is open on the desktop.
bool MenuOpen() { return ::FindWindowW(L"#32768", nullptr) && ::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }

TEST_F(ConfiguratorTest, RightClickInTheCaptionEditGivesTheEditsOwnMenu) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetForegroundWindow(main);
  HWND caption = ChildrenOfClass(main, L"Edit").at(0);
  ::SendMessageW(caption, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"メモ帳"));
  ::SendMessageW(caption, EM_SETSEL, 3, 3);
  cfg->ClearLines();
  ClickAt(CentreOf(caption), true);
  ASSERT_TRUE(PumpUntil(MenuOpen, 10000));
  EXPECT_FALSE(cfg->HasLine("popup menu")) << "not the form's popup menu";
  // The edit's own menu, known by what its items do: "すべて選択(&A)" selects the whole caption.
  ::keybd_event('A', 0, 0, 0);
  ::keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(PumpUntil([] { return !MenuOpen(); }, 10000));
  EXPECT_TRUE(Becomes([&] { return static_cast<DWORD>(::SendMessageW(caption, EM_GETSEL, 0, 0)); },
                      static_cast<DWORD>(MAKELONG(0, 3))));

  // Elsewhere on the page the form's popup menu opens.
  RECT tabs = WindowRect(ChildrenOfClass(main, L"SysTabControl32").at(0));
  ClickAt(POINT{tabs.left + 150, tabs.bottom - 20}, true);
  EXPECT_TRUE(cfg->WaitForLine("popup menu"));
  ::keybd_event(VK_ESCAPE, 0, 0, 0);
  ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
  PumpUntil([] { return !MenuOpen(); }, 10000);
  CloseCfg(*cfg);
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

// The page selector as the user sees it: the stored gradient from top to bottom, each
// page icon drawn over it with the gradient showing around its shapes, the title below.
TEST_F(ConfiguratorTest, PageSelectorShowsTheStoredGradientBehindTheFiveIcons) {
  WriteSettingDword(L"PageIconBkGndStartColor", RGB(255, 0, 0));
  WriteSettingDword(L"PageIconBkGndEndColor", RGB(0, 0, 255));
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetForegroundWindow(main);
  ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  POINT origin{0, 0};
  ::ClientToScreen(main, &origin);
  HDC screen = ::GetDC(nullptr);
  auto at = [&](int x, int y) { return ::GetPixel(screen, origin.x + x, origin.y + y); };
  // Inside the strip's bevels and border (7 pixels), away from the icons; looked at once
  // the screen shows the strip's two ends in their colours.
  COLORREF top = 0, bottom = 0;
  PumpUntil([&] {
    top = at(8, 9);
    bottom = at(8, 360);
    return GetRValue(top) > 200 && GetBValue(bottom) > 150;
  }, 10000);
  EXPECT_GT(GetRValue(top), 200);
  EXPECT_LT(GetBValue(top), 60);
  EXPECT_GT(GetBValue(bottom), 150);
  EXPECT_LT(GetRValue(bottom), 100);
  for (int page = 0; page < 5; ++page) {
    const int left = 12, iconTop = 16 + 48 * page;
    int iconPixels = 0;
    for (int y = iconTop; y < iconTop + 40; ++y) {
      for (int x = left; x < left + 40; ++x) {
        COLORREF c = at(x, y);
        // The icons' outlines and sheets: grey, white or the blues; the gradient here is
        // red fading into blue with no green at all.
        if (GetGValue(c) > 60) ++iconPixels;
      }
    }
    EXPECT_GT(iconPixels, 150) << "icon " << page << " is drawn";
    COLORREF corner = at(left, iconTop);
    EXPECT_LT(GetGValue(corner), 40) << "icon " << page << ": the gradient shows at its corner";
  }
  ::ReleaseDC(nullptr, screen);
  CloseCfg(*cfg);
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

TEST_F(ConfiguratorTest, PressingAPageIconSwitchesToItsPage) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  POINT origin{0, 0};
  ::ClientToScreen(main, &origin);
  const wchar_t* captions[5] = {L"ｸﾞﾙｰﾌﾟの登録", L"ｳｨﾝﾄﾞｳ情報の登録", L"ﾎﾟｼﾞｼｮﾝ・ｽﾅｯﾌﾟの設定",
                                L"ﾃﾞｻﾞｲﾝの設定", L"その他の設定"};
  for (int page : {4, 0, 3, 2, 1}) {
    ClickAt(POINT{origin.x + 12 + 20, origin.y + 16 + 48 * page + 20});
    EXPECT_TRUE(PumpUntil(
        [&] { return TextOf(main) == std::wstring(L"Orvandelの設定 - ") + captions[page]; }, 10000))
        << page;
  }
  CloseCfg(*cfg);
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

BOOL CALLBACK TakeShownTooltipText(HWND wnd, LPARAM lParam) {
  wchar_t cls[32] = L"";
  ::GetClassNameW(wnd, cls, 32);
  if (std::wstring(cls) != L"tooltips_class32" || !::IsWindowVisible(wnd)) return TRUE;
  wchar_t buffer[256] = L"";
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(wnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                        1000, &copied);
  *reinterpret_cast<std::wstring*>(lParam) = buffer;
  return FALSE;
}

// The text of the visible tooltip window of another program, or "".
std::wstring ShownTooltip() {
  std::wstring text;
  ::EnumWindows(TakeShownTooltipText, reinterpret_cast<LPARAM>(&text));
  return text;
}

TEST_F(ConfiguratorTest, HoveringShowsTheHintInTheStatusBarAndThePageIconsTooltip) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetForegroundWindow(main);
  ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == main; }, 10000));
  HWND bar = ChildrenOfClass(main, L"msctls_statusbar32").at(0);
  POINT origin{0, 0};
  ::ClientToScreen(main, &origin);

  // A page icon: its long hint below, its short one in the tooltip beside it.
  const std::wstring iconHint = L"ポジション表示、スナップの設定を行うページに切り替えます。";
  const POINT icon{origin.x + 12 + 20, origin.y + 16 + 48 * 2 + 20};
  EXPECT_TRUE(MoveUntil(icon, [&] { return StatusText(bar, 1) == iconHint; }))
      << "status: " << StatusText(bar, 1).size() << " characters";
  // The pointer rests there (a late pointer move Wine hands over may take it away first).
  const std::wstring iconTip = L"ﾎﾟｼﾞｼｮﾝ・ｽﾅｯﾌﾟの設定";
  EXPECT_TRUE(RestUntil(icon, [&] { return ShownTooltip() == iconTip; })) << "tooltip: " << ShownTooltip().size()
                                                                          << " characters";

  // Another control: its hint takes the place of the icon's.
  HWND tree = ChildrenOfClass(main, L"SysTreeView32").at(0);
  ASSERT_TRUE(::IsWindowVisible(tree));
  EXPECT_TRUE(MoveUntil(CentreOf(tree), [&] {
    return StatusText(bar, 1) == L"登録されているグループの一覧です。";
  }));
  MouseMoveTo(POINT{2, 2});
  CloseCfg(*cfg);
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

void Press(WORD key) {
  Key(key, true);
  Key(key, false);
}

// The help pop-up of another program once it is shown, or nullptr.
HWND ShownHelpPopup() {
  HWND popup = ::FindWindowW(orv::help::kHelpPopupClass, nullptr);
  return popup && ::IsWindowVisible(popup) ? popup : nullptr;
}

// F1 on a control the user clicked: the pop-up's topic title, and the pop-up closed again.
std::wstring ItemHelpTitleAfterF1On(HWND control, RECT* shownAt = nullptr) {
  ClickAt(CentreOf(control));
  Press(VK_F1);
  HWND popup = nullptr;
  if (!PumpUntil([&] { return (popup = ShownHelpPopup()) != nullptr; }, 10000)) return L"(none)";
  if (shownAt) *shownAt = WindowRect(popup);
  std::wstring title = TextOf(popup);
  ::PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
  PumpUntil([] { return ShownHelpPopup() == nullptr; }, 10000);
  return title;
}

TEST_F(ConfiguratorTest, HelpTopicSearchAndItemHelpShowTheTopicsOfWhatTheUserPointsAt) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetForegroundWindow(main);
  ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == main; }, 10000));

  // Item help: the caption box's own topic just below it.
  HWND caption = ChildrenOfClass(main, L"Edit").at(0);
  RECT shown{};
  EXPECT_EQ(ItemHelpTitleAfterF1On(caption, &shown), L"キャプション");
  EXPECT_EQ(shown.left, WindowRect(caption).left);
  EXPECT_EQ(shown.top, WindowRect(caption).bottom + 2);
  // The group tree's topic depends on the page it stands on.
  HWND tree = ChildrenOfClass(main, L"SysTreeView32").at(0);
  EXPECT_EQ(ItemHelpTitleAfterF1On(tree), L"グループの選択");
  ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(32771, 0), 0);
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(tree) != FALSE; }, 10000));
  EXPECT_EQ(ItemHelpTitleAfterF1On(tree), L"グループツリー");

  // Topic search from the popup menu (ﾍﾙﾌﾟ > ﾄﾋﾟｯｸの検索): the help window with every
  // topic listed and the search field empty and holding the keyboard focus.
  RECT tabs = WindowRect(ChildrenOfClass(main, L"SysTabControl32").at(0));
  ClickAt(POINT{tabs.left + 150, tabs.bottom - 20}, true);
  ASSERT_TRUE(PumpUntil(MenuOpen, 10000));
  for (WORD key : {WORD(VK_DOWN), WORD(VK_DOWN), WORD(VK_DOWN), WORD(VK_DOWN), WORD(VK_RIGHT),
                   WORD(VK_RETURN)}) {
    Press(key);
    PumpFor(30);
  }
  HWND help = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    help = ::FindWindowW(orv::help::kHelpWindowClass, nullptr);
    return help && ::IsWindowVisible(help);
  }, 10000));
  HWND search = ::FindWindowExW(help, nullptr, L"Edit", nullptr);
  HWND list = ::FindWindowExW(help, nullptr, L"ListBox", nullptr);
  ASSERT_NE(search, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(TextOf(search), L"");
  EXPECT_GT(::SendMessageW(list, LB_GETCOUNT, 0, 0), 10);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  EXPECT_TRUE(PumpUntil([&] {
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(help, nullptr), &info) &&
           info.hwndFocus == search;
  }, 10000));
  ::PostMessageW(help, WM_CLOSE, 0, 0);
  PumpUntil([&] { return !::IsWindow(help); }, 10000);
  CloseCfg(*cfg);
}

// WM_SHOWAGAIN names the window by its reported handle: both programs show a hidden
// window of another program again from its 16-bit form, from its full handle, and from a
// word whose high half carries something else.
TEST_F(ConfiguratorTest, BothProgramsShowAWindowAgainFromItsReportedHandle) {
  auto resident = StartResident();
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  win::UniqueWindow hidden(::CreateWindowExW(0, L"STATIC", L"hidden", WS_POPUP, 10, 10, 80, 40, nullptr,
                                             nullptr, ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(hidden);
  const auto full = reinterpret_cast<UINT_PTR>(hidden.get());
  const struct {
    const char* form;
    WPARAM wParam;
  } forms[] = {
      {"16-bit form", full & 0xFFFF},
      {"full handle", full},
      {"other bits above the low word", (full & 0xFFFF) | 0x5A5A0000u},
  };
  const struct {
    const char* program;
    HWND window;
  } programs[] = {
      {"resident", ::FindWindowW(resident::kMainWindowClass, resident::kMainWindowCaption)},
      {"settings program", main},
  };
  for (const auto& program : programs) {
    ASSERT_NE(program.window, nullptr) << program.program;
    for (const auto& form : forms) {
      ::ShowWindow(hidden.get(), SW_HIDE);
      ::PostMessageW(program.window, resident::WM_SHOWAGAIN, form.wParam, 0);
      EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(hidden.get()) != FALSE; }, kAwaitMs))
          << program.program << ", " << form.form;
    }
  }
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

}  // namespace
}  // namespace orv::test
