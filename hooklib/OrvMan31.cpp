// OrvMan31.dll: installs the system-wide hooks for the resident and turns the window events
// it cares about into messages to the resident's main window.
//
// The hook procedures run inside every program on the desktop, in that program's threads.
// They therefore do nothing but compare, switch, post or send with a bound, and call the
// next hook: no allocation, no exceptions, no runtime library state. The library is linked
// without the C runtime at all; DllMain is its entry point.
#include <windows.h>

#include <cstdint>

#include "core/coords/PhysicalRect.h"
#include "hooklib/HookMessages.h"

namespace {

using namespace orv::hook;

// Handles are kept as 32-bit words so that the shared layout is the same in both editions;
// window and hook handles are 32-bit values sign-extended on 64-bit Windows.
template <typename H>
H FromWord(std::uint32_t word) {
  return reinterpret_cast<H>(static_cast<std::intptr_t>(static_cast<std::int32_t>(word)));
}
template <typename H>
std::uint32_t ToWord(H handle) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}

// The state every process that maps the library sees: seven 32-bit words, in this order.
struct SharedState {
  std::uint32_t wndProcHook;
  std::uint32_t wndProcTarget;
  std::uint32_t cbtHook;
  std::uint32_t cbtTarget;
  std::uint32_t shellHook;
  std::uint32_t shellTarget;
  // The process that installed the hooks for a window of another process (a hook host);
  // 0 when the receiver installed them itself. A host's own windows are never reported.
  std::uint32_t hostProcess;
};
// Written only by the resident's thread; the hook procedures only read it.
volatile SharedState g_shared __attribute__((section(".orvshr"), shared)) = {0, 0, 0, 0, 0, 0, 0};

HINSTANCE g_instance = nullptr;  // per process
// The window whose WM_SHOWWINDOW (shown) was reported last in this process: its show's
// WM_WINDOWPOSCHANGED is not reported a second time.
HWND g_shownByMessage = nullptr;

// LogicalToPhysicalPointForPerMonitorDPI where the system has it (per-monitor scaling came
// with it); looked up once per process, in user32, which every hooked program has loaded.
// Looked up at the first move of the process rather than in DllMain, which only records
// the instance; two threads looking it up at once find the same address.
using LogicalToPhysicalFn = BOOL(WINAPI*)(HWND, POINT*);
LogicalToPhysicalFn g_logicalToPhysical = nullptr;  // per process
bool g_conversionLookedUp = false;                  // per process

LogicalToPhysicalFn Conversion() {
  if (!g_conversionLookedUp) {
    if (HMODULE user32 = ::GetModuleHandleW(L"user32.dll")) {
      g_logicalToPhysical = reinterpret_cast<LogicalToPhysicalFn>(
          reinterpret_cast<void*>(::GetProcAddress(user32, "LogicalToPhysicalPointForPerMonitorDPI")));
    }
    g_conversionLookedUp = true;
  }
  return g_logicalToPhysical;
}

// The rectangle proposed to `wnd` in physical pixels. It comes in the window's own unit,
// which for a program the system scales is logical pixels.
orv::coords::Rect PhysicalRect(HWND wnd, const RECT& proposed) {
  const orv::coords::Rect logical{proposed.left, proposed.top, proposed.right, proposed.bottom};
  const LogicalToPhysicalFn convert = Conversion();
  if (convert == nullptr) return logical;
  return orv::coords::PhysicalRect(logical, [wnd, convert](orv::coords::Point& p) {
    POINT point{p.x, p.y};
    if (!convert(wnd, &point)) return false;
    p = {point.x, point.y};
    return true;
  });
}

WPARAM Reported(HWND wnd) { return static_cast<WPARAM>(ReportedHandle(reinterpret_cast<std::uintptr_t>(wnd))); }
WPARAM Reported(WPARAM handleValue) { return static_cast<WPARAM>(ReportedHandle(handleValue)); }

void Post(HWND target, UINT msg, WPARAM wParam, std::uint32_t lParam) {
  ::PostMessageW(target, msg, wParam, static_cast<LPARAM>(lParam));
}

