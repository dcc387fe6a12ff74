/*
 * Helpers for end-to-end tests of the settings program: they find its top-level windows and child
 * controls from outside its process, read control texts and values under HKEY_CURRENT_USER, and
 * post clicks to the status bar's panel buttons. ConfiguratorTest deletes the program's registry
 * keys before each test and fails it if a configurator or resident window from an earlier test is
 * still open. TearDown posts WM_CLOSE to both and pumps messages for up to 10 seconds until they
 * are gone. StartAndWait launches OrvanCfg.exe, waits for its "configurator: started" trace line,
 * then pumps until the main window is visible.
 */
#include "tests/wine/configurator/ConfiguratorFixture.h"

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"

namespace orv::test {

HWND FindCfgApplication() { return ::FindWindowW(L"TApplication", kCfgTitle); }

HWND FindCfgMain() { return ::FindWindowW(kCfgMainClass, nullptr); }

std::vector<HWND> AllCfgMains() {
  std::vector<HWND> found;
  // Passing the previous hit as the child-after window resumes the search past it, so each main
  // window is found once and the loop ends when FindWindowExW returns null.
  for (HWND w = nullptr; (w = ::FindWindowExW(nullptr, w, kCfgMainClass, nullptr)) != nullptr;) {
    found.push_back(w);
  }
  return found;
}

namespace {

struct ClassSearch {
  const wchar_t* cls;
  std::vector<HWND> found;
};

// A named CALLBACK: a lambda would have the default calling convention, which is not the
// 32-bit edition's stdcall.
BOOL CALLBACK CollectOfClass(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<ClassSearch*>(p);
  wchar_t cls[64] = {};
  ::GetClassNameW(w, cls, 64);
  // Class names longer than 63 characters are cut off by the 64-slot buffer; the match ignores
  // case.
  if (lstrcmpiW(cls, s->cls) == 0) s->found.push_back(w);
  // Returning TRUE keeps the enumeration going, so every matching descendant is collected, not
  // just the first.
  return TRUE;
}

}  // namespace

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className) {
  ClassSearch search{className, {}};
  ::EnumChildWindows(parent, CollectOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring TextOf(HWND wnd) {
  // WM_GETTEXT itself: GetWindowText would give another process's edit box's creation
  // caption, not its text.
  DWORD_PTR length = 0;
  ::SendMessageTimeoutW(wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length);
  // The extra slot holds the terminator WM_GETTEXT writes: for "17", length 2 gives a 3-slot
  // buffer, copied is 2 and the result is "17". If either call times out, copied stays 0 and the
  // text is empty.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(wnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_NORMAL, 5000, &copied);
  text.resize(copied);
  return text;
}

RECT WindowRect(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r;
}

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  ::RegCloseKey(key);
  return true;
}

long long SettingDword(const wchar_t* name) {
  DWORD value = 0, size = sizeof value, type = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", name,
                     RRF_RT_ANY, &type, &value, &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    // -1 cannot collide with a stored value, since long long holds every DWORD from 0 to
    // 4294967295.
    return -1;
  }
  return value;
}

std::vector<BYTE> SettingBinary(const wchar_t* name) {
  // A value larger than 64 bytes makes RegGetValueW fail, so it comes back empty like a missing
  // one.
  std::vector<BYTE> bytes(64);
  DWORD size = static_cast<DWORD>(bytes.size()), type = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", name,
                     RRF_RT_ANY, &type, bytes.data(), &size) != ERROR_SUCCESS ||
      type != REG_BINARY) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

POINT CentreOf(HWND wnd) {
  RECT r = WindowRect(wnd);
  // Integer midpoint in screen coordinates: left 10 and right 21 give 15.
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickPanelButton(HWND main, const wchar_t* caption) {
  // at(0) throws when the window has no status bar.
  HWND bar = ChildrenOfClass(main, L"msctls_statusbar32").at(0);
  HWND button = ::FindWindowExW(bar, nullptr, L"TPanel", caption);
  ASSERT_NE(button, nullptr) << "no panel button";
  ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

void ConfiguratorTest::SetUp() {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"AppEvents\\Schemes\\Apps\\Orvan");
  ASSERT_EQ(FindCfgApplication(), nullptr) << "a configurator of an earlier test still runs";
  ASSERT_EQ(FindResidentWindow(), nullptr) << "a resident of an earlier test still runs";
}

void ConfiguratorTest::TearDown() {
  for (HWND wnd : {FindCfgApplication(), FindResidentWindow()}) {
    if (wnd) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  }
  PumpUntil([] { return !FindCfgApplication() && !FindResidentWindow(); }, 10000);
}

std::unique_ptr<ResidentProcess> ConfiguratorTest::StartCfg(const std::wstring& arguments) {
  auto cfg = std::make_unique<ResidentProcess>(ShippedFile(L"OrvanCfg.exe"), arguments);
  EXPECT_TRUE(cfg->started());
  return cfg;
}

HWND ConfiguratorTest::StartAndWait(std::unique_ptr<ResidentProcess>& cfg,
                                    const std::wstring& arguments) {
  cfg = StartCfg(arguments);
  // On a timeout cfg still owns the started process.
  if (!cfg->WaitForLine("configurator: started", kProcessStartMs)) return nullptr;
  HWND main = nullptr;
  // If the 10-second wait runs out, main may be null or a found window that is still hidden.
  PumpUntil([&] { return (main = FindCfgMain()) != nullptr && ::IsWindowVisible(main); }, 10000);
  return main;
}

void ConfiguratorTest::CloseCfg(ResidentProcess& cfg) {
  if (HWND main = FindCfgMain()) ::PostMessageW(main, WM_CLOSE, 0, 0);
  // The program must exit with code 0.
  EXPECT_EQ(cfg.WaitForExit(), 0u);
}

std::unique_ptr<ResidentProcess> ConfiguratorTest::StartResident() {
  auto resident = std::make_unique<ResidentProcess>(ShippedFile(L"Orvan.exe"), L"");
  EXPECT_TRUE(resident->WaitForLine("start hooks="));
  return resident;
}

void ConfiguratorTest::CloseResidentProcess(ResidentProcess& resident) {
  if (HWND wnd = FindResidentWindow()) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(resident.WaitForExit(), 0u);
}

}  // namespace orv::test
