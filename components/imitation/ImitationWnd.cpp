#include "components/imitation/ImitationWnd.h"

#include <vector>

#include "core/imitation/ImitationGeometry.h"

namespace orv::components {
namespace {

using orv::forms::Handled;
using orv::forms::Message;
using orv::forms::NotHandled;

constexpr COLORREF kSystemColour = 0x80000000u;

COLORREF Resolve(COLORREF color) {
  return (color & kSystemColour) ? ::GetSysColor(static_cast<int>(color & 0xFF)) : color;
}

// Window texts and class names are read up to this many characters.
constexpr int kMaxText = 260;

}  // namespace

TImitationWnd::TImitationWnd()
    : color_(kSystemColour | COLOR_WINDOW), fontColor_(kSystemColour | COLOR_WINDOWTEXT) {
  // A changed caption is also the hint, and shows at once.
  On(WM_SETTEXT, [this](const Message& msg) {
    LRESULT result = DefaultProc(msg);
    hint = Caption();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return Handled(result);
  });
  On(WM_ERASEBKGND, [this](const Message& msg) {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    orv::win::UniqueBrush face(::CreateSolidBrush(Resolve(color_)));
    ::FillRect(reinterpret_cast<HDC>(msg.wParam), &client, face.get());
    return Handled(1);
  });
  OnPaint([this](HDC dc) { Paint(dc); });
  On(WM_PRINTCLIENT, [this](const Message& msg) {
    HDC dc = reinterpret_cast<HDC>(msg.wParam);
    Send(WM_ERASEBKGND, msg.wParam);
    Paint(dc);
    return Handled();
  });
}

bool TImitationWnd::Create(orv::forms::Window& parent, int left, int top) {
  orv::forms::WindowParams params;
  params.className = kClass;
  params.style = 0;  // no frame of the system's: the control draws its own
  params.classStyle = 0;  // every press picks: a quick second one is no double-click
  params.background = nullptr;
  if (!CreateControl(nullptr, params, orv::forms::Placement{&parent, 0, 0, 10, 10})) return false;
  ::SetWindowPos(Handle(), nullptr, left, top, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void TImitationWnd::SetWnd(HWND wnd) {
  if (wnd == wnd_) return;
  if (!::IsWindow(wnd)) {
    wnd_ = nullptr;
    region_.reset();
    return;
  }
  wnd_ = wnd;
  wchar_t text[kMaxText + 1];
  // The text the system keeps for the window, read without a message (GetWindowText
  // would send WM_GETTEXT to a window of another thread of this program), so a thread
  // that does not answer cannot hold the caller up here.
  int length = ::InternalGetWindowText(wnd, text, kMaxText + 1);
  if (length <= 0) length = ::GetClassNameW(wnd, text, kMaxText + 1);
  SetCaption(std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0));
  UpdateFromWnd();
}

void TImitationWnd::SetXScale(float scale) {
  if (scale == xScale_) return;
  xScale_ = scale;
  UpdateFromWnd();
}

void TImitationWnd::SetYScale(float scale) {
  if (scale == yScale_) return;
  yScale_ = scale;
  UpdateFromWnd();
}

void TImitationWnd::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TImitationWnd::SetColor(COLORREF color) {
  if (color == color_) return;
  color_ = color;
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TImitationWnd::SetFontColor(COLORREF color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TImitationWnd::UpdateFromWnd() {
  if (!wnd_) return;
  region_.reset();
  RECT r{};
  if (::GetWindowRect(wnd_, &r)) {
    orv::imitation::Size size =
        orv::imitation::ScaledSize(r.right - r.left, r.bottom - r.top, {xScale_, yScale_});
    ::SetWindowPos(Handle(), nullptr, 0, 0, size.width, size.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  TakeShape();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

// The window's region scaled like the control becomes the control's own region, and a
// copy of it is kept for painting. A window without a region makes the control
// rectangular again, so that an imitation never keeps a shape its window has given up.
void TImitationWnd::TakeShape() {
  orv::win::UniqueRegion windowRegion(::CreateRectRgn(0, 0, 0, 0));
  if (!windowRegion) return;
  if (::GetWindowRgn(wnd_, windowRegion.get()) == ERROR) {
    ::SetWindowRgn(Handle(), nullptr, TRUE);
    return;
  }
  const DWORD bytes = ::GetRegionData(windowRegion.get(), 0, nullptr);
  if (bytes == 0) return;
  std::vector<unsigned char> buffer(bytes);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (::GetRegionData(windowRegion.get(), bytes, data) == 0) return;
  const XFORM scale{xScale_, 0.0f, 0.0f, yScale_, 0.0f, 0.0f};
  orv::win::UniqueRegion scaled(::ExtCreateRegion(&scale, bytes, data));
  if (!scaled) return;
  // The system owns the region once it is the window's.
  if (!::SetWindowRgn(Handle(), scaled.get(), TRUE)) return;
  scaled.release();
  orv::win::UniqueRegion copy(::CreateRectRgn(0, 0, 0, 0));
  if (copy && ::GetWindowRgn(Handle(), copy.get()) != ERROR) region_ = std::move(copy);
}

void TImitationWnd::Paint(HDC dc) const {
  RECT r{};
  ::GetClientRect(Handle(), &r);
  orv::win::UniqueBrush shadow(::CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW)));
  if (region_) {
    ::FrameRgn(dc, region_.get(), shadow.get(), 1, 1);
  } else {
    ::FrameRect(dc, &r, shadow.get());
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, Resolve(fontColor_));
  orv::win::SelectedObject font(dc, Font() ? Font() : ::GetStockObject(DEFAULT_GUI_FONT));
  SIZE w{};
  ::GetTextExtentPoint32W(dc, L"W", 1, &w);
  orv::imitation::Band band = orv::imitation::TextBand(r.top, r.bottom, w.cy);
  r.top = band.top;
  r.bottom = band.bottom;
  static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  std::wstring caption = Caption();
  // A window caption is plain text: "&" is not an accelerator mark here.
  ::DrawTextExW(dc, caption.data(), static_cast<int>(caption.size()), &r,
                kAlign[alignment_] | DT_EXPANDTABS | DT_END_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX,
                nullptr);
}

}  // namespace orv::components
