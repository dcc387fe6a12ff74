/*
 * Draws panel bevels as nested one-pixel rings in the system highlight and shadow colours, each
 * edge an opaque fill of a thin rectangle.
 */
#include "forms/Bevel.h"

namespace orv::forms {
namespace {

void FillLine(HDC dc, int left, int top, int width, int height, COLORREF colour) {
  RECT r{left, top, left + width, top + height};
  ::SetBkColor(dc, colour);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

}  // namespace

void DrawBevel(HDC dc, RECT& r, Bevel bevel, int width) {
  if (bevel == Bevel::kNone || width <= 0) return;
  COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
  COLORREF topLeft = bevel == Bevel::kRaised ? light : dark;
  COLORREF bottomRight = bevel == Bevel::kRaised ? dark : light;
  COLORREF oldBk = ::GetBkColor(dc);
  for (int i = 0; i < width; ++i) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // A rectangle used up before `width` rings ends the loop early.
    if (w <= 0 || h <= 0) break;
    FillLine(dc, r.left, r.top, w, 1, topLeft);
    FillLine(dc, r.left, r.top, 1, h, topLeft);
    // Drawn after the top and left edges, so both shared corner pixels take the bottom-right
    // colour.
    FillLine(dc, r.left, r.bottom - 1, w, 1, bottomRight);
    FillLine(dc, r.right - 1, r.top, 1, h, bottomRight);
    ::InflateRect(&r, -1, -1);
  }
  ::SetBkColor(dc, oldBk);
}

}  // namespace orv::forms
