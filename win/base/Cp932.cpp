/*
 * Converts between code page 932 bytes and UTF-16 with the usual two Win32 calls: one to measure
 * the result, one to fill a buffer of that length.
 */
#include "win/base/Cp932.h"

#include <windows.h>

namespace orv::win {

std::wstring WideFromCp932(std::string_view text) {
  // Empty input returns at once, without calling the API.
  if (text.empty()) return {};
  // The first call only measures. A result of zero or less gives an empty string; otherwise the
  // second call fills exactly n characters.
  int n = ::MultiByteToWideChar(kCp932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0)
    ::MultiByteToWideChar(kCp932, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string Cp932FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  int n = ::WideCharToMultiByte(kCp932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    ::WideCharToMultiByte(kCp932, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                          nullptr, nullptr);
  return out;
}

}  // namespace orv::win
