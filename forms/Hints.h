// Hints of controls have two parts, "short|long": the short part shows as a tooltip, the
// long one in a status bar. A hint without "|" is both.
#pragma once

#include <string>

namespace orv::forms {

inline std::wstring ShortHint(const std::wstring& hint) {
  return hint.substr(0, hint.find(L'|'));
}

inline std::wstring LongHint(const std::wstring& hint) {
  size_t bar = hint.find(L'|');
  return bar == std::wstring::npos ? hint : hint.substr(bar + 1);
}

}  // namespace orv::forms