LRESULT SendBounded(HWND target, UINT msg, WPARAM wParam, LPARAM lParam, UINT flags) {
  DWORD_PTR answer = 0;
  if (!::SendMessageTimeoutW(target, msg, wParam, lParam, flags, kSendTimeoutMs, &answer)) return 0;
  return static_cast<LRESULT>(answer);
}

// Reports one message that is about to reach a window procedure.
void ReportWindowMessage(HWND target, const CWPSTRUCT& m) {
  const WPARAM h = Reported(m.hwnd);
  switch (m.message) {
    case WM_DESTROY:
      // Only top-level windows without owner; children and owned popups go with their parent.
      if (::GetParent(m.hwnd) == nullptr)
        SendBounded(target, WM_HOOK_DESTROY, h, static_cast<LPARAM>(m.wParam), SMTO_BLOCK | SMTO_ABORTIFHUNG);
      break;
    case WM_SIZE:
      if (m.wParam == SIZE_MINIMIZED) Post(target, WM_HOOK_MINRESTORE, h, kScMinimize);
      break;
    case WM_ACTIVATE:
      Post(target, WM_HOOK_ACTIVATE, h, static_cast<std::uint32_t>(m.wParam));
      break;
    case WM_SETTEXT:
      Post(target, WM_HOOK_SETTEXT, h, 0);
      break;
    case WM_QUERYOPEN:
      Post(target, WM_HOOK_MINRESTORE, h, kScRestore);
      break;
    case WM_SHOWWINDOW:
      if (m.wParam) g_shownByMessage = m.hwnd;
      Post(target, WM_HOOK_SHOWWINDOW, h, static_cast<std::uint32_t>(m.wParam));
      break;
    case WM_WINDOWPOSCHANGED: {
      // A window shown maximised or minimised gets no WM_SHOWWINDOW: its show is reported
      // once the position is set, as the same event.
      const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(m.lParam);
      if (pos == nullptr || !(pos->flags & SWP_SHOWWINDOW)) break;
      const bool reported = g_shownByMessage == m.hwnd;
      g_shownByMessage = nullptr;
      if (!reported && (::GetWindowLongW(m.hwnd, GWL_STYLE) & (WS_MAXIMIZE | WS_MINIMIZE)))
        Post(target, WM_HOOK_SHOWWINDOW, h, 1);
      break;
    }
    case WM_SIZING:
    case WM_MOVING: {
      // The rectangle proposed to the window, before its own procedure has seen it, in
      // physical pixels like every rectangle the resident handles.
      const RECT* proposed = reinterpret_cast<const RECT*>(m.lParam);
      if (proposed == nullptr) break;
      const orv::coords::Rect r = PhysicalRect(m.hwnd, *proposed);
      Post(target, WM_HOOK_MOVING, h, PositionParam(r.left, r.top));
      if (m.message == WM_SIZING) Post(target, WM_HOOK_SIZING, h, SizeParam(r.left, r.top, r.right, r.bottom));
      break;
    }
    case WM_ENTERSIZEMOVE:
      SendBounded(target, WM_HOOK_ENTERSIZEMOVE, h, 0, SMTO_ABORTIFHUNG);
      break;
    case WM_EXITSIZEMOVE:
      Post(target, WM_HOOK_EXITSIZEMOVE, h, 0);
      break;
    default:
      break;
  }
}

// Whether a procedure may report `wnd`: only when it runs on the window's own thread. A
// program of the other bitness cannot map this library, so the system calls the procedure
// on the installing thread instead, where the pointers in the message parameters point into
// the other program's memory: such calls are only passed on. Windows of a hook host are
// never reported.
bool OnWindowsOwnThread(HWND wnd) {
  return ::GetWindowThreadProcessId(wnd, nullptr) == ::GetCurrentThreadId() &&
         ::GetCurrentProcessId() != g_shared.hostProcess;
}

