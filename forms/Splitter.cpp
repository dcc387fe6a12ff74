/*
 * Drags a bar to set the width of the control on its left. A press records the screen x and that
 * control's width and captures the mouse. Each move or release turns the offset into a clamped
 * width, which Follow applies before calling onMoved. A loss of capture ends the drag without
 * undoing it.
 */
#include "forms/Splitter.h"

#include <windowsx.h>

#include <algorithm>

#include "forms/Dpi.h"

namespace orv::forms {

Splitter::Splitter() {
  On(WM_SETCURSOR, [](const Message&) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
    return Handled(TRUE);
  });
  On(WM_LBUTTONDOWN, [this](const Message&) {
    POINT at{};
    ::GetCursorPos(&at);
    startX_ = at.x;
    startWidth_ = resized_ ? resized_->PixelWidth() : 0;
    // Without a resized control nothing is captured, so later moves and releases fall through
    // unhandled.
    dragging_ = resized_ != nullptr;
    if (dragging_) ::SetCapture(Handle());
    return Handled();
  });
  On(WM_MOUSEMOVE, [this](const Message& msg) {
    if (!dragging_) return NotHandled();
    // Client x is turned into screen x so that it compares with startX_, which came from
    // GetCursorPos.
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ::ClientToScreen(Handle(), &at);
    Follow(at.x);
    return Handled();
  });
  On(WM_LBUTTONUP, [this](const Message& msg) {
    if (!dragging_) return NotHandled();
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ::ClientToScreen(Handle(), &at);
    Follow(at.x);
    dragging_ = false;
    if (::GetCapture() == Handle()) ::ReleaseCapture();
    return Handled();
  });
  // The mouse taken away mid-drag: the bar stays where it was last moved to.
  On(WM_CAPTURECHANGED, [this](const Message&) {
    dragging_ = false;
    return NotHandled();
  });
}

bool Splitter::Create(const Placement& at, Control& resized, int leastWidth) {
  resized_ = &resized;
  leastWidth_ = leastWidth;
  WindowParams params;
  params.className = kClass;
  params.style = 0;
  params.classStyle = 0;
  params.background = ::GetSysColorBrush(COLOR_BTNFACE);
  if (!CreateControl(nullptr, params, at)) return false;
  return true;
}

int Splitter::ClampedWidth(int offset) const {
  RECT area{};
  ::GetClientRect(ParentHandle(), &area);
  const int least = Scale(leastWidth_);
  // What the bar's parent has for the resized control, the bar and the rest.
  const int most = static_cast<int>(area.right - area.left) - PixelWidth() - least;
  return std::max(least, std::min(startWidth_ + offset, most));
}

void Splitter::Follow(int screenX) {
  const int width = ClampedWidth(screenX - startX_);
  // An unchanged width skips the resize, the repaint and onMoved.
  if (width == resized_->PixelWidth()) return;
  resized_->SetPixelWidth(width);  // the parent aligns the bar and the rest anew
  ::UpdateWindow(ParentHandle());
  if (onMoved) onMoved();
}

}  // namespace orv::forms
