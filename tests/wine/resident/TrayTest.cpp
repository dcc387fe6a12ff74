// The resident's tray icon and menu through the real notification area: the icon and its
// pause picture, the double click's default item, the menu at the pointer with its keys
// and its owner-drawn look, hiding the icon, the icon coming back with a new taskbar.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "win/help/Help.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {
namespace {

constexpr UINT kCmdPause = 32770;
constexpr UINT kCmdReload = 32773;
// The test bed's scale (ORV_DPI; 96 unless set) and a designed length at it: the menu's
// rows, images and emblem are designed at 96 pixels per inch.
int BedDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}
int S(int design) { return ::MulDiv(design, BedDpi(), 96); }

// The shell's tray window along the bottom of the Wine desktop.
RECT TrayRect() {
  RECT r{0, 0, 0, 0};
  if (HWND tray = ::FindWindowW(L"Shell_TrayWnd", nullptr)) ::GetWindowRect(tray, &r);
  return r;
}
// Where the shell of the Wine desktop puts the first icon (see PLATFORM.md): the middle of
// the rightmost place, (1014, 758) at 96 DPI on 1024 x 768.
POINT IconPoint() {
  const RECT tray = TrayRect();
  const int place = (tray.bottom - tray.top) / 2;
  return POINT{tray.right - place, tray.top + place};
}

bool IconShown() { return TrayIconShown(); }

void ClickTray(UINT message) {
  HWND tray = ::FindWindowW(L"Shell_TrayWnd", nullptr);
  ASSERT_NE(tray, nullptr);
  const POINT icon = IconPoint();
  const RECT trayRect = TrayRect();
  MouseMoveTo(icon);
  ::PostMessageW(tray, message, message == WM_LBUTTONDBLCLK ? MK_LBUTTON : 0,
                 MAKELPARAM(icon.x - trayRect.left, icon.y - trayRect.top));
}

HWND OpenMenu() {
  HWND menu = nullptr;
  PumpUntil([&] {
    menu = ::FindWindowW(L"#32768", nullptr);
    return menu && ::IsWindowVisible(menu);
  }, 10000);
  return menu;
}

void Press(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

// Counts the pixels of the icon's place in the tray that are near a colour.
int PixelsNear(COLORREF colour, RECT area) {
  HDC screen = ::GetDC(nullptr);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      COLORREF p = ::GetPixel(screen, x, y);
      if (std::abs(GetRValue(p) - GetRValue(colour)) < 40 &&
          std::abs(GetGValue(p) - GetGValue(colour)) < 40 &&
          std::abs(GetBValue(p) - GetBValue(colour)) < 40) {
        ++count;
      }
    }
  }
  ::ReleaseDC(nullptr, screen);
  return count;
}

// The first icon's place, and the places left of it, where a second icon would go.
RECT IconArea() {
  const POINT p = IconPoint();
  return RECT{p.x - S(10), p.y - S(10), p.x + S(10), p.y + S(10)};
}
RECT BesideIconArea() {
  const POINT p = IconPoint();
  return RECT{p.x - S(110), p.y - S(10), p.x - S(10), p.y + S(10)};
}
constexpr COLORREF kPauseBadge = RGB(0xE8, 0x59, 0x0C);
constexpr COLORREF kTitleBlue = RGB(0x23, 0x70, 0xD8);

class TrayTest : public ResidentTest {
 protected:
  std::unique_ptr<ResidentProcess> StartAndSettle(const std::wstring& arguments = L"") {
    auto resident = Start(arguments);
    EXPECT_TRUE(resident->WaitForLine("checkversion"));
    EXPECT_TRUE(PumpUntil(IconShown, 10000)) << resident->Transcript();
    resident->ClearLines();
    return resident;
  }
  // A command through the resident's queue whose trace line says everything before it
  // was handled.
  void Ping(ResidentProcess& resident) {
    ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 0);
    EXPECT_TRUE(resident.WaitForLine("command pause off"));
  }
};