// Runs for every sent message in every hooked thread: keep it to a compare and a switch.
LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) {
    const HWND target = FromWord<HWND>(g_shared.wndProcTarget);
    // The record itself is the system's copy in this process; what its lParam points to is
    // read only on the window's own thread.
    const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Without a target a post would go to the hooked thread's own queue: report nothing.
    if (target != nullptr && m != nullptr && m->hwnd != target && OnWindowsOwnThread(m->hwnd))
      ReportWindowMessage(target, *m);
  }
  return ::CallNextHookEx(FromWord<HHOOK>(g_shared.wndProcHook), code, wParam, lParam);
}

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam) {
  LRESULT result = ::CallNextHookEx(FromWord<HHOOK>(g_shared.cbtHook), code, wParam, lParam);
  const HWND target = FromWord<HWND>(g_shared.cbtTarget);
  if (code >= 0 && target != nullptr && code == HCBT_MOVESIZE &&
      OnWindowsOwnThread(reinterpret_cast<HWND>(wParam))) {
    // Bounded like every other sent message, so that a hung resident cannot freeze the
    // program whose window the user starts to drag; on time-out the move is allowed.
    result |= SendBounded(target, WM_HOOK_CBTMOVESIZE, Reported(wParam), lParam, SMTO_ABORTIFHUNG);
  }
  return result;
}

LRESULT CALLBACK ShellHook(int code, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = ::CallNextHookEx(FromWord<HHOOK>(g_shared.shellHook), code, wParam, lParam);
  const HWND target = FromWord<HWND>(g_shared.shellTarget);
  if (code >= 0 && target != nullptr) {
    const WPARAM h = Reported(wParam);
    switch (code) {
      case HSHELL_WINDOWCREATED:
        ::PostMessageW(target, WM_HOOK_CREATED, h, lParam);
        break;
      case HSHELL_WINDOWDESTROYED:
        SendBounded(target, WM_HOOK_DESTROY, h, lParam, SMTO_NORMAL);
        break;
      case HSHELL_WINDOWACTIVATED:
        ::PostMessageW(target, WM_HOOK_ACTIVATE, h, lParam);
        break;
      case HSHELL_REDRAW:
        ::PostMessageW(target, WM_HOOK_SHELLREDRAW, h, lParam);
        break;
      default:
        break;
    }
  }
  return result;
}

// Stores the target before the hook exists, so that no procedure sees a half-made state.
BOOL Register(int kind, HOOKPROC proc, volatile std::uint32_t& hookWord, volatile std::uint32_t& targetWord,
              HWND target) {
  targetWord = ToWord(target);
  DWORD targetProcess = 0;
  ::GetWindowThreadProcessId(target, &targetProcess);
  g_shared.hostProcess = targetProcess == ::GetCurrentProcessId() ? 0 : ::GetCurrentProcessId();
  const HHOOK hook = ::SetWindowsHookExW(kind, proc, g_instance, 0);
  hookWord = ToWord(hook);
  return hook != nullptr;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
  g_instance = instance;
  return TRUE;
}

BOOL WINAPI InitializeOrvMan() {
  g_shared.wndProcHook = 0;
  g_shared.wndProcTarget = 0;
  g_shared.cbtHook = 0;
  g_shared.cbtTarget = 0;
  g_shared.shellHook = 0;
  g_shared.shellTarget = 0;
  g_shared.hostProcess = 0;
  return TRUE;
}

void WINAPI FinalizeOrvMan() {}

BOOL WINAPI RegisterWndProcHook(HWND target) {
  return Register(WH_CALLWNDPROC, CallWndProcHook, g_shared.wndProcHook, g_shared.wndProcTarget, target);
}
BOOL WINAPI RegisterCbtHook(HWND target) {
  return Register(WH_CBT, CbtHook, g_shared.cbtHook, g_shared.cbtTarget, target);
}
BOOL WINAPI RegisterShellHook(HWND target) {
  return Register(WH_SHELL, ShellHook, g_shared.shellHook, g_shared.shellTarget, target);
}

BOOL WINAPI DeregisterWndProcHook() { return ::UnhookWindowsHookEx(FromWord<HHOOK>(g_shared.wndProcHook)); }
BOOL WINAPI DeregisterCbtHook() { return ::UnhookWindowsHookEx(FromWord<HHOOK>(g_shared.cbtHook)); }
BOOL WINAPI DeregisterShellHook() { return ::UnhookWindowsHookEx(FromWord<HHOOK>(g_shared.shellHook)); }

}  // extern "C"
