// Program entry of OrvanCfg.exe: one configurator at a time, kept by the global atom
// "OrvanCfg"; a second start brings the first one to the front and ends.
#include <windows.h>

#include "configurator/ConfiguratorForm.h"
#include "configurator/ConfiguratorIds.h"
#include "forms/Application.h"
#include "win/base/Handles.h"
#include "win/base/Trace.h"

namespace {

using namespace orv::configurator;

// The running configurator's application window, or nullptr.
HWND RunningConfigurator() { return ::FindWindowW(L"TApplication", kApplicationTitle); }

void BringToFront(HWND running) {
  if (::IsIconic(running)) ::SendMessageW(running, WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetForegroundWindow(running);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (::GlobalFindAtomW(kInstanceAtom) != 0) {
    if (HWND running = RunningConfigurator()) {
      BringToFront(running);
      orv::win::TraceLine("configurator: second start, brought the first to the front");
      return 0;
    }
    // The atom outlived a configurator that ended abnormally (atoms last until the user
    // logs off): without this start the settings could never be edited again.
    orv::win::TraceLine("configurator: stale instance atom, starting anyway");
  }
  orv::win::UniqueAtom atom(::GlobalAddAtomW(kInstanceAtom));
  if (!atom) {
    ::MessageBoxW(nullptr, kCannotStart, nullptr, MB_OK);
    return 1;
  }

  orv::forms::Application app(instance);
  if (!app.Initialize(kApplicationTitle)) return 1;
  auto& form = app.Own<ConfiguratorForm>(app);
  app.SetMainForm(form);
  if (!form.Create()) return 1;
  form.Show();
  orv::win::TraceLine("configurator: started");
  int exitCode = app.Run();
  orv::win::TraceLine("configurator: ended");
  return exitCode;
}