TEST_F(TrayTest, DoubleClickRunsTheDefaultItemAndThePauseIconFollows) {
  WriteSettingDword(L"DefaultMenu", 0);
  auto resident = StartAndSettle();
  // Once the shell has drawn the icon.
  PumpUntil([] { return PixelsNear(kTitleBlue, IconArea()) > 5; }, 10000);
  EXPECT_GT(PixelsNear(kTitleBlue, IconArea()), 5);
  EXPECT_EQ(PixelsNear(kPauseBadge, IconArea()), 0);

  ClickTray(WM_LBUTTONDBLCLK);
  ASSERT_TRUE(resident->WaitForLine("pause item checked=1"));
  EXPECT_TRUE(resident->WaitForLine("hooks paused"));
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kPauseBadge, IconArea()) > 5; }, 10000));

  ClickTray(WM_LBUTTONDBLCLK);
  ASSERT_TRUE(resident->WaitForLine("pause item checked=0"));
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kPauseBadge, IconArea()) == 0; }, 10000));
  CloseResident(*resident);
  EXPECT_FALSE(IconShown());
}

BOOL CALLBACK FindVisibleBox(HWND wnd, LPARAM param) {
  wchar_t cls[16] = L"";
  ::GetClassNameW(wnd, cls, 16);
  if (std::wstring(cls) == L"#32770" && ::IsWindowVisible(wnd)) {
    *reinterpret_cast<HWND*>(param) = wnd;
    return FALSE;
  }
  return TRUE;
}

// A visible dialog box (a message box) of the resident's thread, or nullptr.
HWND ResidentBox() {
  DWORD thread = ::GetWindowThreadProcessId(FindResidentWindow(), nullptr);
  HWND found = nullptr;
  ::EnumThreadWindows(thread, FindVisibleBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST_F(TrayTest, DefaultMenuNamingNoItemMakesNoDefaultAndNoWarningBox) {
  // One past the last command and two below the first (-1 names the information line):
  // both are kept as stored.
  for (DWORD stored : {8u, 0xFFFFFFFEu}) {
    SCOPED_TRACE(static_cast<int>(stored));
    WriteSettingDword(L"DefaultMenu", stored);
    auto resident = StartAndSettle();
    Ping(*resident);
    EXPECT_EQ(ResidentBox(), nullptr) << resident->Transcript();
    ClickTray(WM_LBUTTONDBLCLK);
    Ping(*resident);
    EXPECT_TRUE(resident->LinesWith("tray item").empty()) << resident->Transcript();
    if (HWND box = ResidentBox()) ::PostMessageW(box, WM_CLOSE, 0, 0);
    CloseResident(*resident);
  }
}

TEST_F(TrayTest, RightClickOpensTheOwnerDrawnMenuAtThePointerAndItsKeysWork) {
  WriteSettingDword(L"ShowMenuIcon", 1);
  WriteSettingDword(L"ShowMenuEmblem", 1);
  WriteSettingDword(L"DefaultMenu", 5);
  auto resident = StartAndSettle();
  ClickTray(WM_RBUTTONUP);
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(::GetForegroundWindow(), FindResidentWindow());
  RECT r{};
  ::GetWindowRect(menu, &r);
  // At the pointer, kept on the screen. Wine keeps a menu within the work area: once the
  // taskbar has claimed its strip, a pointer on the taskbar is below it, and the menu then
  // ends at the work area's bottom edge.
  POINT pointer{};
  ::GetCursorPos(&pointer);
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const LONG y = std::min(pointer.y, work.bottom);
  EXPECT_TRUE(r.left <= pointer.x && pointer.x <= r.right) << r.left << "," << r.right << " " << pointer.x;
  EXPECT_TRUE(r.top <= y && y <= r.bottom) << r.top << "," << r.bottom << " " << pointer.y << " work area to " << work.bottom;
  EXPECT_LE(r.bottom, ::GetSystemMetrics(SM_CYSCREEN));
  // 13 items: 8 of 20 designed pixels, 4 separators of 10, and the information line; plus
  // the frame.
  const int frame = (r.bottom - r.top - S(220)) / 2;
  EXPECT_TRUE(frame >= 1 && frame <= 4) << r.bottom - r.top;

  // The picture: the emblem's blue at the left edge over the whole height, the pause
  // item's blue image at the top, no image beside "quit". The menu is drawn by the
  // resident: looked at once the emblem's foot shows.
  const int inner = frame;
  // Areas in pixels grow with the square of the scale.
  const int area = S(S(100));
  const RECT emblemTop{r.left + inner + S(2), r.top + inner + S(2), r.left + inner + S(18), r.top + inner + S(40)};
  const RECT emblemBottom{r.left + inner + S(2), r.bottom - S(40), r.left + inner + S(18), r.bottom - inner - S(2)};
  PumpUntil([&] { return PixelsNear(RGB(0x23, 0x73, 0xD9), emblemBottom) > area; }, 10000);
  EXPECT_GT(PixelsNear(RGB(0x0B, 0x2E, 0x6B), emblemTop), area);
  EXPECT_GT(PixelsNear(RGB(0x23, 0x73, 0xD9), emblemBottom), area);
  // Right of the emblem nothing of it: its strip is as wide as drawn for this scale.
  const RECT besideEmblem{r.left + inner + S(21), r.top + inner + S(22), r.left + inner + S(24), r.bottom - S(40)};
  EXPECT_EQ(PixelsNear(RGB(0x23, 0x73, 0xD9), besideEmblem), 0);
  const int imageLeft = r.left + inner + S(20 + 5);
  const RECT pauseImage{imageLeft, r.top + inner + S(2), imageLeft + S(16), r.top + inner + S(18)};
  EXPECT_GT(PixelsNear(RGB(0x1E, 0x6F, 0xD9), pauseImage), S(S(30)));
  const int quitTop = r.top + inner + S(20 + 10 + 80 + 10 + 40 + 10);
  const RECT quitImage{imageLeft, quitTop + S(2), imageLeft + S(16), quitTop + S(18)};
  EXPECT_EQ(PixelsNear(RGB(0x1E, 0x6F, 0xD9), quitImage), 0);
  // ORV_HOLD_MENU_MS=5000 keeps the menu open for a screenshot by hand.
  if (const char* hold = std::getenv("ORV_HOLD_MENU_MS")) PumpFor(std::atoi(hold));

  // "e" runs the refresh item through the menu's characters.
  Press('E');
  EXPECT_TRUE(resident->WaitForLine("tray item 4"));
  EXPECT_TRUE(resident->WaitForLine("refresh desktop"));
  EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }, 10000));

  // Escape closes it without a command.
  ClickTray(WM_RBUTTONUP);
  ASSERT_NE(OpenMenu(), nullptr);
  Press(VK_ESCAPE);
  Ping(*resident);
  EXPECT_EQ(resident->LinesWith("tray item").size(), 1u);
  CloseResident(*resident);
}

