// The position/snap, design and other-settings pages and the version box inside the real
// settings program: what Ctrl+S stores, uninstall from the page, the About command.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "tests/wine/resident/ResidentFixture.h"
#include "win/base/Cp932.h"

namespace orv::test {
namespace {

constexpr unsigned kCmdAbout = 32770, kCmdPage = 32771;

void ShowPage(HWND main, int page) {
  ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(kCmdPage, 0), page);
  // ORV_SHOT_PAUSE_MS=n leaves each page on the screen for a screenshot.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::Sleep(std::atoi(pause));
}

HWND ButtonWithText(HWND main, const wchar_t* text) {
  for (HWND b : ChildrenOfClass(main, L"Button"))
    if (TextOf(b) == text && ::IsWindowVisible(b)) return b;
  return nullptr;
}

// Answers the next message boxes of another process with the given buttons.
void AnswerBoxes(std::vector<int> buttons, std::vector<std::wstring>* texts) {
  HWND last = nullptr;
  for (int button : buttons) {
    HWND box = nullptr;
    for (int i = 0; i < 1000 && !box; ++i) {
      HWND found = ::FindWindowW(L"#32770", nullptr);
      if (found && found != last && ::IsWindowVisible(found)) box = found;
      else ::Sleep(10);
    }
    if (!box) return;
    wchar_t text[512] = L"";
    ::GetDlgItemTextW(box, 0xFFFF, text, 512);
    texts->push_back(text);
    ::SendMessageW(::GetDlgItem(box, button), BM_CLICK, 0, 0);
    for (int i = 0; i < 500 && ::IsWindow(box); ++i) ::Sleep(10);
    last = box;
  }
}

// Clicks ｱﾝｲﾝｽﾄｰﾙ... on the other-settings page of the settings window `main` and answers
// its boxes: OK to the question, Cancel to keeping the shortcut's question, OK to the
// result; `texts` gets each box's text.
void Uninstall(HWND main, std::vector<std::wstring>& texts) {
  ShowPage(main, 4);
  HWND uninstall = ButtonWithText(main, L"ｱﾝｲﾝｽﾄｰﾙ...");
  ASSERT_NE(uninstall, nullptr);
  std::thread answers([&] { AnswerBoxes({IDOK, IDCANCEL, IDOK}, &texts); });
  ::PostMessageW(uninstall, BM_CLICK, 0, 0);
  answers.join();
}

TEST_F(ConfiguratorTest, AnInvalidGridTypedThenCtrlSStoresTheLastValidValue) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 12);
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ShowPage(main, 2);
  HWND horz = nullptr;
  for (HWND e : ChildrenOfClass(main, L"Edit"))
    if (TextOf(e) == L"12" && ::IsWindowVisible(e)) horz = e;
  ASSERT_NE(horz, nullptr) << "the horizontal grid edit shows the stored 12";
  ClickAt(CentreOf(horz));
  ::SendMessageW(horz, EM_SETSEL, 0, -1);
  Key('0', true);
  Key('0', false);
  ASSERT_TRUE(PumpUntil([&] { return TextOf(horz) == L"0"; }, 10000));
  Key(VK_CONTROL, true);
  Key('S', true);
  Key('S', false);
  Key(VK_CONTROL, false);
  ASSERT_TRUE(cfg->WaitForLine("configurator: saved all"));
  EXPECT_EQ(SettingDword(L"SnapGridW"), 12) << "never the 0 on the screen";
  // Apply started the resident: wait until its window is there, so that the fixture closes
  // it instead of leaving it to start up during the next test.
  EXPECT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 20000));
  CloseCfg(*cfg);
}

// A choice in a drop-down list as the user makes it: the list tells its parent.
void Choose(HWND combo, int index) {
  ::SendMessageW(combo, CB_SETCURSEL, index, 0);
  ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

TEST_F(ConfiguratorTest, ApplyAfterPageChangesStoresThemAndReloadsTheResident) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 5);
  auto resident = StartResident();
  ASSERT_TRUE(resident->WaitForLine("grid=5x5"));
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);

  ShowPage(main, 2);
  HWND horz = nullptr;
  for (HWND e : ChildrenOfClass(main, L"Edit"))
    if (TextOf(e) == L"5" && ::IsWindowVisible(e) && !horz) horz = e;
  ASSERT_NE(horz, nullptr);
  ClickAt(CentreOf(horz));
  ::SendMessageW(horz, EM_SETSEL, 0, -1);
  for (WORD k : {WORD('5'), WORD('0')}) {
    Key(k, true);
    Key(k, false);
  }
  ASSERT_TRUE(PumpUntil([&] { return TextOf(horz) == L"50"; }, 10000));

  ShowPage(main, 3);
  HWND style = nullptr;
  for (HWND c : ChildrenOfClass(main, L"ComboBox")) {
    if (::IsWindowVisible(c) && ::SendMessageW(c, CB_GETCOUNT, 0, 0) == 4) style = c;
  }
  ASSERT_NE(style, nullptr) << "the style list with its four styles";
  Choose(style, 3);

  resident->ClearLines();
  ::PostMessageW(main, WM_COMMAND, MAKEWPARAM(kCmdPage, 0), 2);  // keep the queue order
  Key(VK_CONTROL, true);
  Key('S', true);
  Key('S', false);
  Key(VK_CONTROL, false);
  ASSERT_TRUE(cfg->WaitForLine("configurator: saved all"));
  EXPECT_TRUE(resident->WaitForLine("grid=50x5"));
  EXPECT_EQ(SettingDword(L"SnapGridW"), 50);
  EXPECT_EQ(SettingBinary(L"PosViewStyle"), std::vector<BYTE>{3});
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

