// A hook library of the tests' own, put in place of the stand-in host's library: a host
// that is slow or stuck. ORV_TEST_HOST_STALL in the environment (inherited from the test
// through the resident) says how:
//   unset      the initialiser never returns: the host starts but never announces itself;
//   "<ms>"     every registration and removal takes that long;
//   "<ms>x<n>" only the first n of them do;
//   "hang"     none of them ever returns.
// What the host holds is visible to the test: the named events "OrvStallingHooks.wndproc"
// and "OrvStallingHooks.cbt" exist while the hook is registered, and the manual-reset event
// "OrvStallingHooks.busy" is set while a command stalls.
#include <windows.h>

namespace {

constexpr wchar_t kVariable[] = L"ORV_TEST_HOST_STALL";

struct Held {
  const wchar_t* name;
  HANDLE event;
};
Held g_wndProc{L"OrvStallingHooks.wndproc", nullptr};
Held g_cbt{L"OrvStallingHooks.cbt", nullptr};
HANDLE g_busy = nullptr;
DWORD g_stallMs = 0;
DWORD g_stallsLeft = 0xFFFFFFFF;

// Reads the setting; false when it is not set.
bool ReadSetting() {
  wchar_t text[32] = L"";
  const DWORD length = ::GetEnvironmentVariableW(kVariable, text, 32);
  if (length == 0 || length >= 32) return false;
  if (text[0] == L'h') {
    g_stallMs = INFINITE;
    return true;
  }
  const wchar_t* p = text;
  for (; *p >= L'0' && *p <= L'9'; ++p) g_stallMs = g_stallMs * 10 + static_cast<DWORD>(*p - L'0');
  if (*p == L'x') {
    g_stallsLeft = 0;
    for (++p; *p >= L'0' && *p <= L'9'; ++p) g_stallsLeft = g_stallsLeft * 10 + static_cast<DWORD>(*p - L'0');
  }
  return true;
}

void Stall() {
  if (g_stallsLeft == 0) return;
  if (g_stallsLeft != 0xFFFFFFFF) --g_stallsLeft;
  ::SetEvent(g_busy);
  ::Sleep(g_stallMs);
  ::ResetEvent(g_busy);
}

BOOL Register(Held& held) {
  Stall();
  if (!held.event) held.event = ::CreateEventW(nullptr, TRUE, FALSE, held.name);
  return held.event != nullptr;
}

BOOL Deregister(Held& held) {
  Stall();
  if (held.event) ::CloseHandle(held.event);
  held.event = nullptr;
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
BOOL WINAPI InitializeOrvMan() {
  if (!ReadSetting()) {
    for (;;) ::Sleep(INFINITE);
  }
  g_busy = ::CreateEventW(nullptr, TRUE, FALSE, L"OrvStallingHooks.busy");
  return TRUE;
}
void WINAPI FinalizeOrvMan() {}
BOOL WINAPI RegisterWndProcHook(HWND) { return Register(g_wndProc); }
BOOL WINAPI RegisterCbtHook(HWND) { return Register(g_cbt); }
BOOL WINAPI RegisterShellHook(HWND) { return FALSE; }
BOOL WINAPI DeregisterWndProcHook() { return Deregister(g_wndProc); }
BOOL WINAPI DeregisterCbtHook() { return Deregister(g_cbt); }
BOOL WINAPI DeregisterShellHook() { return TRUE; }

}  // extern "C"
