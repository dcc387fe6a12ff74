// Program entry of Orvan.exe: one instance per user (the mutex "OrvandelV300"); a second
// start ends at once, after asking the first to close when it was given "/CLOSE".
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "resident/StartSwitches.h"
#include "win/base/Handles.h"
#include "win/base/Trace.h"

namespace {

using orv::resident::StartSwitches;

// The parameters without the program name, as the runtime split them (no shell32 needed).
std::vector<std::wstring> Parameters() {
  std::vector<std::wstring> parameters;
  for (int i = 1; i < __argc; ++i) parameters.emplace_back(__wargv[i]);
  return parameters;
}

int SecondStart(const StartSwitches& switches) {
  if (!switches.close) {
    orv::win::TraceLine("second start: already running");
    return 0;
  }
  HWND running = ::FindWindowW(orv::resident::kMainWindowClass, orv::resident::kMainWindowCaption);
  if (running) ::PostMessageW(running, WM_CLOSE, 0, 0);
  orv::win::TraceLine(running ? "second start: asked the running resident to close"
                              : "second start: no running resident to close");
  return 0;
}

int FirstStart(HINSTANCE instance, StartSwitches switches) {
  orv::win::UniqueKernelHandle mutex(::CreateMutexW(nullptr, FALSE, orv::resident::kMutexName));
  // Two starts at the same instant both find no mutex to open; only one of them creates
  // it. The other is a second start: initialising the hook library now would wipe the
  // first one's hook registrations.
  if (mutex && ::GetLastError() == ERROR_ALREADY_EXISTS) return SecondStart(switches);
  orv::forms::Application app(instance);
  if (!app.Initialize(orv::resident::kApplicationTitle)) return 1;
  auto& form = app.Own<orv::resident::MainForm>(app, std::move(switches));
  app.SetMainForm(form);
  if (!form.Create()) return 1;
  // Shown once, without taking the focus: the first show turns the window into the
  // (sizeless, hidden) position display.
  form.ShowWithoutActivation();
  return app.Run();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  StartSwitches switches = orv::resident::ParseStartSwitches(Parameters());
  orv::win::UniqueKernelHandle running(
      ::OpenMutexW(MUTEX_ALL_ACCESS, FALSE, orv::resident::kMutexName));
  if (running) return SecondStart(switches);
  return FirstStart(instance, std::move(switches));
}