TEST_F(TrayTest, EveryItemChosenFromTheOpenMenuDoesItsWork) {
  // With item images, so that the menu's drawing is made and freed with the resident.
  WriteSettingDword(L"ShowMenuIcon", 1);
  auto resident = StartAndSettle();
  WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  HWND other = host.CreateWindowCommand(L"top 203 152 301 201 Other");
  ASSERT_NE(other, nullptr);
  auto choose = [&](wchar_t letter, int tag) {
    ClickTray(WM_RBUTTONUP);
    ASSERT_NE(OpenMenu(), nullptr);
    Press(static_cast<WORD>(letter));
    EXPECT_TRUE(resident->WaitForLine("tray item " + std::to_string(tag))) << static_cast<char>(letter);
    EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }, 10000));
  };
  auto rect = [&] {
    RECT r{};
    ::GetWindowRect(other, &r);
    return r;
  };

  choose(L'S', 1);  // positions onto the grid of 5
  EXPECT_TRUE(resident->WaitForLine("sound AllPosSnap"));
  ASSERT_TRUE(host.PingPosted(5000));
  EXPECT_TRUE(rect().left % 5 == 0 && rect().top % 5 == 0);
  EXPECT_EQ(rect().right - rect().left, 301);

  choose(L'Z', 2);  // sizes onto the grid
  EXPECT_TRUE(resident->WaitForLine("sound AllSizeSnap"));
  ASSERT_TRUE(host.PingPosted(5000));
  EXPECT_EQ((rect().right - rect().left) % 5, 0);
  EXPECT_EQ((rect().bottom - rect().top) % 5, 0);

  choose(L'F', 3);  // no entries: nothing moves
  const RECT before = rect();
  ASSERT_TRUE(host.PingPosted(5000));
  EXPECT_EQ(rect().left, before.left);

  choose(L'R', 5);  // the settings program opens
  HWND cfg = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (cfg = ::FindWindowW(L"TFormOrvanCfgMain", nullptr)) != nullptr; }, 10000));
  if (cfg) ::PostMessageW(cfg, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([] { return ::FindWindowW(L"TFormOrvanCfgMain", nullptr) == nullptr; }, 10000));

  choose(L'H', 6);  // the help opens
  HWND help = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (help = ::FindWindowW(orv::help::kHelpWindowClass, nullptr)) != nullptr; }, 10000));
  if (help) ::PostMessageW(help, WM_CLOSE, 0, 0);
  host.Close();

  // Quit: the program ends cleanly and takes its icon along.
  choose(L'X', 7);
  EXPECT_EQ(resident->WaitForExit(), 0u);
  EXPECT_FALSE(IconShown());
  EXPECT_TRUE(resident->HasLine("destroyed"));
  EXPECT_TRUE(resident->LinesWith("error").empty()) << resident->Transcript();
}

