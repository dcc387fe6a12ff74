#include "forms/Font.h"

#include "forms/Dpi.h"

namespace orv::forms {

int FontPixelHeight(const FontSpec& spec) {
  if (spec.pixels != 0) return spec.pixels < 0 ? -spec.pixels : spec.pixels;
  orv::win::WindowDc screen(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
  return ::MulDiv(spec.points, dpi, 72);
}

orv::win::UniqueFont CreateFontFrom(const FontSpec& spec) {
  LOGFONTW lf{};
  lf.lfHeight = -FontPixelHeight(spec);  // negative: the character height, without leading
  lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = spec.italic;
  lf.lfUnderline = spec.underline;
  lf.lfStrikeOut = spec.strikeOut;
  lf.lfCharSet = spec.charSet;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  spec.name.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return orv::win::UniqueFont(::CreateFontIndirectW(&lf));
}

HFONT UiFont() {
  static orv::win::UniqueFont font = [] {
    FontSpec spec;
    spec.pixels = Scale(12);
    return CreateFontFrom(spec);
  }();
  return font.get();
}

}  // namespace orv::forms
