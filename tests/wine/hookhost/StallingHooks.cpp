// A hook library of the tests' own whose initialiser never returns: put in place of the
// stand-in host's library, it makes a host that starts but never announces itself.
#include <windows.h>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
BOOL WINAPI InitializeOrvMan() {
  for (;;) ::Sleep(INFINITE);
}

}  // extern "C"
