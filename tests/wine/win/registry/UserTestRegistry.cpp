// The shared store cases on the real registry: HKEY_CURRENT_USER of the test's own Wine
// prefix.
#include <windows.h>

#include "tests/native/store/TestRegistry.h"
#include "win/registry/UserRegistry.h"

namespace orv::store::test {

void ResetTestRegistry() { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane"); }

RegistryOpener TestRegistryOpener() { return &win::OpenUserRegistry; }

}  // namespace orv::store::test
