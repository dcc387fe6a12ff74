// Program entry of OrvanCfg.exe: the removal switches, one configurator at a time (kept by
// the global atom "OrvanCfg", and told live by a named mutex held while it runs; a second
// start brings the first one to the front and ends), then the settings window.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "configurator/ConfiguratorIds.h"
#include "configurator/MainForm.h"
#include "win/reflect/WindowCalls.h"
#include "configurator/Removals.h"
#include "core/cfgwindow/StartSwitches.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"
#include "win/base/Handles.h"
#include "win/base/Trace.h"
#include "win/help/Help.h"
#include "win/window/WindowHelpers.h"

namespace {

using namespace orv::configurator;

constexpr int kHintPauseMs = 100;
constexpr int kHintHidePauseMs = 2000;
// Owned by the configurator that runs, from its start until its atom is gone (the system
// frees it also after a crash): a live first start is told from an atom left over.
constexpr wchar_t kRunningMutex[] = L"OrvanCfgRunning";
// How long a second start waits for a live first one's window to appear.
constexpr DWORD kFirstWindowWaitMs = 2000;
constexpr DWORD kFirstWindowPollMs = 20;

// The running configurator's application window, or nullptr.
HWND RunningConfigurator() { return ::FindWindowW(L"TApplication", kApplicationTitle); }

// The running configurator's settings window: the one its application window owns.
HWND MainFormOf(HWND application) {
  HWND found = nullptr;
  for (HWND w = nullptr; (w = ::FindWindowExW(nullptr, w, kMainFormClass, nullptr)) != nullptr;) {
    if (::GetWindow(w, GW_OWNER) == application) found = w;
  }
  return found;
}

// The settings window is minimised on its own (the application window stays hidden):
// asking the application window to restore brings it back.
void BringToFront(HWND running) {
  HWND form = MainFormOf(running);
  if (::IsIconic(running) || (form && ::IsIconic(form))) {
    LRESULT answer = 0;
    orv::win::SendBounded(running, WM_SYSCOMMAND, SC_RESTORE, 0, 5000, &answer);
  }
  ::SetForegroundWindow(form ? form : running);
}

// The mark of the running configurator: owned by the first start, not by a second one.
class RunningMark {
 public:
  RunningMark() : mutex_(::CreateMutexW(nullptr, TRUE, kRunningMutex)) {
    owned_ = mutex_ && ::GetLastError() != ERROR_ALREADY_EXISTS;
  }
  ~RunningMark() {
    if (owned_) ::ReleaseMutex(mutex_.get());
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

  // True when this start holds the mark: it is the only configurator.
  bool Owned() const { return owned_; }
  // Takes the mark when the one who held it ends within `ms` (or ended abnormally).
  bool TakeWithin(DWORD ms) {
    if (!owned_ && mutex_) {
      DWORD r = ::WaitForSingleObject(mutex_.get(), ms);
      owned_ = r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
    }
    return owned_;
  }

 private:
  orv::win::UniqueKernelHandle mutex_;
  bool owned_ = false;
};

// The live first configurator's application window once its settings window is shown,
// waited for up to kFirstWindowWaitMs while it is being made. Nothing when the first ends
// meanwhile (this start then holds the mark) or its window does not come in time.
HWND AwaitFirstConfigurator(RunningMark& mark) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    HWND running = RunningConfigurator();
    HWND form = running ? MainFormOf(running) : nullptr;
    if (form && ::IsWindowVisible(form)) return running;
    if (mark.TakeWithin(kFirstWindowPollMs)) return nullptr;
    if (::GetTickCount() - start >= kFirstWindowWaitMs) return running;
  }
}

std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* list = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  for (int i = 1; list && i < count; ++i) args.push_back(orv::win::Cp932FromWide(list[i]));
  if (list) ::LocalFree(list);
  return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  orv::cfgwindow::CfgSwitches switches = orv::cfgwindow::ParseSwitches(Arguments());
  orv::win::DebugMode = switches.debugMode;
  if (!switches.removals.empty()) {
    for (auto removal : switches.removals) RunRemoval(removal);
    return 0;
  }

  RunningMark mark;  // released after the atom is deleted (declared before it)
  ATOM found = ::GlobalFindAtomW(kInstanceAtom);
  auto step = orv::cfgwindow::DecideInstance(switches.debugMode, !mark.Owned(), found != 0);
  if (step == orv::cfgwindow::InstanceStep::kBringFirstForward) {
    // The first may have just started: its window can still be in the making.
    orv::win::TraceLine("configurator: a live first start, waiting for its window");
    HWND first = AwaitFirstConfigurator(mark);
    if (!mark.Owned()) {
      if (first) BringToFront(first);
      orv::win::TraceLine("configurator: second start, brought the first to the front");
      return 0;
    }
    // The first was ending: this start is the only one now.
    orv::win::TraceLine("configurator: the first start ended meanwhile");
    found = ::GlobalFindAtomW(kInstanceAtom);
    step = orv::cfgwindow::DecideInstance(switches.debugMode, false, found != 0);
  }
  orv::win::UniqueAtom atom;
  switch (step) {
    case orv::cfgwindow::InstanceStep::kTakeOverAtom:
      // The atom outlived a configurator that ended abnormally (atoms last until the user
      // logs off): without this start the settings could never be edited again.
      orv::win::TraceLine("configurator: stale instance atom, starting anyway");
      atom.reset(found);
      break;
    case orv::cfgwindow::InstanceStep::kShareAtom:
      atom.reset(found);  // with /DEBUG: the first one's atom goes when this one ends
      break;
    case orv::cfgwindow::InstanceStep::kAddAtom:
    case orv::cfgwindow::InstanceStep::kBringFirstForward:  // not after the wait above
      atom.reset(::GlobalAddAtomW(kInstanceAtom));
      if (!atom) {
        ::MessageBoxW(nullptr, kCannotStart, nullptr, MB_OK);
        return 1;
      }
      break;
  }

  if (orv::win::TraceEnabled()) {
    orv::win::TraceLine("configurator: dpi awareness " + orv::forms::DpiAwarenessName() + ", dpi " +
                        std::to_string(orv::forms::UiDpi()));
  }
  // Help opens at this program's scale (its main window's monitor), like its own windows.
  orv::help::SetDpiSource([](POINT) { return orv::forms::UiDpi(); });
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  orv::forms::Application app(instance);
  if (!app.Initialize(kApplicationTitle)) return 1;
  app.hintPauseMs = kHintPauseMs;  // tooltips of the page icons
  app.hintHidePauseMs = kHintHidePauseMs;
  auto& form = app.Own<MainForm>(app, switches);
  app.SetMainForm(form);
  if (!form.Create()) {
    ::MessageBoxW(nullptr, kCannotStart, kApplicationTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
  form.ShowRestored();
  orv::win::TraceLine("configurator: started");
  form.ShowLoadProblems();
  int exitCode = app.Run();
  orv::win::TraceLine("configurator: ended");
  return exitCode;
}
