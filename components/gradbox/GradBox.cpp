/*
 * Paints a windowless box with a banded colour gradient and its caption centred on top. Each
 * gradient setter goes through GradientChanged, which redraws the gradient buffer when buffered,
 * repaints, then fires OnChange. With buffering on, Update makes two Buffers: gradBuffer_ keeps
 * the drawn bands and textBuffer_ is a scratch bitmap. On each paint, the clipped part of
 * gradBuffer_ is copied into textBuffer_, the caption is drawn there, and the result goes to the
 * screen. A caption change therefore never redraws the bands.
 */
#include "components/gradbox/GradBox.h"

#include <utility>

#include "core/gradient/GradientBands.h"
#include "forms/Window.h"

namespace orv::components {
namespace {

constexpr int kInitialSize = 128;

// System colours (top bit set) as the colour they currently stand for.
COLORREF ColorToRgb(COLORREF color) {
  // A system colour keeps its index in the low byte, so the colour is looked up at each call and
  // follows the current system scheme.
  if (color & 0x80000000u) return ::GetSysColor(static_cast<int>(color & 0xFF));
  return color;
}

}  // namespace

// The memory DC is made once, on first use. The bitmap is only remade when the size changes or
// none exists yet.
void TGradBox::Buffer::Resize(int w, int h) {
  if (!dc) {
    orv::win::WindowDc screen(nullptr);
    dc.reset(::CreateCompatibleDC(screen.get()));
  }
  if (w == width && h == height && bitmap) return;
  // The DC's original bitmap is put back first, so the old bitmap is no longer selected when
  // bitmap.reset deletes it.
  if (initialBitmap) ::SelectObject(dc.get(), initialBitmap);
  bitmap.reset();
  width = w;
  height = h;
  // A zero or negative size leaves the buffer without a bitmap. Callers test bitmap before drawing
  // into it.
  if (w <= 0 || h <= 0) return;
  orv::win::WindowDc screen(nullptr);
  bitmap.reset(::CreateCompatibleBitmap(screen.get(), w, h));
  HGDIOBJ previous = ::SelectObject(dc.get(), bitmap.get());
  // Only the first selection returns the DC's own original bitmap. Later ones return bitmaps this
  // Buffer made, so they are not recorded.
  if (!initialBitmap) initialBitmap = previous;
}

TGradBox::Buffer::~Buffer() {
  // The bitmap may only be deleted once no device context holds it.
  if (dc && initialBitmap) ::SelectObject(dc.get(), initialBitmap);
}

TGradBox::TGradBox(orv::forms::Window& parent) : GraphicControl(parent, /*opaque=*/true) {
  // The box starts 128×128 until its owner sets other bounds or an alignment.
  SetBounds(RECT{0, 0, kInitialSize, kInitialSize});
  font_ = orv::forms::CreateFontFrom(fontSpec_);
}

TGradBox::~TGradBox() = default;

void TGradBox::SetStartColor(COLORREF color) {
  startColor_ = color;
  GradientChanged();
}

void TGradBox::SetEndColor(COLORREF color) {
  endColor_ = color;
  GradientChanged();
}

void TGradBox::SetGradStep(std::uint8_t steps) {
  // Zero bands would leave nothing to draw, so it is ignored like an unchanged value.
  if (steps == 0 || steps == gradStep_) return;
  gradStep_ = steps;
  GradientChanged();
}

void TGradBox::SetDirection(TGradDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  GradientChanged();
}

void TGradBox::GradientChanged() {
  // The bands are redrawn before Repaint, so the next paint copies the new gradient and not the
  // old one.
  RebuildGradient();
  Repaint();
  if (OnChange) OnChange(*this);
}

void TGradBox::SetBufferling(bool on) {
  if (on == bufferling_) return;
  bufferling_ = on;
  Update();
}

void TGradBox::SetCaption(std::wstring caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Repaint();
}

void TGradBox::SetFont(const orv::forms::FontSpec& font) {
  fontSpec_ = font;
  font_ = orv::forms::CreateFontFrom(fontSpec_);
  Repaint();
}

void TGradBox::Update() {
  // Both buffers are dropped first, so turning buffering off leaves Buffered() false and painting
  // goes straight to the screen.
  gradBuffer_.reset();
  textBuffer_.reset();
  if (bufferling_) {
    gradBuffer_ = std::make_unique<Buffer>();
    textBuffer_ = std::make_unique<Buffer>();
    RebuildGradient();
  }
  if (Attached() && Parent().Exists()) ::UpdateWindow(Parent().Handle());
}

SIZE TGradBox::TextExtent(const std::wstring& text) const {
  SIZE size{0, 0};
  orv::win::WindowDc screen(nullptr);
  orv::win::SelectedObject font(screen.get(), font_.get());
  ::GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

void TGradBox::RebuildGradient() {
  // Unbuffered boxes draw their bands during Paint, so there is nothing to prepare here.
  if (!Buffered()) return;
  gradBuffer_->Resize(Width(), Height());
  textBuffer_->Resize(Width(), Height());
  // A box with zero width or height has no bitmap, and nothing is drawn.
  if (gradBuffer_->bitmap) DrawGradient(gradBuffer_->dc.get(), Width(), Height());
}

void TGradBox::DrawGradient(HDC dc, int width, int height) {
  using orv::gradient::RgbFromColorRef;
  // On a palette display both ends are mapped to the palette first.
  const auto start = RgbFromColorRef(::GetNearestColor(dc, ColorToRgb(startColor_)));
  const auto end = RgbFromColorRef(::GetNearestColor(dc, ColorToRgb(endColor_)));
  const bool vertical = direction_ == gdVertical;
  const auto bands =
      orv::gradient::ComputeBands(start, end, gradStep_, vertical ? height : width);
  // ExtTextOut's opaque fill uses the background colour, so it is set per band and restored
  // afterwards.
  const COLORREF previousBk = ::GetBkColor(dc);
  for (const auto& band : bands) {
    RECT r = vertical ? RECT{0, band.from, width, band.to} : RECT{band.from, 0, band.to, height};
    // An opaque empty text is the cheapest solid fill GDI offers.
    ::SetBkColor(dc, orv::gradient::ColorRefFromRgb(band.color));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    // This counts every band rectangle, buffered or not, and is what BandFills reports.
    ++bandFills_;
  }
  ::SetBkColor(dc, previousBk);
}

void TGradBox::DrawCaption(HDC dc, int width, int height) const {
  // An empty caption selects no font and draws nothing.
  if (caption_.empty()) return;
  orv::win::SelectedObject font(dc, font_.get());
  const int length = static_cast<int>(caption_.size());
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(dc, caption_.c_str(), length, &size);
  // Centring example: width 128 and a caption 40 wide gives x = 44. A caption wider than the box
  // gets a negative x and is cut on both sides.
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = ::SetTextColor(dc, ColorToRgb(fontSpec_.color));
  const UINT oldAlign = ::SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ::TextOutW(dc, (width - size.cx) / 2, (height - size.cy) / 2, caption_.c_str(), length);
  ::SetTextAlign(dc, oldAlign);
  ::SetTextColor(dc, oldColor);
  ::SetBkMode(dc, oldMode);
}

void TGradBox::Paint(HDC dc) {
  const int width = Width();
  const int height = Height();
  if (!Buffered()) {
    DrawGradient(dc, width, height);
    DrawCaption(dc, width, height);
    return;
  }
  // Resized since the gradient was drawn: draw it anew for the new size.
  if (gradBuffer_->width != width || gradBuffer_->height != height || !gradBuffer_->bitmap) {
    // RebuildGradient resizes both buffers, so textBuffer_ always matches gradBuffer_'s size.
    RebuildGradient();
  }
  // A zero-sized box has no bitmaps, so nothing is painted.
  if (!gradBuffer_->bitmap || !textBuffer_->bitmap) return;
  RECT clip{};
  // Only the clipped rectangle is composed and copied, so a small invalid area costs two small
  // blits.
  if (::GetClipBox(dc, &clip) == NULLREGION) return;
  const int cw = clip.right - clip.left;
  const int ch = clip.bottom - clip.top;
  HDC text = textBuffer_->dc.get();
  ::BitBlt(text, clip.left, clip.top, cw, ch, gradBuffer_->dc.get(), clip.left, clip.top, SRCCOPY);
  DrawCaption(text, width, height);
  ::BitBlt(dc, clip.left, clip.top, cw, ch, text, clip.left, clip.top, SRCCOPY);
}

}  // namespace orv::components
