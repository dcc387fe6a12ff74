#include "tests/wine/common/ProgramFolder.h"

#include <windows.h>

namespace orv::test {

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring ShippedFile(const std::wstring& name) { return ProgramFolder() + L"..\\bin\\" + name; }

}  // namespace orv::test
