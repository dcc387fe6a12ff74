// Measures a refresh of the desktop viewer (run by hand, see tools/measure.sh): with 100
// top-level windows of another program on the desktop, each with an icon, the time of
// DesktopView::Refresh over 15 rounds (median, fastest, slowest), against the same number
// of bare child windows made, placed and destroyed (what the imitations cost at least) in
// the same rounds; then the refresh with one more window whose thread does not answer (a
// second thread of this program, hung for the whole measurement, since under Wine icon
// questions do not reach other programs).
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
#include "tests/wine/common/WindowThread.h"

namespace {

using namespace orv;

constexpr int kWindows = 100;
constexpr int kRounds = 9;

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

struct Figures {
  double median, fastest, slowest;
};

Figures Summary(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return Figures{times[times.size() / 2], times.front(), times.back()};
}

// 100 bare child windows of the viewer, each placed and sent to the back, then destroyed.
double BareChildren(forms::Panel& viewer) {
  const long long start = Now();
  std::vector<HWND> children;
  viewer.SetVisible(false);
  for (int i = 0; i < kWindows; ++i) {
    HWND c = ::CreateWindowExW(0, L"STATIC", L"Window", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                               viewer.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowPos(c, nullptr, 0, 0, 62, 46, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(c, HWND_BOTTOM, i, i, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    children.push_back(c);
  }
  viewer.SetVisible(true);
  viewer.SetVisible(false);
  for (HWND c : children) ::DestroyWindow(c);
  viewer.SetVisible(true);
  return Ms(Now() - start);
}

// Refreshes `rounds` times (with a round of bare children after each) and prints both.
void Measure(configurator::DesktopView& view, const char* what, int rounds) {
  std::vector<double> times, bare;
  size_t shown = 0;
  for (int i = 0; i < rounds; ++i) {
    test::PumpFor(0);
    const long long start = Now();
    view.Refresh(false);
    times.push_back(Ms(Now() - start));
    shown = view.Imitations().size();
    test::PumpFor(0);
    bare.push_back(BareChildren(view.Viewer()));
  }
  Figures r = Summary(times), b = Summary(bare);
  std::printf("%s: %zu imitations, refresh median %.1f ms (fastest %.1f, slowest %.1f); "
              "100 bare child windows median %.1f ms (fastest %.1f, slowest %.1f); %d rounds\n",
              what, shown, r.median, r.fastest, r.slowest, b.median, b.fastest, b.slowest, rounds);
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

  // The own windows are this thread's; the hung window is another thread's.
  view.isOwnWindow = [](HWND w) { return ::GetWindowThreadProcessId(w, nullptr) == ::GetCurrentThreadId(); };
  test::WindowThread hung;
  if (!hung.Make(L"Hung", 600, 100, 300, 200, test::WindowThread::Icon::kNone)) return std::puts("no hung window"), 1;
  hung.Hang(60000);
  Measure(view, "100 windows and 1 hung", 3);
  std::fflush(stdout);
  // The hung thread cannot be joined: leave at once.
  ::ExitProcess(0);
  return 0;
}
