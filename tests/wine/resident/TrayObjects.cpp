// Measures whether the tray leaks: the resident's private bytes, working set and GDI/USER
// object counts after it has settled, after 500 openings of its owner-drawn tray menu
// (images and emblem) and after 500 pause toggles (each switches the tray icon's picture).
//
//   tools/wine/run.sh <build>/tests/TrayObjects.exe
#include <windows.h>
// After windows.h:
#include <psapi.h>

#include <cstdio>
#include <string>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"

namespace {

// Used for both loops and in the exit code, so all three figures below compare 500 rounds of each
// action.
constexpr int kRounds = 500;
constexpr POINT kIconPoint{1014, 758};  // the first tray icon of the Wine desktop

void SetSetting(const wchar_t* name, DWORD value) {
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0, nullptr, 0,
                    KEY_SET_VALUE, nullptr, &key, nullptr);
  ::RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  ::RegCloseKey(key);
}

// Walks the address space region by region from address zero and adds up the regions that are both
// committed and private.
SIZE_T CommittedPrivateBytes(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION info{};
  // The loop ends once VirtualQueryEx returns less than a full record, which happens past the last
  // region.
  for (char* address = nullptr;
       ::VirtualQueryEx(process, address, &info, sizeof info) == sizeof info;
       address = static_cast<char*>(info.BaseAddress) + info.RegionSize) {
    if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
    // A zero-sized region would leave the address where it is and loop forever.
    if (info.RegionSize == 0) break;
  }
  return total;
}

void Report(const char* when, HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(process, &counters, sizeof counters);
  // For example, 2097152 bytes prints as 2048.0 KiB.
  std::printf("%-22s private %8.1f KiB  working set %8.1f KiB  GDI %4lu  USER %4lu\n", when,
              CommittedPrivateBytes(process) / 1024.0, counters.WorkingSetSize / 1024.0,
              ::GetGuiResources(process, GR_GDIOBJECTS), ::GetGuiResources(process, GR_USEROBJECTS));
}

bool MenuVisible() {
  // "#32768" is the class of the system's popup menu windows.
  HWND menu = ::FindWindowW(L"#32768", nullptr);
  return menu && ::IsWindowVisible(menu);
}

}  // namespace

int main() {
  SetSetting(L"ShowMenuIcon", 1);
  SetSetting(L"ShowMenuEmblem", 1);
  SetSetting(L"ShowTrayIcon", 1);
  const std::wstring program = orv::test::ShippedFile(L"Orvan.exe");
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &pi)) {
    // Exit code 2 means the run never got started, unlike 1, which means some menus failed to
    // open.
    return 2;
  }
  HWND tray = nullptr, resident = nullptr;
  orv::test::PumpUntil([&] {
    resident = ::FindWindowW(L"TFormOrvanMain", L"Orvandel V3");
    tray = ::FindWindowW(L"Shell_TrayWnd", nullptr);
    return resident && tray;
  }, 10000);
  if (!resident || !tray) return 2;
  // Wait three seconds so the baseline is taken once start-up has settled.
  orv::test::PumpFor(3000);
  Report("settled", pi.hProcess);

  orv::test::MouseMoveTo(kIconPoint);
  int opened = 0;
  for (int i = 0; i < kRounds; ++i) {
    ::PostMessageW(tray, WM_RBUTTONUP, 0, MAKELPARAM(kIconPoint.x, kIconPoint.y - 748));
    // Only openings seen within 3 s are counted, and Escape is sent either way.
    if (orv::test::PumpUntil(MenuVisible, 3000)) ++opened;
    orv::test::Key(VK_ESCAPE, true);
    orv::test::Key(VK_ESCAPE, false);
    // Wait for the menu to close, so the next round does not find the old menu still visible.
    orv::test::PumpUntil([] { return !MenuVisible(); }, 3000);
  }
  std::printf("menu opened %d of %d times\n", opened, kRounds);
  Report("after 500 menus", pi.hProcess);

  for (int i = 0; i < kRounds; ++i) {
    ::SendMessageTimeoutW(resident, WM_COMMAND, MAKEWPARAM(32770, 0), 1, SMTO_ABORTIFHUNG, 2000, nullptr);
    ::SendMessageTimeoutW(resident, WM_COMMAND, MAKEWPARAM(32770, 0), 0, SMTO_ABORTIFHUNG, 2000, nullptr);
  }
  orv::test::PumpFor(500);
  Report("after 500 pause toggles", pi.hProcess);

  ::PostMessageW(resident, WM_CLOSE, 0, 0);
  // Give the resident 5 s to exit after WM_CLOSE before forcing it to end.
  if (::WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  // Only the menu count decides the exit code; the memory and object figures are printed but not
  // checked.
  return opened == kRounds ? 0 : 1;
}
