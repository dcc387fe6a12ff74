// The tooltip of the resident's tray icon as a user sees it: the pointer rests on the icon
// and the tooltip's text is read from the window that shows it.
#pragma once

#include <string>

namespace orv::test {

// The line the resident adds when it cannot track the 32-bit programs.
inline constexpr wchar_t kNoticeTip[] = L"32ビットのプログラムは追跡されません";

// Rests the pointer on the first tray icon; the text of the tooltip shown, or "".
std::wstring IconTooltip();

// With ORV_SHOT set to a file path: the screen as a BMP file there, for a look.
void SaveScreenIfAsked();

}  // namespace orv::test
