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

// The character height in pixels at `dpi` pixels per inch (a size in points follows the
// scale; a pixel height is taken as it is), and at the scale the windows are laid out with
// now (UiDpi()).
int FontPixelHeightFor(const FontSpec& fontSpec, int dpi);
int FontPixelHeight(const FontSpec& fontSpec);

// The font at `dpi`, and at UiDpi(). A font made for one scale is made again when the
// windows are laid out at another.
orv::win::UniqueFont CreateFontFor(const FontSpec& fontSpec, int dpi);
orv::win::UniqueFont CreateFontFrom(const FontSpec& fontSpec);

// The forms' user-interface font, "ＭＳ Ｐゴシック" 12 pixels high at 96 DPI, scaled: the
// one for UiDpi(), or for `dpi`. Each is made once and lives as long as the program.
HFONT UiFont();
HFONT UiFontFor(int dpi);

}  // namespace orv::forms
