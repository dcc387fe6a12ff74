// A font as the forms describe it (name, size, colour, style, character set) and the GDI
// font made from it. Sizes are in points, as the design settings store them, unless a
// pixel height is given.
#pragma once

#include <windows.h>

#include <string>

#include "win/base/Handles.h"

namespace orv::forms {

struct FontSpec {
  std::wstring name = L"ＭＳ Ｐゴシック";
  int points = 9;
  int pixels = 0;  // when non-zero: the character height in pixels, instead of points
  COLORREF color = RGB(0, 0, 0);
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  BYTE charSet = SHIFTJIS_CHARSET;

  friend bool operator==(const FontSpec& a, const FontSpec& b) {
    return a.name == b.name && a.points == b.points && a.pixels == b.pixels &&
           a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet;
  }
  friend bool operator!=(const FontSpec& a, const FontSpec& b) { return !(a == b); }
};

// The character height in pixels for the screen's logical resolution.
int FontPixelHeight(const FontSpec& fontSpec);

orv::win::UniqueFont CreateFontFrom(const FontSpec& fontSpec);

// The forms' user-interface font, 12-pixel "ＭＳ Ｐゴシック" at the display's scale; lives
// as long as the program.
HFONT UiFont();

}  // namespace orv::forms
