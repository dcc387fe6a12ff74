// A hook library of the tests' own with OrvMan31's eight exports, whose registrations are
// all refused: put in place of the stand-in host's library, it shows how the resident
// reports a registration that failed in the host.
#include <windows.h>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
BOOL WINAPI InitializeOrvMan() { return TRUE; }
void WINAPI FinalizeOrvMan() {}
BOOL WINAPI RegisterWndProcHook(HWND) { return FALSE; }
BOOL WINAPI RegisterCbtHook(HWND) { return FALSE; }
BOOL WINAPI RegisterShellHook(HWND) { return FALSE; }
BOOL WINAPI DeregisterWndProcHook() { return TRUE; }
BOOL WINAPI DeregisterCbtHook() { return TRUE; }
BOOL WINAPI DeregisterShellHook() { return TRUE; }

}  // extern "C"