// The owner-drawn menu (item images on): 8 items of 20 pixels and separators of 10; the
// text of an item's row, right of its image, for the command `tag` (0 pause ... 7 quit).
RECT MenuItemText(HWND menu, int tag) {
  RECT r{};
  ::GetWindowRect(menu, &r);
  const int frame = (r.bottom - r.top - S(220)) / 2;
  const int top = S(tag == 0 ? 0 : tag <= 4 ? 30 + (tag - 1) * 20 : tag <= 6 ? 120 + (tag - 5) * 20 : 170);
  const int textLeft = r.left + frame + S(20 + 5 + 16 + 4);
  return RECT{textLeft, r.top + frame + top + S(2), r.right - frame - S(4), r.top + frame + top + S(18)};
}

// Pixels of black text in an area (disabled text is grey, the background light).
int DarkPixels(RECT area) {
  HDC screen = ::GetDC(nullptr);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF p = ::GetPixel(screen, x, y);
      if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 150) ++count;
    }
  }
  ::ReleaseDC(nullptr, screen);
  return count;
}

// Opens the menu and waits until its last item row has been drawn.
HWND OpenDrawnMenu() {
  ClickTray(WM_RBUTTONUP);
  HWND menu = OpenMenu();
  if (menu) PumpUntil([&] { return DarkPixels(MenuItemText(menu, 7)) > 10; }, 10000);
  return menu;
}

TEST_F(TrayTest, TheBoldDefaultItemMovesWithADefaultMenuChange) {
  WriteSettingDword(L"ShowMenuIcon", 1);
  WriteSettingDword(L"DefaultMenu", 5);
  auto resident = StartAndSettle();
  // The dark pixels of the rows of "snap positions" (1) and "properties" (5).
  auto look = [&](int& snapRow, int& propertiesRow) {
    HWND menu = OpenDrawnMenu();
    ASSERT_NE(menu, nullptr);
    snapRow = DarkPixels(MenuItemText(menu, 1));
    propertiesRow = DarkPixels(MenuItemText(menu, 5));
    Press(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }, 10000));
  };
  int snapBefore = 0, propertiesBefore = 0;
  look(snapBefore, propertiesBefore);
  WriteSettingDword(L"DefaultMenu", 1);
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  ASSERT_TRUE(resident->WaitForLine("settings load"));
  Ping(*resident);
  int snapAfter = 0, propertiesAfter = 0;
  look(snapAfter, propertiesAfter);
  // The default row is drawn unlike the others: its look goes from the properties row to
  // the snap row. Under Wine the bold is synthesised: smoothed, it has fewer pure-black
  // pixels than a plain row at 96 DPI, and more at 192.
  if (snapAfter > snapBefore) {
    EXPECT_GT(snapAfter, snapBefore * 11 / 10) << snapBefore << " " << snapAfter;
    EXPECT_GT(propertiesBefore, propertiesAfter * 11 / 10) << propertiesBefore << " " << propertiesAfter;
  } else {
    EXPECT_GT(propertiesAfter, propertiesBefore * 11 / 10) << propertiesBefore << " " << propertiesAfter;
    EXPECT_GT(snapBefore, snapAfter * 11 / 10) << snapBefore << " " << snapAfter;
  }
  // The double click now runs the new default.
  ClickTray(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(resident->WaitForLine("tray item 1"));
  CloseResident(*resident);
}

