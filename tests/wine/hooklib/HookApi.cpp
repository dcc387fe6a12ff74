/*
 * Loads the hook library by full path and fills HookApi's eight function pointers by looking up
 * each export under its name from the hook namespace. Load succeeds only when the module and every
 * export are present.
 */
#include "tests/wine/hooklib/HookApi.h"

namespace orv::test {

namespace {

template <typename F>
bool Find(HMODULE module, const char* name, F& out) {
  out = reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
  return out != nullptr;
}

}  // namespace

bool HookApi::Load(const std::wstring& path) {
  module.reset(::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!module) return false;
  HMODULE m = module.get();
  using namespace hook;
  // Bitwise & instead of && runs every lookup even after one fails, so each pointer is still set,
  // or left null if its export is missing.
  return Find(m, kInitializeOrvMan, InitializeOrvMan) & Find(m, kFinalizeOrvMan, FinalizeOrvMan) &
         Find(m, kRegisterWndProcHook, RegisterWndProcHook) & Find(m, kRegisterCbtHook, RegisterCbtHook) &
         Find(m, kRegisterShellHook, RegisterShellHook) &
         Find(m, kDeregisterWndProcHook, DeregisterWndProcHook) &
         Find(m, kDeregisterCbtHook, DeregisterCbtHook) & Find(m, kDeregisterShellHook, DeregisterShellHook);
}

}  // namespace orv::test
