/*
 * Paints a panel whose frame Panel::Paint draws, then a picture inside the frame's Inset on every
 * side. The picture is stretched to fill that area, centred in it, or placed at its top-left.
 * Setters only invalidate without erasing, and the next paint uses the new values.
 */
#include "components/imagepanel/ImagePanel.h"

namespace orv::components {

bool TImagePanel::Create(const orv::forms::Placement& at, const orv::forms::PanelStyle& style) {
  return CreateWithClass(kClass, at, style);
}

void TImagePanel::SetPicture(orv::win::UniqueBitmap picture) {
  picture_ = std::move(picture);
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TImagePanel::SetCenter(bool center) {
  center_ = center;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TImagePanel::SetStretch(bool stretch) {
  stretch_ = stretch;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TImagePanel::Paint(HDC dc, const RECT& client) {
  Panel::Paint(dc, client);
  // Without a picture, only the panel itself is painted.
  if (!picture_) return;
  BITMAP info{};
  ::GetObjectW(picture_.get(), sizeof info, &info);
  int inset = Inset();
  // The free area is the client size less Inset on both sides.
  int freeWidth = client.right - 2 * inset;
  int freeHeight = client.bottom - 2 * inset;
  orv::win::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  orv::win::SelectedObject selected(memory.get(), picture_.get());
  // Stretching fills the free area exactly, whatever the picture's proportions.
  if (stretch_) {
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, inset, inset, freeWidth, freeHeight, memory.get(), 0, 0, info.bmWidth,
                 info.bmHeight, SRCCOPY);
    return;
  }
  int x = inset, y = inset;
  if (center_) {
    // With a free width of 100 and a 60-pixel-wide bitmap, x = inset + 20. A larger bitmap gets a
    // negative offset and overhangs on both sides.
    x += (freeWidth - info.bmWidth) / 2;
    y += (freeHeight - info.bmHeight) / 2;
  }
  ::BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory.get(), 0, 0, SRCCOPY);
}

}  // namespace orv::components
