/*
 * Lists the face names of the screen device's fonts: GDI enumeration feeds a callback that appends
 * each name, then the list is sorted by the user's locale without regard to case and names that
 * compare equal are dropped.
 */
#include "configurator/pages/design/FontNames.h"

#include <windows.h>

#include <algorithm>

#include "win/base/Handles.h"

namespace orv::configurator {

namespace {

int CALLBACK AddFontName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
  // Names starting with "@" are skipped; returning 1 keeps the enumeration going.
  if (font->lfFaceName[0] != L'@')
    reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(font->lfFaceName);
  return 1;
}

}  // namespace

std::vector<std::wstring> ScreenFontNames() {
  std::vector<std::wstring> names;
  win::WindowDc screen(nullptr);
  LOGFONTW query{};
  // With DEFAULT_CHARSET a face is reported once for each character set it supports, so one name
  // can arrive several times; the unique step below removes the repeats.
  query.lfCharSet = DEFAULT_CHARSET;
  ::EnumFontFamiliesExW(screen.get(), &query, &AddFontName, reinterpret_cast<LPARAM>(&names), 0);
  auto less = [](const std::wstring& a, const std::wstring& b) {
    return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) ==
           CSTR_LESS_THAN;
  };
  std::sort(names.begin(), names.end(), less);
  names.erase(std::unique(names.begin(), names.end(),
                          [&](const std::wstring& a, const std::wstring& b) {
                            return !less(a, b) && !less(b, a);
                          }),
              names.end());
  return names;
}

}  // namespace orv::configurator
