#include "configurator/pages/design/ColorButton.h"

#include <vector>

#include "core/cfgpages/ColorGlyph.h"
#include "win/base/Colors.h"

namespace orv::configurator {

win::UniqueIcon MakeColorButtonIcon(COLORREF color) {
  using namespace cfgpages;
  // A system colour shows as the colour it stands for, as everywhere it is drawn.
  ColorGlyph glyph = MakeColorGlyph(win::ShownColor(color));
  // The colour picture (top-down 32-bit) and the mask: set where the background shows.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kGlyphWidth;
  info.bmiHeader.biHeight = -kGlyphHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  win::UniqueBitmap picture(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!picture || !bits) return {};
  const int maskStride = ((kGlyphWidth + 15) / 16) * 2;  // words per row
  std::vector<BYTE> mask(static_cast<size_t>(maskStride * kGlyphHeight), 0);
  auto* out = static_cast<DWORD*>(bits);
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      uint32_t c = glyph.At(x, y);
      bool transparent = c == glyph.transparent;
      // DIB pixels are 0x00RRGGBB; the transparent ones are black under the mask.
      out[y * kGlyphWidth + x] =
          transparent ? 0 : ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
      if (transparent) mask[static_cast<size_t>(y * maskStride + x / 8)] |= 0x80 >> (x % 8);
    }
  }
  win::UniqueBitmap maskBitmap(::CreateBitmap(kGlyphWidth, kGlyphHeight, 1, 1, mask.data()));
  ICONINFO icon{};
  icon.fIcon = TRUE;
  icon.hbmMask = maskBitmap.get();
  icon.hbmColor = picture.get();
  return win::UniqueIcon(::CreateIconIndirect(&icon));
}

void ColorButton::SetColor(COLORREF color) {
  // A picture-only button (with or without the common controls' version 6).
  LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
  if (!(style & BS_ICON)) ::SetWindowLongPtrW(Handle(), GWL_STYLE, style | BS_ICON);
  win::UniqueIcon next = MakeColorButtonIcon(color);
  SetPicture(next.get());
  picture_ = std::move(next);  // the old picture goes once the button shows the new one
  tag = static_cast<int>(color);
}

}  // namespace orv::configurator
