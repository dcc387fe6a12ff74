// How long a program takes to come up as the user sees it: from CreateProcess until a
// visible top-level window of the new process exists and answers WM_NULL. Starts the
// settings program, Wine's regedit.exe and notepad.exe in turn, round after round (so that
// the machine's load falls on all three alike), and prints each start and then the medians
// and the settings program's ratios to the other two. Each program is ended by
// TerminateProcess once measured, so that nothing is saved and every start is alike.
// Exit code 2 when a start could not be measured.
//
//   tools/wine/run.sh <build>/tests/StartupProbe.exe [rounds [program.exe ...]]
//
// Further programs (named relative to the shipped programs' folder, for example an older
// build of the settings program copied there) are started in each round too, after the
// three, and compared with regedit.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/wine/common/ProgramFolder.h"
#include "win/reflect/WindowCalls.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kBoundMs = 30000;  // a start that takes longer counts as failed
constexpr DWORD kPollMs = 2;

struct Program {
  const char* name;
  std::wstring path;
  std::vector<double> ms;
};

struct Search {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK FindVisibleTopLevel(HWND wnd, LPARAM p) {
  auto* search = reinterpret_cast<Search*>(p);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(wnd, &pid);
  if (pid == search->pid && ::IsWindowVisible(wnd)) {
    search->found = wnd;
    return FALSE;
  }
  return TRUE;
}

std::wstring SystemProgram(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  ::GetWindowsDirectoryW(folder, MAX_PATH);
  return std::wstring(folder) + L"\\" + name;
}

// Milliseconds from CreateProcess to the first answer of a visible top-level window; a
// negative value when none came within the bound.
double StartToAnswer(const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring line = L"\"" + path + L"\"";
  const Clock::time_point begin = Clock::now();
  if (!::CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return -1;
  }
  double ms = -1;
  for (;;) {
    const DWORD spent = static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count());
    if (spent >= kBoundMs) break;
    Search search{process.dwProcessId, nullptr};
    ::EnumWindows(&FindVisibleTopLevel, reinterpret_cast<LPARAM>(&search));
    LRESULT answer = 0;
    if (search.found &&
        orv::win::SendBounded(search.found, WM_NULL, 0, 0, kBoundMs - spent, &answer)) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
      break;
    }
    if (::WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0) break;  // ended
  }
  ::TerminateProcess(process.hProcess, 0);
  ::WaitForSingleObject(process.hProcess, kBoundMs);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::vector<Program> programs = {
      {"OrvanCfg", orv::test::ShippedFile(L"OrvanCfg.exe"), {}},
      {"regedit", SystemProgram(L"regedit.exe"), {}},
      {"notepad", SystemProgram(L"notepad.exe"), {}},
  };
  for (int i = 2; i < argc; ++i) {
    std::wstring name(argv[i], argv[i] + std::strlen(argv[i]));
    programs.push_back({argv[i], orv::test::ShippedFile(name), {}});
  }
  // One start of each first, not counted: the first start of a program reads its files
  // from disk.
  for (Program& p : programs) StartToAnswer(p.path);
  for (int round = 0; round < rounds; ++round) {
    std::printf("round %d:", round + 1);
    for (Program& p : programs) {
      const double ms = StartToAnswer(p.path);
      if (ms < 0) {
        std::printf("\n%s: no answering window within %lu ms\n", p.name, kBoundMs);
        return 2;
      }
      p.ms.push_back(ms);
      std::printf(" %s %.0f ms", p.name, ms);
    }
    std::printf("\n");
  }
  const double cfg = Median(programs[0].ms);
  for (const Program& p : programs) {
    std::printf("start to answering window, %-8s %6.0f ms (median of %d)\n", p.name,
                Median(p.ms), rounds);
  }
  std::printf("OrvanCfg / regedit: %.2f   OrvanCfg / notepad: %.2f\n", cfg / Median(programs[1].ms),
              cfg / Median(programs[2].ms));
  for (size_t i = 3; i < programs.size(); ++i) {
    std::printf("%s / regedit: %.2f\n", programs[i].name,
                Median(programs[i].ms) / Median(programs[1].ms));
  }
  return 0;
}
