// OrvMan31.dll loaded by full path, with its eight exports looked up by name.
#pragma once

#include <windows.h>

#include <string>

#include "hooklib/OrvMan31Api.h"
#include "win/base/Handles.h"

namespace orv::test {

struct HookApi {
  win::UniqueModule module;
  hook::TInitializeOrvMan InitializeOrvMan = nullptr;
  hook::TFinalizeOrvMan FinalizeOrvMan = nullptr;
  hook::TRegisterHook RegisterWndProcHook = nullptr;
  hook::TRegisterHook RegisterCbtHook = nullptr;
  hook::TRegisterHook RegisterShellHook = nullptr;
  hook::TDeregisterHook DeregisterWndProcHook = nullptr;
  hook::TDeregisterHook DeregisterCbtHook = nullptr;
  hook::TDeregisterHook DeregisterShellHook = nullptr;

  // Loads the library; false unless the module and all eight exports were found.
  bool Load(const std::wstring& path);
};

}  // namespace orv::test
