#include "configurator/pages/finder/FinderImage.h"

#include <windowsx.h>

#include <algorithm>

namespace orv::configurator {

using orv::forms::Handled;
using orv::forms::Message;

namespace {

bool AnyButtonDown(WPARAM keys) { return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0; }

}  // namespace

HICON FinderIcon::At(int size) {
  if (size != size_ || !icon_) {
    size_ = size;
    icon_.reset(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), name_, IMAGE_ICON, size, size, 0)));
  }
  return icon_.get();
}

FinderImage::FinderImage() {
  OnPaint([this](HDC dc) { Paint(dc); });
  On(WM_ERASEBKGND, [](const Message&) { return Handled(1); });
  On(WM_LBUTTONDOWN, [this](const Message& m) { return Pressed(VK_LBUTTON, m.lParam); });
  On(WM_RBUTTONDOWN, [this](const Message& m) { return Pressed(VK_RBUTTON, m.lParam); });
  On(WM_MBUTTONDOWN, [this](const Message& m) { return Pressed(VK_MBUTTON, m.lParam); });
  On(WM_LBUTTONUP, [this](const Message& m) { return Released(VK_LBUTTON, m.wParam, m.lParam); });
  // A right release outside a drag (a drag's own is taken before it comes here) then goes
  // on to the system, which asks the form for its context menu.
  On(WM_RBUTTONUP, [this](const Message& m) {
    Released(VK_RBUTTON, m.wParam, m.lParam);
    return orv::forms::NotHandled();
  });
  On(WM_MBUTTONUP, [this](const Message& m) { return Released(VK_MBUTTON, m.wParam, m.lParam); });
  On(WM_CAPTURECHANGED, [this](const Message&) {
    if (!releasing_ && onCaptureLost) onCaptureLost();
    return Handled();
  });
  On(WM_MOUSEMOVE, [this](const Message& m) {
    if (::GetCapture() == Handle() && onMove) onMove(ScreenPoint(m.lParam));
    return Handled();
  });
}

bool FinderImage::Create(const orv::forms::Placement& at, FinderIcon* picture,
                         FinderIcon* underlay) {
  picture_ = picture;
  underlay_ = underlay;
  orv::forms::WindowParams params;
  params.className = kClass;
  params.style = 0;
  params.classStyle = 0;
  params.background = ::GetSysColorBrush(COLOR_BTNFACE);
  return CreateControl(nullptr, params, at);
}

void FinderImage::SetPictureVisible(bool visible) {
  if (visible == pictureVisible_) return;
  pictureVisible_ = visible;
  ::InvalidateRect(Handle(), nullptr, TRUE);
  ::UpdateWindow(Handle());
}

void FinderImage::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  // The control is placed at the scaled size of its picture: the picture loaded at the
  // control's size is drawn pixel for pixel.
  const int size = std::min(client.right, client.bottom);
  if (underlay_) ::DrawIconEx(dc, 0, 0, underlay_->At(size), size, size, 0, nullptr, DI_NORMAL);
  if (picture_ && pictureVisible_) {
    ::DrawIconEx(dc, 0, 0, picture_->At(size), size, size, 0, nullptr, DI_NORMAL);
  }
}

POINT FinderImage::ScreenPoint(LPARAM lParam) const {
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ClientToScreen(Handle(), &at);
  return at;
}

// The mouse stays with the cross-hair while any button is held, so that the moves and the
// releases over other programs' windows come here.
orv::forms::Reply FinderImage::Pressed(int button, LPARAM lParam) {
  if (::GetCapture() != Handle()) ::SetCapture(Handle());
  if (onPress) onPress(button, ScreenPoint(lParam));
  return Handled();
}

orv::forms::Reply FinderImage::Released(int button, WPARAM keys, LPARAM lParam) {
  POINT at = ScreenPoint(lParam);
  // The keys of a release are those still held after it.
  if (!AnyButtonDown(keys) && ::GetCapture() == Handle()) {
    releasing_ = true;
    ::ReleaseCapture();
    releasing_ = false;
  }
  if (onRelease) onRelease(button, at);
  return Handled();
}

}  // namespace orv::configurator
