// Measures a refresh of the desktop viewer (run by hand, see tools/measure.sh): with 100
// top-level windows of another program on the desktop, each with an icon, the time of
// DesktopView::Refresh over 15 rounds (median, fastest, slowest); then the same with one
// more program whose one window does not answer (hung for the whole measurement).
//
//   tools/wine/run.sh <build>/tests/DesktopViewMeasure.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "configurator/pages/finder/DesktopView.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/WindowHostProcess.h"

namespace {

using namespace orv;

constexpr int kWindows = 100;
constexpr int kRounds = 15;

class ViewerForm : public forms::Form {
 public:
  explicit ViewerForm(forms::Application& app) : forms::Form(app) {}
  bool Create() {
    forms::FormParams p;
    p.className = L"OrvDesktopViewMeasureForm";
    p.caption = L"desktop viewer";
    p.style = WS_POPUP | WS_BORDER;
    p.centreOnScreen = false;
    p.left = 800;
    p.top = 600;
    p.width = 184;
    p.height = 144;
    return CreateForm(p);
  }
};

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

// Refreshes `rounds` times and prints median, fastest and slowest.
void Measure(configurator::DesktopView& view, const char* what, int rounds) {
  std::vector<double> times;
  size_t shown = 0;
  for (int i = 0; i < rounds; ++i) {
    test::PumpFor(0);
    const long long start = Now();
    view.Refresh(false);
    times.push_back(Ms(Now() - start));
    shown = view.Imitations().size();
  }
  std::sort(times.begin(), times.end());
  std::printf("%s: %zu imitations, refresh median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d rounds)\n",
              what, shown, times[times.size() / 2], times.front(), times.back(), rounds);
  std::fflush(stdout);
}

}  // namespace

int main() {
  test::WindowHostProcess host;
  if (!host.ok()) return std::puts("window host did not start"), 1;
  for (int i = 0; i < kWindows; ++i) {
    const std::wstring line = L"top " + std::to_wstring(8 * (i % 40)) + L" " + std::to_wstring(6 * (i % 50)) +
                              L" 400 300 Window " + std::to_wstring(i);
    HWND wnd = host.CreateWindowCommand(line);
    if (!wnd || host.Command(L"icon " + test::HandleArg(wnd)) != 1) return std::puts("window not made"), 1;
  }
  forms::Application app(::GetModuleHandleW(nullptr));
  if (!app.Initialize(L"desktop viewer measure")) return 1;
  auto& form = app.Own<ViewerForm>(app);
  if (!form.Create()) return 1;
  auto& view = form.Own<configurator::DesktopView>();
  if (!view.Create(forms::Placement{&form, 10, 10, 0, 0})) return 1;
  form.Show();
  host.PingPosted(10000);
  Measure(view, "100 windows", kRounds);

  test::WindowHostProcess hung;
  if (!hung.ok() || !hung.CreateWindowCommand(L"top 600 100 300 200 Hung")) return std::puts("no hung host"), 1;
  hung.PingPosted(10000);
  if (hung.Command(L"hang 60000", 1000) != 1) return std::puts("host did not hang"), 1;
  Measure(view, "100 windows and 1 hung", 5);
  hung.Close(1000);
  return 0;
}
