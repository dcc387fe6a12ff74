// Measures the resident's memory against a minimal Win32 window program under the same
// system: each is started, given time to settle, and read with GetProcessMemoryInfo.
// Prints private bytes and working set of both and their ratios; the exit code is 1 when
// the resident needs more than 1.5 times the minimal program's private bytes or working
// set, 2 when a program could not be measured.
//
//   tools/wine/run.sh <build>/tests/ResidentMemory.exe
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <cstdio>
#include <string>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"

namespace {

constexpr double kAllowedRatio = 1.5;
constexpr DWORD kSettleMs = 3000;

struct Figures {
  SIZE_T privateBytes = 0;
  SIZE_T workingSet = 0;
};

// Committed private memory, summed over the process's address space. Wine leaves the
// PrivateUsage counter at zero, so the regions are counted here.
SIZE_T CommittedPrivateBytes(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION info{};
  for (char* address = nullptr;
       ::VirtualQueryEx(process, address, &info, sizeof info) == sizeof info;
       address = static_cast<char*>(info.BaseAddress) + info.RegionSize) {
    if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
    if (info.RegionSize == 0) break;
  }
  return total;
}

// Starts the program, waits until its window `windowClass` exists and kSettleMs more,
// measures, and ends it with WM_CLOSE (or by force).
bool Measure(const std::wstring& program, const wchar_t* windowClass, Figures& figures) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &pi)) {
    std::fwprintf(stderr, L"cannot start %ls (%lu)\n", program.c_str(), ::GetLastError());
    return false;
  }
  HWND wnd = nullptr;
  orv::test::PumpUntil([&] { return (wnd = ::FindWindowW(windowClass, nullptr)) != nullptr; },
                       10000);
  orv::test::PumpFor(kSettleMs);
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  bool ok = wnd && ::GetProcessMemoryInfo(pi.hProcess,
                                          reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                          sizeof counters);
  figures.privateBytes =
      counters.PrivateUsage ? counters.PrivateUsage : CommittedPrivateBytes(pi.hProcess);
  figures.workingSet = counters.WorkingSetSize;
  if (wnd) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return ok;
}

void Print(const char* name, const Figures& f) {
  std::printf("%-8s private %8.1f KiB  working set %8.1f KiB\n", name, f.privateBytes / 1024.0,
              f.workingSet / 1024.0);
}

}  // namespace

int main() {
  Figures minimal, resident;
  // The minimal program first, while no hooks of the resident are loaded into it.
  if (!Measure(orv::test::ProgramFolder() + L"MinimalWindow.exe", L"OrvMinimalWindow", minimal))
    return 2;
  if (!Measure(orv::test::ShippedFile(L"Orvan.exe"), L"TFormOrvanMain", resident)) return 2;
  Print("minimal", minimal);
  Print("resident", resident);
  double privateRatio = static_cast<double>(resident.privateBytes) / minimal.privateBytes;
  double workingSetRatio = static_cast<double>(resident.workingSet) / minimal.workingSet;
  std::printf("ratio    private %.2f  working set %.2f  (allowed %.2f)\n", privateRatio,
              workingSetRatio, kAllowedRatio);
  return privateRatio <= kAllowedRatio && workingSetRatio <= kAllowedRatio ? 0 : 1;
}
