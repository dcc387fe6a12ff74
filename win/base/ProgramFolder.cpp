/*
 * Gives the folder of the running program's file, which is its module file name up to the last
 * slash or backslash, and joins file names onto it. When that name cannot be had, the folder is
 * empty.
 */
#include "win/base/ProgramFolder.h"

#include <windows.h>

namespace orv::win {

std::wstring ProgramFolder() {
  // Long paths: grow the buffer until the whole name fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the name was cut off, so the buffer doubles and the
    // call is made again.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring BesideProgram(const std::wstring& fileName) { return ProgramFolder() + fileName; }

}  // namespace orv::win