// The text of the information line's row, the menu's last (see MenuItemText).
RECT InformationLineText(HWND menu) {
  RECT r = MenuItemText(menu, 7);
  OffsetRect(&r, 0, S(30));
  return r;
}

// A stored DefaultMenu of -1 makes the information line the default item, drawn bold, and
// no other; a double click on the icon then runs nothing and shows nothing.
TEST_F(TrayTest, DefaultMenuMinusOneMakesTheInformationLineTheOnlyBoldRow) {
  WriteSettingDword(L"ShowMenuIcon", 1);
  WriteSettingDword(L"DefaultMenu", 5);
  auto resident = StartAndSettle();
  struct Look {
    int commands[8];
    int information;
  };
  auto look = [&](Look& seen) {
    HWND menu = OpenDrawnMenu();
    ASSERT_NE(menu, nullptr);
    PumpUntil([&] { return DarkPixels(InformationLineText(menu)) > 10; }, 10000);
    for (int tag = 0; tag < 8; ++tag) seen.commands[tag] = DarkPixels(MenuItemText(menu, tag));
    seen.information = DarkPixels(InformationLineText(menu));
    Press(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }, 10000));
  };
  Look before{}, after{};
  look(before);
  WriteSettingDword(L"DefaultMenu", 0xFFFFFFFFu);
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  ASSERT_TRUE(resident->WaitForLine("defaultmenu -1"));
  Ping(*resident);
  look(after);
  // The bold goes from the properties row to the information line (Wine's synthesised bold
  // has fewer or more dark pixels than the plain text, by the scale); every other row keeps
  // its look.
  auto differs = [](int a, int b) { return a > b * 11 / 10 || b > a * 11 / 10; };
  EXPECT_TRUE(differs(before.information, after.information)) << before.information << " " << after.information;
  EXPECT_TRUE(differs(before.commands[5], after.commands[5])) << before.commands[5] << " " << after.commands[5];
  for (int tag : {0, 1, 2, 3, 4, 6, 7}) {
    SCOPED_TRACE(tag);
    EXPECT_FALSE(differs(before.commands[tag], after.commands[tag])) << before.commands[tag] << " " << after.commands[tag];
  }
  // The double click finds the information line: nothing runs, no box, still running.
  ClickTray(WM_LBUTTONDBLCLK);
  Ping(*resident);
  EXPECT_TRUE(resident->LinesWith("tray item").empty()) << resident->Transcript();
  EXPECT_EQ(ResidentBox(), nullptr);
  EXPECT_NE(FindResidentWindow(), nullptr);
  CloseResident(*resident);
}

TEST_F(TrayTest, WithoutTheHookLibraryThePauseItemIsDisabledAndTheOthersWork) {
  // Orvan.exe alone in a folder of its own: no OrvMan31.dll beside it.
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  const std::filesystem::path folder = std::filesystem::path(temp) / L"OrvanAloneTray";
  std::filesystem::create_directories(folder);
  const std::filesystem::path exe = folder / L"Orvan.exe";
  std::filesystem::copy_file(ShippedFile(L"Orvan.exe"), exe,
                             std::filesystem::copy_options::overwrite_existing);
  WriteSettingDword(L"ShowMenuIcon", 1);
  auto resident = Start(L"", exe.wstring());
  ASSERT_TRUE(resident->WaitForLine("start hooks=0 wndproc=0 cbt=0"));
  ASSERT_TRUE(resident->WaitForLine("checkversion"));
  ASSERT_TRUE(PumpUntil(IconShown, 10000));
  WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  HWND other = host.CreateWindowCommand(L"top 203 152 301 201 Other");
  ASSERT_NE(other, nullptr);

  HWND menu = OpenDrawnMenu();
  ASSERT_NE(menu, nullptr);
  // The pause item's text is grey, the next item's black.
  EXPECT_EQ(DarkPixels(MenuItemText(menu, 0)), 0);
  EXPECT_GT(DarkPixels(MenuItemText(menu, 1)), 10);
  // Its key does nothing; "snap positions" works.
  resident->ClearLines();
  Press('P');
  Press('S');
  EXPECT_TRUE(resident->WaitForLine("tray item 1"));
  EXPECT_TRUE(resident->LinesWith("tray item 0").empty()) << resident->Transcript();
  EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }, 10000));
  // The item's line comes before the run; the placement is posted to the other program
  // during it, so the ping goes once the run is over.
  EXPECT_TRUE(resident->WaitForLine("snapall done"));
  ASSERT_TRUE(host.PingPosted(5000));
  RECT r{};
  ::GetWindowRect(other, &r);
  EXPECT_TRUE(r.left % 5 == 0 && r.top % 5 == 0) << r.left << "," << r.top;
  host.Close();
  CloseResident(*resident);
}

