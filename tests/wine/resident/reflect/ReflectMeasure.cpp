// Measures, under Wine, what applying entries and following cost:
//   1. automatic application: from ShowWindow of a registered window (in another program)
//      to its rectangle being the registered one, median of 50;
//   2. the resident's work per hook event for a window with no entry while 1,000 entries
//      are registered (wall time and the resident's CPU time per event);
//   3. a follow run over a group of 30 open windows: its time inside the resident, as the
//      resident's trace reports it (move run from a real drag, and an activation run);
//   4. reflect-all over 200 registered windows of another program, with position and size,
//      and with frame attributes as well: from the command to its answer (the resident's
//      run), and to the last window having its registered rectangle (best of 5 each);
//   5. how long the resident's posted queue stands still while another program stalls 8 s
//      inside a style change that the resident makes: a marker window's show event is
//      posted again and again, and each time the time until the marker is placed is taken.
//
// "ReflectMeasure.exe reflectall" runs 4 and 5 only; "attributes" the second half of 4;
// "stall" 5 alone.
// Prints the figures; the exit code is 2 when something could not be measured.
//
//   tools/wine/run.sh <build>/tests/ReflectMeasure.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/ResidentProcess.h"
#include "win/registry/UserRegistry.h"

namespace {

using orv::settings::TEstablishCfgCtrl;
using orv::settings::TEstablishGroupInfo;
using namespace orv::test;

constexpr char kHostClass[] = "OrvHostWindow";
constexpr RECT kRegistered{50, 60, 450, 360};
constexpr UINT kCmdReflectAll = 32772;
constexpr UINT kHookShowWindow = 0x405;

double Now() {
  LARGE_INTEGER c, f;
  ::QueryPerformanceCounter(&c);
  ::QueryPerformanceFrequency(&f);
  return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

bool Is(HWND wnd, const RECT& expected) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return ::EqualRect(&r, &expected) != FALSE;
}

// Spins until the window has the rectangle; false after 30 s.
bool WaitFor(HWND wnd, const RECT& expected) {
  const double end = Now() + 30000;
  while (!Is(wnd, expected)) {
    if (Now() > end) {
      std::fprintf(stderr, "window %p did not take its registered rectangle\n",
                   static_cast<void*>(wnd));
      return false;
    }
    ::Sleep(0);  // leave the processor to the programs measured
  }
  return true;
}

double CpuMs(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  auto ms = [](FILETIME t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

void AddThousandEntries(TEstablishGroupInfo& root) {
  std::vector<TEstablishGroupInfo*> groups;
  for (int top = 0; top < 8; ++top) {
    TEstablishGroupInfo* g = root.AddGroup("Group " + std::to_string(top), 0);
    groups.push_back(g);
    for (int sub = 0; sub < 3; ++sub) groups.push_back(g->AddGroup("Sub " + std::to_string(sub), 0));
  }
  for (int i = 0; i < 1000; ++i) {
    TEstablishGroupInfo* g = groups[static_cast<size_t>(i) % groups.size()];
    const std::string n = std::to_string(i);
    if (i % 10 == 0) {
      g->AddEntry("(Draft|Final)\\.doc|Window " + n, "")->Options |= orv::settings::kOptionRegExp;
    } else if (i % 2 == 0) {
      g->AddEntry("Application " + n, "");
    } else {
      g->AddEntry("", "WindowClass" + n);
    }
  }
}

struct Started {
  PROCESS_INFORMATION pi{};
  HWND wnd = nullptr;
  ~Started() {
    if (wnd) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
    if (pi.hProcess) {
      if (::WaitForSingleObject(pi.hProcess, 5000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
      ::CloseHandle(pi.hThread);
      ::CloseHandle(pi.hProcess);
    }
  }
};

// The resident without a debugger, so that its trace is off as in everyday use.
bool StartQuiet(Started& s) {
  const std::wstring program = ShippedFile(L"Orvan.exe");
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &si, &s.pi))
    return false;
  PumpUntil([&] { return (s.wnd = FindResidentWindow()) != nullptr; }, 10000);
  PumpFor(1500);  // its first reload and the hooks
  return s.wnd != nullptr;
}

std::wstring Arg(HWND wnd) { return HandleArg(wnd); }

bool MeasureAutomatic(WindowHostProcess& host) {
  Started resident;
  if (!StartQuiet(resident)) return false;
  HWND wnd = host.CreateWindowCommand(L"top 600 400 300 200 Timed");
  if (!wnd || !WaitFor(wnd, kRegistered)) return false;
  std::vector<double> times;
  for (int i = 0; i < 50; ++i) {
    host.Command(L"hide " + Arg(wnd));
    host.Command(L"move " + Arg(wnd) + L" 600 400 300 200");
    PumpFor(30);
    const double start = Now();
    host.Command(L"show " + Arg(wnd));
    if (!WaitFor(wnd, kRegistered)) return false;
    times.push_back(Now() - start);
  }
  std::sort(times.begin(), times.end());
  std::printf("automatic application, ShowWindow to registered rectangle: median %.2f ms "
              "(min %.2f, max %.2f, n=50)\n",
              times[times.size() / 2], times.front(), times.back());
  return true;
}

bool MeasurePerEvent(WindowHostProcess& host) {
  Started resident;
  if (!StartQuiet(resident)) return false;
  HWND nobody = host.CreateWindowCommand(L"top 100 100 300 200 Nobody at all");
  HWND marker = host.CreateWindowCommand(L"top 600 400 300 200 Marker");
  if (!nobody || !marker) {
    std::fprintf(stderr, "no windows for the per-event measurement\n");
    return false;
  }
  PumpFor(300);
  // Posts `events` show events of the window without entry, then the reflect-all command,
  // which puts the marker in place: the time until it is there.
  auto run = [&](int events, double& wallMs, double& cpuMs) {
    host.Command(L"move " + Arg(marker) + L" 600 400 300 200");
    PumpFor(100);
    const double cpu0 = CpuMs(resident.pi.hProcess);
    const double start = Now();
    for (int i = 0; i < events; ++i) {
      ::PostMessageW(resident.wnd, kHookShowWindow, reinterpret_cast<UINT_PTR>(nobody) & 0xFFFF, 1);
    }
    ::PostMessageW(resident.wnd, WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
    const bool ok = WaitFor(marker, kRegistered);
    wallMs = Now() - start;
    PumpFor(100);
    cpuMs = CpuMs(resident.pi.hProcess) - cpu0;
    return ok;
  };
  constexpr int kEvents = 2000;
  double baseWall = 1e9, baseCpu = 1e9, wall = 1e9, cpu = 1e9;
  for (int round = 0; round < 3; ++round) {
    double w, c;
    if (!run(0, w, c)) return false;
    baseWall = std::min(baseWall, w);
    baseCpu = std::min(baseCpu, c);
    if (!run(kEvents, w, c)) return false;
    wall = std::min(wall, w);
    cpu = std::min(cpu, c);
  }
  std::printf("hook event for a window with no entry, 1,000 entries registered: %.1f us wall, "
              "%.1f us resident CPU per event (best of 3 rounds of %d events)\n",
              (wall - baseWall) * 1000.0 / kEvents, (cpu - baseCpu) * 1000.0 / kEvents, kEvents);
  return true;
}

std::string RunLine(const ResidentProcess& resident, const std::string& kind) {
  std::vector<std::string> lines = resident.LinesWith("follow run kind=" + kind);
  if (lines.empty()) return "";
  const std::string& line = lines.back();
  size_t us = line.find(" us=");
  size_t members = line.find("members=");
  return line.substr(members, line.find(' ', members) - members) + ", " +
         line.substr(us + 4) + " us";
}

bool MeasureFollowRun(WindowHostProcess& host) {
  ResidentProcess resident(ShippedFile(L"Orvan.exe"), L"");
  if (!resident.started() || !resident.WaitForLine("follow done kind=2")) return false;
  std::vector<HWND> members;
  for (int i = 0; i < 30; ++i) {
    const int x = 20 + (i % 6) * 150, y = 20 + (i / 6) * 140;
    members.push_back(host.CreateWindowCommand(L"top " + std::to_wstring(x) + L" " +
                                               std::to_wstring(y) + L" 140 100 Member " +
                                               std::to_wstring(i)));
  }
  PumpFor(500);
  // A move run: the first member dragged by (+40, +20).
  RECT r{};
  ::GetWindowRect(members[0], &r);
  POINT from{r.left + 40, r.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2};
  Drag(from, POINT{from.x + 40, from.y + 20}, 6);
  MouseMoveTo(POINT{900, 700});
  resident.WaitForLine("follow run kind=move", 5000);
  const std::string move = RunLine(resident, "move");
  // An activation run: another member activated.
  host.Command(L"activate " + Arg(members[7]));
  resident.WaitForLine("follow run kind=activate", 5000);
  PumpFor(500);
  const std::string activate = RunLine(resident, "activate");
  std::printf("follow run over a group of 30 open windows, time inside the resident: move %s; "
              "activation %s\n",
              move.empty() ? "(no move run)" : move.c_str(),
              activate.empty() ? "(no activation run)" : activate.c_str());
  if (HWND wnd = FindResidentWindow()) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  resident.WaitForExit(5000);
  return !activate.empty();
}

bool MeasureReflectAll(WindowHostProcess& host, const char* label) {
  constexpr int kWindows = 200;
  constexpr int kRounds = 5;
  std::vector<HWND> windows;
  for (int i = 0; i < kWindows; ++i) {
    HWND w = host.CreateWindowCommand(L"top 600 400 300 200 Many " + std::to_wstring(i));
    if (!w) return false;
    windows.push_back(w);
  }
  Started resident;
  if (!StartQuiet(resident)) return false;
  std::vector<double> run, placed;
  for (int round = 0; round < kRounds; ++round) {
    for (HWND w : windows) host.Command(L"move " + Arg(w) + L" 600 400 300 200");
    host.PingPosted(10000);
    const double start = Now();
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(resident.wnd, WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0, SMTO_NORMAL,
                          60000, &answer);
    run.push_back(Now() - start);
    for (HWND w : windows) {
      if (!WaitFor(w, kRegistered)) return false;
    }
    placed.push_back(Now() - start);
  }
  std::sort(run.begin(), run.end());
  std::sort(placed.begin(), placed.end());
  // The machine's other load only ever adds: the best round is the figure to compare.
  std::printf("reflect-all over %d windows, %s: command answered after %.1f ms, all placed after "
              "%.1f ms (best of %d; medians %.1f and %.1f ms)\n",
              kWindows, label, run.front(), placed.front(), kRounds, run[kRounds / 2],
              placed[kRounds / 2]);
  for (HWND w : windows) host.Command(L"destroy " + Arg(w));
  return true;
}

bool MeasureQueueDuringStall(WindowHostProcess& host, WindowHostProcess& stallHost) {
  constexpr DWORD kStallMs = 8000;
  Started resident;
  if (!StartQuiet(resident)) return false;
  HWND stalling = stallHost.CreateWindowCommand(L"top 600 400 300 200 Stalling");
  HWND marker = host.CreateWindowCommand(L"top 600 400 300 200 Marker");
  if (!stalling || !marker || !WaitFor(marker, kRegistered)) return false;
  stallHost.Command(L"slowstyle " + Arg(stalling) + L" " + std::to_wstring(kStallMs));
  ::PostMessageW(resident.wnd, WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
  const double start = Now();
  double longest = 0;
  int samples = 0;
  while (Now() - start < kStallMs + 2000) {
    host.Command(L"move " + Arg(marker) + L" 600 400 300 200");
    const double posted = Now();
    ::PostMessageW(resident.wnd, kHookShowWindow, reinterpret_cast<UINT_PTR>(marker) & 0xFFFF, 1);
    if (!WaitFor(marker, kRegistered)) return false;
    longest = std::max(longest, Now() - posted);
    ++samples;
  }
  std::printf("posted queue while another program stalls %lu ms inside a style change: longest "
              "wait for a posted event %.0f ms (%d events over %.0f ms)\n",
              kStallMs, longest, samples, Now() - start);
  stallHost.PingPosted(3 * kStallMs);
  return true;
}

void Save(const std::function<void(TEstablishGroupInfo&)>& fill) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Groups");
  TEstablishCfgCtrl establish(&orv::win::OpenUserRegistry);
  fill(establish.GroupCtrl().Root());
  establish.SaveGroups();
}

}  // namespace

int main(int argc, char** argv) {
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
  const wchar_t version[] = L"3.12";
  ::RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), sizeof version);
  ::RegCloseKey(key);

  auto registered = [](TEstablishGroupInfo& group, const char* caption, std::uint8_t refAction) {
    auto* e = group.AddEntry(caption, kHostClass);
    e->EntryParts = 2 | 4;
    e->Rect.X = kRegistered.left;
    e->Rect.Y = kRegistered.top;
    e->Rect.W = kRegistered.right - kRegistered.left;
    e->Rect.H = kRegistered.bottom - kRegistered.top;
    e->RefAction = refAction;
  };
  bool ok = true;
  const std::string only = argc > 1 ? argv[1] : "";
  const bool reflectAllOnly = only == "reflectall" || only == "attributes" || only == "stall";
  if (!reflectAllOnly) {
    WindowHostProcess host;
    Save([&](TEstablishGroupInfo& root) { registered(*root.AddGroup("Apps", 0), "Timed", 0); });
    ok = host.ok() && MeasureAutomatic(host) && ok;
  }
  if (!reflectAllOnly) {
    WindowHostProcess host;
    Save([&](TEstablishGroupInfo& root) {
      AddThousandEntries(root);  // all 32 groups: the marker goes into the last one
      registered(*root.Groups(root.GroupCount() - 1)->Groups(2), "Marker", 2);
    });
    ok = host.ok() && MeasurePerEvent(host) && ok;
  }
  if (!reflectAllOnly) {
    WindowHostProcess host;
    Save([&](TEstablishGroupInfo& root) {
      auto* team = root.AddGroup("Team", 0x01 | 0x02);
      team->AddEntry("^Member", kHostClass)->Options |= orv::settings::kOptionRegExp;
    });
    ok = host.ok() && MeasureFollowRun(host) && ok;
  }
  if (only != "attributes") {
    WindowHostProcess host, stallHost;
    Save([&](TEstablishGroupInfo& root) {
      auto* apps = root.AddGroup("Apps", 0);
      registered(*apps, "Marker", 1);
      auto* e = apps->AddEntry("Stalling", kHostClass);
      e->EntryParts = 8;
      e->Attr = 0x3D & ~0x20;  // the maximise box goes: the style changes
      e->RefAction = 2;
    });
    ok = host.ok() && stallHost.ok() && MeasureQueueDuringStall(host, stallHost) && ok;
  }
  for (std::uint8_t parts : {std::uint8_t{2 | 4}, std::uint8_t{2 | 4 | 8}}) {
    if ((only == "attributes" && !(parts & 8)) || only == "stall") continue;
    WindowHostProcess host;
    Save([&](TEstablishGroupInfo& root) {
      auto* e = root.AddGroup("Many", 0)->AddEntry("^Many ", kHostClass);
      e->Options |= orv::settings::kOptionRegExp;
      e->EntryParts = parts;
      e->Attr = 0x3D;
      e->Rect.X = kRegistered.left;
      e->Rect.Y = kRegistered.top;
      e->Rect.W = kRegistered.right - kRegistered.left;
      e->Rect.H = kRegistered.bottom - kRegistered.top;
      e->RefAction = 2;
    });
    ok = host.ok() &&
         MeasureReflectAll(host, parts & 8 ? "position, size and attributes" : "position and size") &&
         ok;
  }
  return ok ? 0 : 2;
}
