// Stored colours: a value with its top bit set stands for a system colour (its low byte is
// the COLOR_* index), any other is an RGB value.
#pragma once

#include <windows.h>

namespace orv::win {

inline constexpr COLORREF kSystemColorFlag = 0x80000000u;

// The RGB value a stored colour stands for now.
inline COLORREF ShownColor(COLORREF stored) {
  return (stored & kSystemColorFlag) ? ::GetSysColor(static_cast<int>(stored & 0xFF)) : stored;
}

}  // namespace orv::win
