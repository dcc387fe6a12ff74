#include "forms/Font.h"

#include "forms/Dpi.h"

namespace orv::forms {

int FontPixelHeight(const FontSpec& fontSpec) {
  if (fontSpec.pixels != 0) return fontSpec.pixels < 0 ? -fontSpec.pixels : fontSpec.pixels;
  orv::win::WindowDc screen(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
  return ::MulDiv(fontSpec.points, dpi, 72);
}

orv::win::UniqueFont CreateFontFrom(const FontSpec& fontSpec) {
  LOGFONTW lf{};
  lf.lfHeight = -FontPixelHeight(fontSpec);  // negative: the character height, without leading
  lf.lfWeight = fontSpec.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = fontSpec.italic;
  lf.lfUnderline = fontSpec.underline;
  lf.lfStrikeOut = fontSpec.strikeOut;
  lf.lfCharSet = fontSpec.charSet;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  fontSpec.name.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return orv::win::UniqueFont(::CreateFontIndirectW(&lf));
}

HFONT UiFont() {
  static orv::win::UniqueFont font = [] {
    FontSpec fontSpec;
    fontSpec.pixels = Scale(12);
    return CreateFontFrom(fontSpec);
  }();
  return font.get();
}

}  // namespace orv::forms
