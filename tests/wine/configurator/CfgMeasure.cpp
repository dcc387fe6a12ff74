// Measures the configurator under Wine: start-up to idle against an empty registry and
// with 1,000 entries in 32 groups, Apply with those entries (the write and the resident's
// reload, which Apply waits for), and the configurator's memory. Prints one line per
// figure (medians of several runs); exit code 2 when something could not be measured.
//
//   tools/wine/run.sh <build>/tests/CfgMeasure.exe [runs]
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/resident/ResidentProcess.h"
#include "win/registry/UserRegistry.h"

namespace {

using orv::test::PumpUntil;
using orv::test::ResidentProcess;
using orv::test::ShippedFile;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void ClearSettings() { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane"); }

// 32 groups (8 top-level ones with 3 sub-groups each), 1,000 entries spread over them.
bool WriteThousandEntries() {
  orv::settings::TEstablishCfgCtrl model(&orv::win::OpenUserRegistry);
  model.LoadAll();
  std::vector<orv::settings::TEstablishGroupInfo*> groups;
  auto& root = model.GroupCtrl().Root();
  for (int top = 0; top < 8; ++top) {
    auto* g = root.AddGroup(top == 0 ? "(Default)" : "Group " + std::to_string(top), 0);
    groups.push_back(g);
    for (int sub = 0; sub < 3; ++sub) groups.push_back(g->AddGroup("Sub " + std::to_string(sub), 1));
  }
  for (int i = 0; i < 1000; ++i) {
    auto* entry = groups[static_cast<size_t>(i) % groups.size()]->AddEntry(
        "Window caption " + std::to_string(i), "Class" + std::to_string(i % 50));
    entry->EntryParts = 0x06;
    entry->Memo = "memo " + std::to_string(i);
  }
  return !model.SaveAll().failed;
}

HWND CfgMain() { return ::FindWindowW(L"TFormOrvanCfgMain", nullptr); }

// From the start of the process to its window answering a message after creation.
bool StartToIdle(double& ms, ResidentProcess*& out) {
  Clock::time_point begin = Clock::now();
  out = new ResidentProcess(ShippedFile(L"OrvanCfg.exe"), L"");
  if (!out->WaitForLine("configurator: started", 30000)) return false;
  HWND main = CfgMain();
  DWORD_PTR answer = 0;
  if (!main || !::SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer)) return false;
  ms = Ms(Clock::now() - begin);
  return true;
}

void Close(ResidentProcess* cfg, bool save) {
  if (HWND main = CfgMain()) {
    if (save) {
      ::PostMessageW(main, WM_CLOSE, 0, 0);
    } else {
      cfg->Terminate();
    }
  }
  cfg->WaitForExit(20000);
  delete cfg;
}

SIZE_T WorkingSetOf(HWND wnd) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(wnd, &pid);
  HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) return 0;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(process, &counters, sizeof counters);
  ::CloseHandle(process);
  return counters.WorkingSetSize;
}

}  // namespace

// A named CALLBACK: a lambda would have the default calling convention, which is not the
// 32-bit edition's stdcall.
BOOL CALLBACK FindApplyButton(HWND w, LPARAM p) {
  wchar_t text[16] = {};
  DWORD_PTR n = 0;
  ::SendMessageTimeoutW(w, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 2000, &n);
  if (std::wstring(text) == L"適用") *reinterpret_cast<HWND*>(p) = w;
  return TRUE;
}

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> empty, full, withResident, apply;
  SIZE_T memoryEmpty = 0, memoryFull = 0;

  for (int i = 0; i < runs; ++i) {
    ClearSettings();
    double ms = 0;
    ResidentProcess* cfg = nullptr;
    if (!StartToIdle(ms, cfg)) return 2;
    empty.push_back(ms);
    memoryEmpty = WorkingSetOf(CfgMain());
    Close(cfg, false);
  }
  ClearSettings();
  if (!WriteThousandEntries()) return 2;
  std::vector<double> load;
  for (int i = 0; i < runs; ++i) {
    orv::settings::TEstablishCfgCtrl model(&orv::win::OpenUserRegistry);
    Clock::time_point begin = Clock::now();
    model.LoadAll();
    load.push_back(Ms(Clock::now() - begin));
  }
  // Without the resident: its hooks see the configurator's windows too.
  for (int i = 0; i < runs; ++i) {
    double ms = 0;
    ResidentProcess* cfg = nullptr;
    if (!StartToIdle(ms, cfg)) return 2;
    full.push_back(ms);
    memoryFull = WorkingSetOf(CfgMain());
    Close(cfg, false);
  }
  ResidentProcess resident(ShippedFile(L"Orvan.exe"), L"");
  if (!resident.WaitForLine("start hooks=", 20000)) return 2;
  for (int i = 0; i < runs; ++i) {
    double ms = 0;
    ResidentProcess* cfg = nullptr;
    if (!StartToIdle(ms, cfg)) return 2;
    withResident.push_back(ms);
    // Apply: Ctrl+S's item through the 適用 panel button; done when the reload returned.
    HWND button = nullptr;
    ::EnumChildWindows(CfgMain(), FindApplyButton, reinterpret_cast<LPARAM>(&button));
    if (!button) return 2;
    cfg->ClearLines();
    Clock::time_point begin = Clock::now();
    ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    if (!cfg->WaitForLine("sent reload all", 60000)) return 2;
    apply.push_back(Ms(Clock::now() - begin));
    Close(cfg, false);
  }
  if (HWND r = ::FindWindowW(L"TFormOrvanMain", L"Orvandel V3")) ::PostMessageW(r, WM_CLOSE, 0, 0);
  resident.WaitForExit(20000);
  ClearSettings();

  std::printf("start-up to idle, empty registry:        %8.0f ms (median of %d)\n", Median(empty), runs);
  std::printf("start-up to idle, 1,000 entries/32 groups: %6.0f ms\n", Median(full));
  std::printf("  of which reading the settings (LoadAll): %6.0f ms\n", Median(load));
  std::printf("  the same with the resident running:      %6.0f ms\n", Median(withResident));
  std::printf("Apply with 1,000 entries (write + reload): %6.0f ms\n", Median(apply));
  std::printf("working set, empty registry:             %8.1f MB\n", memoryEmpty / 1048576.0);
  std::printf("working set, 1,000 entries:              %8.1f MB\n", memoryFull / 1048576.0);
  return 0;
}
