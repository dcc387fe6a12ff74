#include "configurator/pages/etc/SoundSettings.h"

#include <shellapi.h>

#include <string>

namespace orv::configurator {

bool OpenSoundSettings(HWND owner) {
  // control.exe by its full path in the system folder, never through the search path;
  // "mmsys.cpl,,2" is the sound settings opened on their third page, Sounds.
  wchar_t system[MAX_PATH];
  UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  std::wstring control = std::wstring(system) + L"\\control.exe";
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.hwnd = owner;
  info.lpFile = control.c_str();
  info.lpParameters = L"mmsys.cpl,,2";
  info.nShow = SW_SHOWNORMAL;
  return ::ShellExecuteExW(&info) != FALSE;
}

}  // namespace orv::configurator
