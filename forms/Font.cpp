/*
 * Turns a FontSpec into a character height and a GDI font for a given DPI. It also caches the
 * forms' user-interface font per DPI in a static map whose fonts live until the program ends.
 */
#include "forms/Font.h"

#include <map>

#include "forms/Dpi.h"

namespace orv::forms {

int FontPixelHeightFor(const FontSpec& fontSpec, int dpi) {
  // A pixel height wins over points and loses its sign: -16 and 16 both give 16.
  if (fontSpec.pixels != 0) return fontSpec.pixels < 0 ? -fontSpec.pixels : fontSpec.pixels;
  // Points scale by dpi/72: 9 points at 96 DPI give MulDiv(9, 96, 72) = 12 pixels; a dpi of zero
  // or below counts as 96.
  return ::MulDiv(fontSpec.points, dpi > 0 ? dpi : 96, 72);
}

int FontPixelHeight(const FontSpec& fontSpec) { return FontPixelHeightFor(fontSpec, UiDpi()); }

orv::win::UniqueFont CreateFontFor(const FontSpec& fontSpec, int dpi) {
  LOGFONTW lf{};
  lf.lfHeight = -FontPixelHeightFor(fontSpec, dpi);  // negative: the character height, without leading
  lf.lfWeight = fontSpec.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = fontSpec.italic;
  lf.lfUnderline = fontSpec.underline;
  lf.lfStrikeOut = fontSpec.strikeOut;
  lf.lfCharSet = fontSpec.charSet;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  // copy writes no terminator, but the zeroed LOGFONTW keeps the name terminated, since at most
  // LF_FACESIZE-1 characters are copied.
  fontSpec.name.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return orv::win::UniqueFont(::CreateFontIndirectW(&lf));
}

orv::win::UniqueFont CreateFontFrom(const FontSpec& fontSpec) { return CreateFontFor(fontSpec, UiDpi()); }

HFONT UiFont() { return UiFontFor(UiDpi()); }

HFONT UiFontFor(int dpi) {
  // One per scale the program has laid windows out at (seldom more than two).
  static std::map<int, orv::win::UniqueFont> fonts;
  // operator[] inserts an empty handle for a new dpi, so each scale's font is made once, on its
  // first request.
  auto& font = fonts[dpi];
  if (!font) {
    FontSpec fontSpec;
    // The 12 design pixels are scaled to `dpi`; the pixel height is then taken as it stands.
    fontSpec.pixels = ScaleFor(12, dpi);
    font = CreateFontFor(fontSpec, dpi);
  }
  return font.get();
}

}  // namespace orv::forms
