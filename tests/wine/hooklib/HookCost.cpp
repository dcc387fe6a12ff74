// HookCost.exe [seconds-per-phase] [rounds]: what OrvMan31's window-message hook costs the
// programs it runs in. A window of this program handles a message that the hook ignores,
// sent in a loop, once with OrvMan31's WH_CALLWNDPROC procedure installed and once with a
// procedure that only calls the next hook (OrvHookProbe.dll); both are system-wide hooks
// of a DLL, so they reach the window the same way. Each round alternates short slices of
// the two (ABBA...), so that drift of the machine's speed falls on both alike. Prints
// messages per second and the ratio.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "hooklib/OrvMan31Api.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/hooklib/HookApi.h"
#include "tests/wine/hooklib/HookProbe.h"

namespace {

using namespace orv;

constexpr UINT kIgnoredMessage = WM_APP + 0x77;

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Messages that `wnd` handled while sent to it for about `seconds`, and the time taken.
struct Tally {
  double messages = 0;
  double seconds = 0;
  double rate() const { return seconds > 0 ? messages / seconds : 0; }
};

void Measure(HWND wnd, double seconds, Tally& tally) {
  LARGE_INTEGER start, now;
  ::QueryPerformanceCounter(&start);
  long long count = 0;
  for (;;) {
    for (int i = 0; i < 64; ++i) ::SendMessageW(wnd, kIgnoredMessage, 0, 0);
    count += 64;
    ::QueryPerformanceCounter(&now);
    if (Seconds(start, now) >= seconds) break;
  }
  tally.messages += static_cast<double>(count);
  tally.seconds += Seconds(start, now);
}

double Rate(HWND wnd, double seconds) {
  Tally t;
  Measure(wnd, seconds, t);
  return t.rate();
}

HWND MakeWindow(const wchar_t* caption) {
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"OrvHookCost";
    return ::RegisterClassW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  return ::CreateWindowExW(0, L"OrvHookCost", caption, WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

template <typename F>
F Export(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 6;
  if (seconds <= 0 || rounds <= 0) {
    std::fprintf(stderr, "usage: HookCost.exe [seconds-per-phase] [rounds]\n");
    return 2;
  }

  test::HookApi api;
  if (!api.Load(test::ShippedFile(hook::kLibraryFileName))) {
    std::fprintf(stderr, "OrvMan31.dll or one of its exports is missing\n");
    return 1;
  }
  win::UniqueModule probe(::LoadLibraryExW((test::ProgramFolder() + test::kProbeFileName).c_str(), nullptr, 0));
  auto probeInstall = Export<test::TProbeInstall>(probe.get(), "ProbeInstall");
  auto probeRemove = Export<test::TProbeRemove>(probe.get(), "ProbeRemove");
  if (!probeInstall || !probeRemove) {
    std::fprintf(stderr, "OrvHookProbe.dll or one of its exports is missing\n");
    return 1;
  }

  win::UniqueWindow target(MakeWindow(L"target"));
  win::UniqueWindow measured(MakeWindow(L"measured"));
  if (!target || !measured) return 1;
  api.InitializeOrvMan();

  constexpr double kSlice = 0.05;
  auto withOrvMan = [&](Tally& t) {
    if (!api.RegisterWndProcHook(target.get())) return false;
    Measure(measured.get(), kSlice, t);
    return api.DeregisterWndProcHook() != FALSE;
  };
  auto withPassOnly = [&](Tally& t) {
    if (!probeInstall(WH_CALLWNDPROC, FALSE)) return false;
    Measure(measured.get(), kSlice, t);
    return probeRemove(WH_CALLWNDPROC) != FALSE;
  };

  Rate(measured.get(), seconds / 4);  // warm up
  const double unhooked = Rate(measured.get(), seconds);
  std::printf("no hook:            %12.0f msg/s\n", unhooked);
  Tally allOrvMan, allPass;
  std::vector<double> ratios;
  const int slices = static_cast<int>(seconds / kSlice) > 1 ? static_cast<int>(seconds / kSlice) : 2;
  for (int round = 0; round < rounds; ++round) {
    Tally orvman, pass;
    for (int i = 0; i < slices; ++i) {
      const bool ok = (i % 2 == 0) ? withOrvMan(orvman) && withPassOnly(pass) : withPassOnly(pass) && withOrvMan(orvman);
      if (!ok) {
        std::fprintf(stderr, "a hook could not be installed or removed\n");
        return 1;
      }
    }
    allOrvMan.messages += orvman.messages, allOrvMan.seconds += orvman.seconds;
    allPass.messages += pass.messages, allPass.seconds += pass.seconds;
    ratios.push_back(orvman.rate() / pass.rate());
    std::printf("round %d: OrvMan31 %12.0f msg/s, pass-only %12.0f msg/s, ratio %.3f\n", round + 1, orvman.rate(),
                pass.rate(), ratios.back());
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf("OrvMan31:  %12.0f msg/s\n", allOrvMan.rate());
  std::printf("pass-only: %12.0f msg/s\n", allPass.rate());
  std::printf("ratio OrvMan31 / pass-only: %.3f overall, %.3f median of rounds (aim: 0.95 or better)\n",
              allOrvMan.rate() / allPass.rate(), ratios[ratios.size() / 2]);
  return 0;
}
