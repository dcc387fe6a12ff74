// Program entry of OrvanCfg.exe: the removal switches, one configurator at a time (kept by
// the global atom "OrvanCfg"; a second start brings the first one to the front and ends),
// then the settings window.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "configurator/ConfiguratorIds.h"
#include "configurator/MainForm.h"
#include "configurator/Removals.h"
#include "core/cfgwindow/StartSwitches.h"
#include "forms/Application.h"
#include "win/base/Cp932.h"
#include "win/base/Handles.h"
#include "win/base/Trace.h"
#include "win/window/WindowHelpers.h"

namespace {

using namespace orv::configurator;

constexpr int kHintPauseMs = 100;
constexpr int kHintHidePauseMs = 2000;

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
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(running, WM_SYSCOMMAND, SC_RESTORE, 0, SMTO_ABORTIFHUNG, 5000, &result);
  }
  ::SetForegroundWindow(form ? form : running);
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

  ATOM found = ::GlobalFindAtomW(kInstanceAtom);
  orv::win::UniqueAtom atom;
  if (found != 0 && !switches.debugMode) {
    if (HWND running = RunningConfigurator()) {
      BringToFront(running);
      orv::win::TraceLine("configurator: second start, brought the first to the front");
      return 0;
    }
    // The atom outlived a configurator that ended abnormally (atoms last until the user
    // logs off): without this start the settings could never be edited again. This start
    // takes the atom over.
    orv::win::TraceLine("configurator: stale instance atom, starting anyway");
    atom.reset(found);
  } else if (found != 0) {
    atom.reset(found);  // with /DEBUG: the first one's atom goes when this one ends
  } else {
    atom.reset(::GlobalAddAtomW(kInstanceAtom));
    if (!atom) {
      ::MessageBoxW(nullptr, kCannotStart, nullptr, MB_OK);
      return 1;
    }
  }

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
