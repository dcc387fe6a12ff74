// Measures the two costs the user feels while dragging (run by hand, see tools/measure.sh):
//
// 1. Per drag step: the time from a WM_HOOK_MOVING being posted to the resident until the
//    position display has painted its new text, over 200 steps of one drag (median and
//    95th percentile), and the band fills of the gradient during the drag after its first
//    paint. The resident runs under this program as its debugger and its trace line written
//    after the paint marks the end; the same trace round trip alone is measured as a
//    baseline (a hook event that only writes its line).
// 2. Snap-all over 200 windows of another program: the resident's snap-all command against
//    200 bare GetWindowRect + SetWindowPos calls on the same windows, in the same run,
//    alternating over five rounds (medians). The resident runs without trace here.
//
//   tools/wine/run.sh <build>/tests/DragMeasure.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hooklib/HookMessages.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/ResidentProcess.h"

namespace {

using namespace orv::test;

constexpr int kSteps = 200;
constexpr int kWindows = 200;
constexpr int kRounds = 5;

double Ms(long long ticks) {
  LARGE_INTEGER f{};
  ::QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(ticks) / static_cast<double>(f.QuadPart);
}

long long Now() {
  LARGE_INTEGER t{};
  ::QueryPerformanceCounter(&t);
  return t.QuadPart;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[i];
}

WPARAM Reported(HWND wnd) { return reinterpret_cast<UINT_PTR>(wnd) & 0xFFFF; }

unsigned long FillsOf(const std::string& line) {
  size_t at = line.find(" fills=");
  return at == std::string::npos ? 0 : std::stoul(line.substr(at + 7));
}

// Posts `post` and waits for the trace line `marker`; the time between, or -1.
double PostAndWait(ResidentProcess& resident, HWND display, UINT message, WPARAM wParam,
                   LPARAM lParam, const std::string& marker) {
  const long long start = Now();
  ::PostMessageW(display, message, wParam, lParam);
  if (!PumpUntil([&] { return resident.LineTime(marker) != 0; }, 5000)) return -1;
  return Ms(resident.LineTime(marker) - start);
}

bool MeasureDragSteps(WindowHostProcess& host) {
  HWND target = host.CreateWindowCommand(L"top 203 152 301 201 Measured");
  ResidentProcess resident(ShippedFile(L"Orvan.exe"), L"");
  if (!target || !resident.WaitForLine("checkversion")) return false;
  HWND display = FindResidentWindow();
  PumpFor(500);

  std::vector<double> baseline;
  for (int i = 1; i <= kSteps; ++i) {
    char marker[40];
    std::snprintf(marker, sizeof marker, "hook created h=0x%04X", 0x100 + i);
    baseline.push_back(
        PostAndWait(resident, display, orv::hook::WM_HOOK_CREATED, 0x100 + i, 0, marker));
  }

  // The drag opens as the hook opens it: sent, the moving program waiting.
  ::SendMessageW(display, orv::hook::WM_HOOK_ENTERSIZEMOVE, Reported(target), 0);
  std::vector<double> steps;
  unsigned long firstFills = 0, lastFills = 0;
  for (int i = 0; i < kSteps; ++i) {
    const int x = 210 + i, y = 160 + (i % 7);
    const std::string marker =
        "posview text=\"(" + std::to_string(x) + "," + std::to_string(y) + ")";
    const double ms = PostAndWait(resident, display, orv::hook::WM_HOOK_MOVING, Reported(target),
                                  static_cast<LPARAM>(orv::hook::PositionParam(x, y)), marker);
    if (ms < 0) {
      std::printf("step %d: no display line\n", i);
      return false;
    }
    steps.push_back(ms);
    const auto lines = resident.LinesWith(marker);
    const unsigned long fills = lines.empty() ? 0 : FillsOf(lines.back());
    if (i == 0) firstFills = fills;
    lastFills = fills;
  }
  ::PostMessageW(display, orv::hook::WM_HOOK_EXITSIZEMOVE, Reported(target), 0);
  resident.WaitForLine("drag end");

  std::printf("drag step, post to painted display: median %.3f ms, 95th percentile %.3f ms "
              "(%d steps)\n",
              Percentile(steps, 0.5), Percentile(steps, 0.95), kSteps);
  std::printf("trace round trip alone (a hook event that only writes its line): median %.3f ms, "
              "95th percentile %.3f ms\n",
              Percentile(baseline, 0.5), Percentile(baseline, 0.95));
  std::printf("band fills during the drag after the first paint: %lu\n", lastFills - firstFills);
  ::PostMessageW(display, WM_CLOSE, 0, 0);
  resident.WaitForExit(10000);
  return true;
}

void MoveAllOffGrid(WindowHostProcess& host, const std::vector<HWND>& windows, int round) {
  for (size_t i = 0; i < windows.size(); ++i) {
    const int x = 11 + static_cast<int>(i % 20) * 41 + round, y = 13 + static_cast<int>(i / 20) * 61;
    host.Command(L"move " + HandleArg(windows[i]) + L" " + std::to_wstring(x) + L" " +
                 std::to_wstring(y) + L" 103 59");
  }
  host.PingPosted(10000);
}

double BareSnap(const std::vector<HWND>& windows) {
  const long long start = Now();
  for (HWND w : windows) {
    RECT r{};
    ::GetWindowRect(w, &r);
    // The same calls the resident makes for another program's window.
    ::SetWindowPos(w, nullptr, (r.left + 2) / 5 * 5, (r.top + 2) / 5 * 5, (r.right - r.left + 2) / 5 * 5,
                   (r.bottom - r.top + 2) / 5 * 5, SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
  }
  return Ms(Now() - start);
}

bool MeasureSnapAll(WindowHostProcess& host) {
  std::vector<HWND> windows;
  for (int i = 0; i < kWindows; ++i) {
    HWND w = host.CreateWindowCommand(L"top 11 13 103 59 W" + std::to_wstring(i));
    if (!w) return false;
    windows.push_back(w);
  }
  // Without a debugger: no trace, as a user runs it.
  const std::wstring program = ShippedFile(L"Orvan.exe");
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &pi)) {
    return false;
  }
  HWND display = nullptr;
  PumpUntil([&] { return (display = FindResidentWindow()) != nullptr; }, 10000);
  PumpFor(1500);
  std::vector<double> resident, bare;
  for (int round = 0; round < kRounds && display; ++round) {
    MoveAllOffGrid(host, windows, round);
    long long start = Now();
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(display, WM_COMMAND, MAKEWPARAM(32771, 0), 0x00FF00FF, SMTO_NORMAL,
                          30000, &answer);
    resident.push_back(Ms(Now() - start));
    host.PingPosted(10000);
    MoveAllOffGrid(host, windows, round);
    bare.push_back(BareSnap(windows));
    host.PingPosted(10000);
  }
  if (display) ::PostMessageW(display, WM_CLOSE, 0, 0);
  ::WaitForSingleObject(pi.hProcess, 10000);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  if (resident.empty()) return false;
  const double r = Percentile(resident, 0.5), b = Percentile(bare, 0.5);
  std::printf("snap-all over %d windows: resident %.2f ms, bare GetWindowRect + SetWindowPos "
              "%.2f ms, ratio %.2f (medians of %d rounds)\n",
              kWindows, r, b, r / b, kRounds);
  return true;
}

}  // namespace

int main() {
  WindowHostProcess host;
  if (!host.ok()) return 2;
  const bool ok = MeasureDragSteps(host) && MeasureSnapAll(host);
  host.Close();
  return ok ? 0 : 2;
}
