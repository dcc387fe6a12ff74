/*
 * Draws one picture from an image list, with optional lines of text over it. The background is
 * either a solid colour or, when transparent, the parent's own painting of that spot. Every setter
 * stores its value and calls Refresh. Refresh resizes the window to the image when autoSize is on,
 * invalidates it, and paints at once unless transparent. link_ is built with a callback that also
 * calls Refresh.
 */
#include "components/imagedx/ImageDx.h"

#include "win/base/Handles.h"

namespace orv::components {

using orv::forms::Handled;
using orv::forms::Message;

// The face colour is read once here, as a plain RGB value, so a later change of system colours
// does not change it.
TImageDx::TImageDx() : link_([this] { Refresh(); }), colour_(::GetSysColor(COLOR_BTNFACE)) {}

bool TImageDx::Create(const orv::forms::Placement& at) {
  orv::forms::Placement place = at;
  // The 200×200 default applies only when both width and height are zero. A width of 50 with
  // height 0 is kept as it is.
  if (place.width == 0 && place.height == 0) place.width = place.height = 200;
  orv::forms::WindowParams params;
  params.className = kClass;
  params.style = 0;
  // Background erasing is reported as done without drawing, because Paint covers the whole client
  // area itself.
  On(WM_ERASEBKGND, [](const Message&) { return Handled(1); });
  OnPaint([this](HDC dc) { Paint(dc); });
  ClickOnRelease();
  return CreateControl(nullptr, params, place);
}

void TImageDx::SetImages(orv::forms::ImageList* images) { link_.SetImages(images); }

void TImageDx::SetImageIndex(int index) {
  imageIndex_ = index;
  Refresh();
}

void TImageDx::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Refresh();
}

void TImageDx::SetCenter(bool center) {
  center_ = center;
  Refresh();
}

void TImageDx::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Refresh();
}

void TImageDx::SetSelected(bool selected) {
  selected_ = selected;
  Refresh();
}

void TImageDx::SetText(const std::vector<std::wstring>& lines) {
  text_ = lines;
  Refresh();
}

void TImageDx::SetTextAlignment(HAlign alignment) {
  textAlignment_ = alignment;
  Refresh();
}

void TImageDx::SetTextLayout(VAlign layout) {
  textLayout_ = layout;
  Refresh();
}

void TImageDx::SetColor(COLORREF colour) {
  colour_ = colour;
  Refresh();
}

void TImageDx::Refresh() {
  // Before Create there is no window, so setters only store their values until then.
  if (!Exists()) return;
  orv::forms::ImageList* images = Images();
  // Autosizing needs an image list whose images have a positive size. Otherwise the current bounds
  // are kept.
  if (images && autoSize_ && images->Width() > 0 && images->Height() > 0) {
    RECT r = PixelBounds();
    if (r.right - r.left != images->Width() || r.bottom - r.top != images->Height()) {
      ::SetWindowPos(Handle(), nullptr, 0, 0, images->Width(), images->Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  ::InvalidateRect(Handle(), nullptr, FALSE);
  // Opaque controls are painted at once. Transparent ones wait for the next ordinary paint.
  if (!transparent_) ::UpdateWindow(Handle());
}

// What lies under a transparent control: its parent's painting of that spot.
void TImageDx::PaintParentBackground(HDC dc) {
  // The viewport origin is moved back by the control's position in the parent. For a control at
  // (30,20), the origin becomes (-30,-20), so the parent's pixel at (30,20) lands on the control's
  // (0,0).
  HWND parent = ParentHandle();
  POINT origin{0, 0};
  ::MapWindowPoints(Handle(), parent, &origin, 1);
  POINT old{};
  ::SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
  ::SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ::SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

void TImageDx::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  // A client rectangle always starts at (0,0), so its right and bottom are the width and height.
  int width = client.right, height = client.bottom;
  if (transparent_) {
    PaintParentBackground(dc);
  } else {
    orv::win::UniqueBrush brush(::CreateSolidBrush(colour_));
    ::FillRect(dc, &client, brush.get());
  }
  orv::forms::ImageList* images = Images();
  if (images && imageIndex_ >= 0) {
    int x = 0, y = 0;
    // Centring only applies without autoSize, because autoSize already makes the control the
    // image's size. An image larger than the control gets negative offsets.
    if (!autoSize_ && center_) {
      x = (width - images->Width()) / 2;
      y = (height - images->Height()) / 2;
    }
    UINT style = selected_ ? ILD_SELECTED : ILD_NORMAL;
    if (transparent_) {
      ::ImageList_Draw(images->Handle(), imageIndex_, dc, x, y, style | ILD_TRANSPARENT);
    } else {
      // Off-screen of the image size filled with the colour, then drawn at (0,0).
      orv::win::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
      // The bitmap is made compatible with the target DC rather than the memory DC, so it has the
      // screen's colour format.
      orv::win::UniqueBitmap bitmap(
          ::CreateCompatibleBitmap(dc, images->Width(), images->Height()));
      {
        orv::win::SelectedObject selected(memory.get(), bitmap.get());
        RECT all{0, 0, images->Width(), images->Height()};
        orv::win::UniqueBrush brush(::CreateSolidBrush(colour_));
        ::FillRect(memory.get(), &all, brush.get());
        ::ImageList_DrawEx(images->Handle(), imageIndex_, memory.get(), 0, 0, 0, 0, colour_,
                           selected_ ? ::GetSysColor(COLOR_HIGHLIGHT) : CLR_NONE, style);
        ::BitBlt(dc, x, y, images->Width(), images->Height(), memory.get(), 0, 0, SRCCOPY);
      }
    }
  }
  // Without text, painting ends after the image.
  if (text_.empty()) return;
  std::wstring joined;
  // Lines are joined with CRLF, so DrawText puts each one on a row of its own.
  for (size_t i = 0; i < text_.size(); ++i) joined += (i ? L"\r\n" : L"") + text_[i];
  orv::win::SelectedObject font(dc, Font());
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  // The text block's height is one font height per line. LayoutShift turns it and the control's
  // height into the top of the text rectangle.
  int block = tm.tmHeight * static_cast<int>(text_.size());
  RECT r{0, orv::layout::LayoutShift(textLayout_, height, block), width, height};
  UINT format = textAlignment_ == HAlign::kRight    ? DT_RIGHT
                : textAlignment_ == HAlign::kCenter ? DT_CENTER
                                                    : DT_LEFT;
  ::SetBkMode(dc, TRANSPARENT);
  ::DrawTextW(dc, joined.c_str(), -1, &r, format | DT_NOPREFIX);
}

}  // namespace orv::components