TEST_F(ConfiguratorTest, UninstallFromThePageRemovesTheSettingsAndClosesWithoutSaving) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 7);
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  std::vector<std::wstring> texts;
  ASSERT_NO_FATAL_FAILURE(Uninstall(main, texts));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].rfind(L"設定値などを削除しました。", 0), 0u);
  cfg->WaitForExit();
  EXPECT_TRUE(cfg->Exited());
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane\\Orvandel")) << "closing did not save them back";
}

// The design page's colour buttons: a system colour's swatch shows the colour it stands for
// (not its raw value, which would be near black), as the preview shows it.
TEST_F(ConfiguratorTest, ColourButtonsShowSystemColoursAsTheColoursTheyStandFor) {
  const DWORD kSystem = 0x80000000u;
  const struct {
    const wchar_t* setting;
    DWORD stored;
    COLORREF shown;
  } colours[] = {
      {L"PosViewFontColor", kSystem | COLOR_HIGHLIGHT, ::GetSysColor(COLOR_HIGHLIGHT)},
      {L"GradationStartColor", kSystem | COLOR_WINDOW, ::GetSysColor(COLOR_WINDOW)},
      {L"GradationEndColor", RGB(255, 0, 0), RGB(255, 0, 0)},
  };
  for (const auto& c : colours) WriteSettingDword(c.setting, c.stored);
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ShowPage(main, 3);
  ::SetForegroundWindow(main);
  std::vector<HWND> buttons;  // in the page's order: font, gradient start, gradient end
  for (HWND b : ChildrenOfClass(main, L"Button")) {
    if (::IsWindowVisible(b) && (::GetWindowLongPtrW(b, GWL_STYLE) & BS_ICON)) buttons.push_back(b);
  }
  ASSERT_EQ(buttons.size(), 3u);
  HDC screen = ::GetDC(nullptr);
  for (size_t i = 0; i < 3; ++i) {
    // The 45x16 picture is centred on the button; its swatch's middle lies 4 pixels left
    // of the picture's.
    RECT r{};
    ::GetClientRect(buttons[i], &r);
    POINT swatch{(r.right - r.left) / 2 - 4, (r.bottom - r.top) / 2};
    ::ClientToScreen(buttons[i], &swatch);
    EXPECT_TRUE(Becomes([&] { return ::GetPixel(screen, swatch.x, swatch.y); }, colours[i].shown))
        << win::Cp932FromWide(colours[i].setting);
  }
  ::ReleaseDC(nullptr, screen);
  CloseCfg(*cfg);
}

// A shortcut that cannot be deleted (read-only) is named instead of the done message; the
// settings still go and the window still closes without saving them back.
TEST_F(ConfiguratorTest, UninstallNamesWhatItCouldNotDeleteAndStillClosesWithoutSaving) {
  wchar_t folder[MAX_PATH] = {};
  ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_STARTUP | CSIDL_FLAG_CREATE, nullptr,
                                           SHGFP_TYPE_CURRENT, folder)));
  const std::wstring link = std::wstring(folder) + L"\\ｵﾙﾊﾞﾝﾃﾞﾙ.lnk";
  HANDLE file = ::CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_READONLY, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
  struct Cleanup {
    std::wstring path;
    ~Cleanup() {
      ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      ::DeleteFileW(path.c_str());
    }
  } cleanup{link};
  ASSERT_FALSE(::DeleteFileW(link.c_str())) << "the shortcut must resist deletion here";

  WriteSettingDword(L"SnapGridW", 7);
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  std::vector<std::wstring> texts;
  ASSERT_NO_FATAL_FAILURE(Uninstall(main, texts));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].rfind(L"次のものを削除できませんでした。", 0), 0u);
  EXPECT_NE(texts[2].find(link), std::wstring::npos) << "names the shortcut left";
  EXPECT_EQ(texts[2].find(L"設定値などを削除しました"), std::wstring::npos);
  cfg->WaitForExit();
  EXPECT_TRUE(cfg->Exited());
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane\\Orvandel")) << "closing did not save them back";
  EXPECT_NE(::GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ConfiguratorTest, AboutCommandOpensANewVersionBoxEachTime) {
  WriteSettingString(L"Version", L"3.12");
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ShowPage(main, 3);
  HWND first = nullptr;
  for (int round = 0; round < 2; ++round) {
    ::PostMessageW(main, WM_COMMAND, MAKEWPARAM(kCmdAbout, 0), 0);
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
      box = ::FindWindowW(L"TFormAbout", nullptr);
      return box && ::IsWindowVisible(box);
    }, 10000));
    EXPECT_NE(box, first);
    EXPECT_FALSE(::IsWindowEnabled(main)) << "modal";
    bool version = false;
    for (HWND s : ChildrenOfClass(box, L"Static")) version = version || TextOf(s) == L"Version 3.12 ";
    EXPECT_TRUE(version);
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::Sleep(std::atoi(pause));
    ::SendMessageW(::FindWindowExW(box, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(box); }, 10000)) << "freed after closing";
    first = box;
  }
  ShowPage(main, 4);
  CloseCfg(*cfg);
}

}  // namespace
}  // namespace orv::test
