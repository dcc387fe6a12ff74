// OrvHost32.exe (and its 64-bit build OrvHost64.exe): installs the hooks of the library of
// its own bitness for the resident, so that programs of the bitness the resident cannot
// hook are tracked too. Windowless; one thread, which keeps pumping messages (the system
// runs the hook calls of programs of the other bitness on it) and watches the resident's
// process at the same time: the host ends with the resident, however that ends.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "core/hookhost/HostArguments.h"
#include "hooklib/HostProtocol.h"
#include "hooklib/OrvMan31Api.h"
#include "win/base/Handles.h"
#include "win/base/ProgramFolder.h"

namespace {

using namespace orv::hook;

template <typename Fn>
Fn Export(HMODULE library, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

// The library, its hooks and what the resident's commands do with them.
class Hooks {
 public:
  bool Load(HWND resident) {
    resident_ = resident;
    library_.reset(::LoadLibraryW(orv::win::BesideProgram(HostLibraryFor(sizeof(void*))).c_str()));
    if (!library_) return false;
    auto initialize = Export<TInitializeOrvMan>(library_.get(), kInitializeOrvMan);
    return initialize && (initialize() & 0xFF) != 0;
  }

  HostAnswer Run(HostCommand command) {
    switch (command) {
      case HostCommand::RegisterWndProc:
        return Register(kRegisterWndProcHook, wndProc_);
      case HostCommand::RegisterCbt:
        return Register(kRegisterCbtHook, cbt_);
      case HostCommand::DeregisterWndProc:
        return Deregister(kDeregisterWndProcHook, wndProc_);
      case HostCommand::DeregisterCbt:
        return Deregister(kDeregisterCbtHook, cbt_);
    }
    return HostAnswer::NoExport;
  }

  // At the end: the hooks go before the library.
  ~Hooks() {
    if (wndProc_) Run(HostCommand::DeregisterWndProc);
    if (cbt_) Run(HostCommand::DeregisterCbt);
  }

 private:
  HostAnswer Register(const char* name, bool& hooked) {
    auto registerHook = Export<TRegisterHook>(library_.get(), name);
    if (!registerHook) return HostAnswer::NoExport;
    if (hooked) return HostAnswer::Done;  // never a second hook over the first
    hooked = registerHook(resident_) != FALSE;
    return hooked ? HostAnswer::Done : HostAnswer::Refused;
  }
  HostAnswer Deregister(const char* name, bool& hooked) {
    auto deregisterHook = Export<TDeregisterHook>(library_.get(), name);
    if (!deregisterHook) return HostAnswer::NoExport;
    if (!hooked) return HostAnswer::Done;
    if (!deregisterHook()) return HostAnswer::Refused;
    hooked = false;
    return HostAnswer::Done;
  }

  HWND resident_ = nullptr;
  orv::win::UniqueModule library_;
  bool wndProc_ = false;
  bool cbt_ = false;
};

LRESULT CALLBACK CommandProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_HOSTCOMMAND) {
    auto* hooks = reinterpret_cast<Hooks*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    return static_cast<LRESULT>(hooks->Run(static_cast<HostCommand>(wParam)));
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

// A message-only window: it receives the resident's commands and nothing else.
HWND CreateCommandWindow(HINSTANCE instance, Hooks& hooks) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = CommandProc;
  wc.hInstance = instance;
  wc.lpszClassName = kHostWindowClass;
  if (!::RegisterClassW(&wc)) return nullptr;
  HWND wnd = ::CreateWindowExW(0, kHostWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  if (wnd) ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&hooks));
  return wnd;
}

// Handles messages until the resident's process ends or the host is told to quit.
void PumpWhileResidentRuns(HANDLE resident) {
  for (;;) {
    const DWORD woke = ::MsgWaitForMultipleObjectsEx(1, &resident, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) return;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return;
      ::DispatchMessageW(&msg);
    }
  }
}

// The parameters after the program name (no shell32 needed).
std::wstring_view Parameters() {
  const wchar_t* p = ::GetCommandLineW();
  bool quoted = false;
  for (; *p && (quoted || (*p != L' ' && *p != L'\t')); ++p) {
    if (*p == L'"') quoted = !quoted;
  }
  return p;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const auto arguments = orv::hookhost::ParseHostArguments(Parameters());
  if (!arguments) return 2;
  orv::win::UniqueKernelHandle resident(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(arguments->residentProcess)));
  const HWND residentWindow = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(arguments->residentWindow));
  Hooks hooks;
  if (!hooks.Load(residentWindow)) return 3;
  orv::win::UniqueWindow commands(CreateCommandWindow(instance, hooks));
  if (!commands) return 4;
  ::PostMessageW(residentWindow, WM_HOOK_HOSTREADY, reinterpret_cast<WPARAM>(commands.get()),
                 static_cast<LPARAM>(::GetCurrentProcessId()));
  PumpWhileResidentRuns(resident.get());
  return 0;
}