TEST_F(TrayTest, HiddenIconAtTheNextReloadWhileTheCommandsStillWork) {
  auto resident = StartAndSettle();
  WriteSettingDword(L"ShowTrayIcon", 0);
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  EXPECT_TRUE(resident->WaitForLine("trayicon visible=0"));
  EXPECT_FALSE(IconShown());
  // A groups-only reload applies the visibility read before: still hidden.
  resident->ClearLines();
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  EXPECT_EQ(resident->WaitForLine("trayicon visible=0"), true);
  EXPECT_FALSE(IconShown());
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 1);
  EXPECT_TRUE(resident->WaitForLine("hooks paused"));
  WriteSettingDword(L"ShowTrayIcon", 1);
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  EXPECT_TRUE(PumpUntil(IconShown, 10000));
  // Ended as any resident without an icon is: "/CLOSE" from a second start.
  ResidentProcess second(ShippedFile(L"Orvan.exe"), L"/CLOSE");
  EXPECT_EQ(second.WaitForExit(), 0u);
  EXPECT_EQ(resident->WaitForExit(), 0u);
}

TEST_F(TrayTest, StartPausedThenOneClickOnThePauseItemResumes) {
  auto resident = StartAndSettle(L"/P");
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kPauseBadge, IconArea()) > 5; }, 10000));
  ClickTray(WM_RBUTTONUP);
  ASSERT_NE(OpenMenu(), nullptr);
  Press('P');
  EXPECT_TRUE(resident->WaitForLine("pause item checked=0"));
  EXPECT_TRUE(resident->WaitForLine("hooks resumed"));
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kPauseBadge, IconArea()) == 0; }, 10000));
  CloseResident(*resident);
}

TEST_F(TrayTest, IconComesBackWhenTheTaskbarIsCreatedAgainAndIsNeverDoubled) {
  auto resident = StartAndSettle();
  // As a restarted shell would: the icon is gone, then "TaskbarCreated" goes round.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = TrayIconWindow();
  data.uID = 1;
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(IconShown());
  const UINT taskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(HWND_BROADCAST, taskbarCreated, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
  EXPECT_TRUE(PumpUntil(IconShown, 10000));
  // A second broadcast while the icon is there adds nothing: a second add of the same
  // icon is refused, so deleting it once leaves none.
  ::SendMessageTimeoutW(HWND_BROADCAST, taskbarCreated, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
  Ping(*resident);
  // What the tray shows while the resident runs: one icon in the first place, none in the
  // places beside it.
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kTitleBlue, IconArea()) > 5; }, 10000));
  EXPECT_EQ(PixelsNear(kTitleBlue, BesideIconArea()), 0);
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(IconShown());
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kTitleBlue, IconArea()) == 0; }, 10000));
  CloseResident(*resident);
}

TEST_F(TrayTest, QuittingLeavesNoGhostIcon) {
  auto resident = StartAndSettle();
  // The icon is seen in the tray while the resident runs, and only once.
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kTitleBlue, IconArea()) > 5; }, 10000));
  EXPECT_EQ(PixelsNear(kTitleBlue, BesideIconArea()), 0);
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = TrayIconWindow();
  data.uID = 1;
  ASSERT_NE(data.hWnd, nullptr);
  CloseResident(*resident);
  // The shell no longer holds an icon of that window, and the tray shows none.
  EXPECT_FALSE(::Shell_NotifyIconW(NIM_MODIFY, &data));
  EXPECT_TRUE(PumpUntil([] { return PixelsNear(kTitleBlue, IconArea()) == 0; }, 10000));
}

}  // namespace
}  // namespace orv::test
