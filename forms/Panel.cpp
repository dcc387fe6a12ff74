#include "forms/Panel.h"

#include "forms/GraphicControl.h"
#include "win/base/Handles.h"

namespace orv::forms {
namespace {

COLORREF ColorToRgb(COLORREF color) {
  if (color & 0x80000000u) return ::GetSysColor(static_cast<int>(color & 0xFF));
  return color;
}

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
  ::SetBkColor(dc, color);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// One bevel, `width` pixels deep, drawn inside `r`, which then shrinks by it: the top and
// left edges in `topLeft`, the bottom and right ones in `bottomRight`.
void Frame3D(HDC dc, RECT& r, COLORREF topLeft, COLORREF bottomRight, int width) {
  for (int i = 0; i < width && r.right - r.left > 0 && r.bottom - r.top > 0; ++i) {
    FillSolid(dc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
    FillSolid(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    FillSolid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillSolid(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    // The top-right and bottom-left corner pixels belong to the darker edge.
    ::InflateRect(&r, -1, -1);
  }
}

void DrawBevel(HDC dc, RECT& r, Bevel bevel, int width) {
  if (bevel == Bevel::None) return;
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
  if (bevel == Bevel::Raised) {
    Frame3D(dc, r, light, dark, width);
  } else {
    Frame3D(dc, r, dark, light, width);
  }
}

}  // namespace

Panel::Panel(Window& parent) : Window(parent.Instance()), parent_(parent) {
  On(WM_ERASEBKGND, [](const Message&) { return Handled(1); });  // WM_PAINT covers it all
  On(WM_PAINT, [this](const Message&) {
    PaintPanel();
    return Handled();
  });
}

bool Panel::Create(const RECT& bounds) {
  WindowParams params;
  params.className = kWindowClass;
  params.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  params.left = bounds.left;
  params.top = bounds.top;
  params.width = bounds.right - bounds.left;
  params.height = bounds.bottom - bounds.top;
  params.parentOrOwner = parent_.Handle();
  params.classStyle = 0;
  return CreateHandle(params);
}

void Panel::AlignToParent() {
  if (!Exists()) return;
  RECT r = parent_.AlignRect();
  ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Panel::SetBevels(Bevel inner, Bevel outer, int width) {
  inner_ = inner;
  outer_ = outer;
  width_ = width < 0 ? 0 : width;
  RealignGraphics();
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void Panel::SetColor(COLORREF color) {
  color_ = color;
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

int Panel::BevelSize() const {
  return (inner_ != Bevel::None ? width_ : 0) + (outer_ != Bevel::None ? width_ : 0);
}

RECT Panel::AlignRect() const {
  RECT r = Window::AlignRect();
  const int size = BevelSize();
  ::InflateRect(&r, -size, -size);
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

void Panel::PaintPanel() {
  PAINTSTRUCT ps{};
  HDC dc = ::BeginPaint(Handle(), &ps);
  if (!dc) return;
  RECT r = Window::AlignRect();
  DrawBevel(dc, r, outer_, width_);
  DrawBevel(dc, r, inner_, width_);
  {
    // The face, except where opaque controls paint anyway.
    const int saved = ::SaveDC(dc);
    ForEachOpaqueGraphic(
        [dc](const RECT& b) { ::ExcludeClipRect(dc, b.left, b.top, b.right, b.bottom); });
    FillSolid(dc, r, ColorToRgb(color_));
    ::RestoreDC(dc, saved);
  }
  PaintGraphics(dc);
  ::EndPaint(Handle(), &ps);
}

}  // namespace orv::forms
