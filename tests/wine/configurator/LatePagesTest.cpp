// Pages made when they are first needed: what the settings program writes does not depend
// on which pages were opened, and a page opened late shows what was read at the start.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"

namespace orv::test {
namespace {

constexpr unsigned kCmdPage = 32771;

// Every key and value below HKEY_CURRENT_USER\path as text, keys and values sorted by name:
// two exports are equal when the registry holds the same bytes.
void ExportKey(HKEY parent, const std::wstring& path, std::wstring& out) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  out += L"[" + path + L"]\n";
  std::vector<std::wstring> values, keys;
  wchar_t name[512];
  for (DWORD i = 0;; ++i) {
    DWORD length = 512;
    if (::RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    values.emplace_back(name, length);
  }
  for (DWORD i = 0;; ++i) {
    DWORD length = 512;
    if (::RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    keys.emplace_back(name, length);
  }
  std::sort(values.begin(), values.end());
  std::sort(keys.begin(), keys.end());
  for (const std::wstring& value : values) {
    DWORD type = 0, size = 0;
    ::RegQueryValueExW(key, value.c_str(), nullptr, &type, nullptr, &size);
    std::vector<BYTE> data(size);
    ::RegQueryValueExW(key, value.c_str(), nullptr, &type, data.data(), &size);
    wchar_t head[32];
    std::swprintf(head, 32, L"=%lu:", type);
    out += L"\"" + value + L"\"" + head;
    for (BYTE b : data) {
      wchar_t hex[4];
      std::swprintf(hex, 4, L"%02x", b);
      out += hex;
    }
    out += L"\n";
  }
  ::RegCloseKey(key);
  for (const std::wstring& sub : keys) ExportKey(parent, path + L"\\" + sub, out);
}

// What the program writes: its settings and its sound events.
std::wstring Export() {
  std::wstring out;
  ExportKey(HKEY_CURRENT_USER, L"Software\\Quorvane", out);
  ExportKey(HKEY_CURRENT_USER, L"AppEvents", out);
  return out;
}

// Stored values of every page, some of which the pages show differently from how they
// are stored (and then save as shown).
void WriteStoredValues() {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 23);
  WriteSettingDword(L"GradationSmooth", 300);  // the design page shows and saves 255
  WriteSettingDword(L"DefaultMenu", 42);       // no tray command: the page shows its first
  WriteSettingString(L"PosViewFontName", L"Tahoma");
  WriteSettingDword(L"PosViewFontSize", 17);
  WriteSettingDword(L"QuickSave", 1);
}

void ShowPage(HWND main, int page) {
  ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(kCmdPage, 0), page);
  // ORV_SHOT_PAUSE_MS=n leaves each page on the screen for a screenshot.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::Sleep(std::atoi(pause));
}

HWND VisibleWithText(HWND main, const wchar_t* className, const std::wstring& text) {
  for (HWND w : ChildrenOfClass(main, className)) {
    if (::IsWindowVisible(w) && TextOf(w) == text) return w;
  }
  return nullptr;
}

std::wstring ComboSelection(HWND combo) {
  LRESULT index = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (index < 0) return {};
  wchar_t text[256] = L"";
  if (::SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) >= 256) return {};
  ::SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}

void ResetRegistry() {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"AppEvents\\Schemes\\Apps\\Orvan");
}

TEST_F(ConfiguratorTest, OkAtOnceWritesWhatOkAfterOpeningEveryPageWrites) {
  WriteStoredValues();
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ClickPanelButton(main, L"OK");
  ASSERT_EQ(cfg->WaitForExit(), 0u);
  const std::wstring atOnce = Export();
  EXPECT_EQ(SettingDword(L"SnapGridW"), 23);
  EXPECT_EQ(SettingDword(L"GradationSmooth"), 255) << "the design page gave its value unopened";

  ResetRegistry();
  WriteStoredValues();
  main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  for (int page : {0, 2, 3, 4, 1}) ShowPage(main, page);  // back to the page it opened on
  ClickPanelButton(main, L"OK");
  ASSERT_EQ(cfg->WaitForExit(), 0u);
  const std::wstring everyPage = Export();
  EXPECT_EQ(atOnce, everyPage);
}

TEST_F(ConfiguratorTest, APageOpenedLateShowsTheStoredValuesAndTheFontList) {
  WriteStoredValues();
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(cfg->WaitForLine("configurator: viewer refresh"));

  ShowPage(main, 3);
  HWND fontList = nullptr;
  for (HWND combo : ChildrenOfClass(main, L"ComboBox")) {
    if (::IsWindowVisible(combo) && ComboSelection(combo) == L"Tahoma") fontList = combo;
  }
  ASSERT_NE(fontList, nullptr) << "the stored font is selected in the font list";
  EXPECT_GT(::SendMessageW(fontList, CB_GETCOUNT, 0, 0), 1) << "the installed fonts are listed";
  EXPECT_NE(VisibleWithText(main, L"Edit", L"17"), nullptr) << "the stored font size";
  EXPECT_NE(VisibleWithText(main, L"Edit", L"255"), nullptr) << "the smoothness, as shown at the start";

  EXPECT_EQ(::WindowFromPoint(CentreOf(fontList)), fontList) << "laid out where it can be seen";

  ShowPage(main, 2);
  HWND grid = VisibleWithText(main, L"Edit", L"23");
  ASSERT_NE(grid, nullptr) << "the stored grid width";
  EXPECT_EQ(::WindowFromPoint(CentreOf(grid)), grid) << "not hidden by a group box squeezed to nothing";

  ShowPage(main, 4);
  HWND quickSave = nullptr;
  for (HWND b : ChildrenOfClass(main, L"Button")) {
    if (::IsWindowVisible(b) && TextOf(b).rfind(L"ウィンドウ情報登録で", 0) == 0) quickSave = b;
  }
  ASSERT_NE(quickSave, nullptr);
  EXPECT_EQ(::WindowFromPoint(CentreOf(quickSave)), quickSave);
  EXPECT_EQ(::SendMessageW(quickSave, BM_GETCHECK, 0, 0), BST_CHECKED);
  CloseCfg(*cfg);
}

}  // namespace
}  // namespace orv::test
