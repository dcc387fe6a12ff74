/*
 * Base of child controls: creates standard or own-class windows placed in 96-DPI design units,
 * keeps those designed bounds so they can be scaled again, and turns mouse messages into the
 * onMouse, onClick and onDblClick events. Each control gets a rising creation sequence, the order
 * in which AlignChildren lays out aligned siblings and MoveChildControls stacks moved ones. After
 * a DPI change PlaceAgainUnder places every control from its saved bounds, and RealignUnder then
 * aligns the shown windows again, parents first.
 */
#include "forms/Control.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "forms/Dpi.h"
#include "forms/Font.h"

namespace orv::forms {
namespace {

// A control made later gets a larger Sequence than any made before it.
unsigned NextSequence() {
  static unsigned next = 0;
  return ++next;
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

void MoveWindowTo(HWND wnd, const RECT& r) {
  ::SetWindowPos(wnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CALLBACK AddWindow(HWND wnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
  return TRUE;
}

// The windows under `top`, parents before their children.
std::vector<HWND> Descendants(HWND top) {
  std::vector<HWND> out;
  ::EnumChildWindows(top, &AddWindow, reinterpret_cast<LPARAM>(&out));
  return out;
}

// Whether `wnd` and every window between it and `top` have the visible style.
bool ShownWithin(HWND wnd, HWND top) {
  for (HWND w = wnd; w && w != top; w = ::GetParent(w)) {
    if (!(::GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE)) return false;
  }
  return true;
}

}  // namespace

// Each mouse handler returns NotHandled, so the window's own processing still runs; the right and
// middle buttons share the two handler factories below.
Control::Control() : Window(::GetModuleHandleW(nullptr)), sequence_(NextSequence()) {
  auto down = [this](int button) {
    return [this, button](const Message& msg) {
      if (onMouseDown) onMouseDown(button, PointOf(msg.lParam));
      return NotHandled();
    };
  };
  auto up = [this](int button) {
    return [this, button](const Message& msg) {
      if (onMouseUp) onMouseUp(button, PointOf(msg.lParam));
      return NotHandled();
    };
  };
  On(WM_LBUTTONDOWN, [this](const Message& msg) {
    // With clickOnRelease_, the press captures the mouse so that the matching button-up arrives
    // even when it is released outside the control.
    if (clickOnRelease_) {
      pressed_ = true;
      ::SetCapture(Handle());
    }
    if (onMouseDown) onMouseDown(VK_LBUTTON, PointOf(msg.lParam));
    return NotHandled();
  });
  On(WM_LBUTTONUP, [this](const Message& msg) {
    bool click = clickOnRelease_ && pressed_;
    pressed_ = false;
    if (click) ::ReleaseCapture();
    if (onMouseUp) onMouseUp(VK_LBUTTON, PointOf(msg.lParam));
    RECT client{};
    ::GetClientRect(Handle(), &client);
    POINT at = PointOf(msg.lParam);
    // A click needs a captured press and a release inside the client area: pressed, dragged out
    // and released at (-3,40), onMouseUp still runs but onClick does not.
    if (click && ::PtInRect(&client, at) && onClick) onClick();
    return NotHandled();
  });
  On(WM_LBUTTONDBLCLK, [this](const Message&) {
    if (onDblClick) onDblClick();
    return NotHandled();
  });
  On(WM_RBUTTONDOWN, down(VK_RBUTTON));
  On(WM_MBUTTONDOWN, down(VK_MBUTTON));
  On(WM_RBUTTONUP, up(VK_RBUTTON));
  On(WM_MBUTTONUP, up(VK_MBUTTON));
  // Our own classes keep their font here; standard controls keep theirs themselves.
  On(WM_SETFONT, [this](const Message& msg) {
    // Recorded for standard controls too, so that PlaceFrom can compare the font with the old
    // DPI's UI font.
    font_ = reinterpret_cast<HFONT>(msg.wParam);
    return ownClass_ ? Handled() : NotHandled();
  });
  On(WM_GETFONT, [this](const Message&) {
    return ownClass_ ? Handled(reinterpret_cast<LRESULT>(font_)) : NotHandled();
  });
  On(WM_SIZE, [this](const Message&) {
    if (onResize) onResize();
    return NotHandled();
  });
}

Control* Control::ControlFromHandle(HWND wnd) { return dynamic_cast<Control*>(FromHandle(wnd)); }

bool Control::CreateControl(const wchar_t* systemClass, WindowParams params, const Placement& at) {
  params.style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  params.parentOrOwner = at.parent ? at.parent->Handle() : nullptr;
  params.left = Scale(at.left);
  params.top = Scale(at.top);
  // The edges scaled, not the size: neighbours that touch at 96 DPI touch at every scale.
  params.width = Scale(at.left + at.width) - params.left;
  // With left 10 and width 11 the right edge is Scale(21), the very pixel where a neighbour at
  // left 21 begins, whatever Scale rounds to.
  params.height = Scale(at.top + at.height) - params.top;
  ownClass_ = systemClass == nullptr;
  designed_ = RECT{at.left, at.top, at.left + at.width, at.top + at.height};
  bool made = systemClass ? CreateStandardHandle(systemClass, params) : CreateHandle(params);
  // Every new control gets the UI font of the current scale; PlaceFrom later replaces it only
  // while it is still that font.
  if (made) SetFont(UiFont());
  return made;
}

void Control::SetBounds(int left, int top, int width, int height) {
  designed_ = RECT{left, top, left + width, top + height};
  MoveWindowTo(Handle(), RECT{Scale(left), Scale(top), Scale(left + width), Scale(top + height)});
}

void Control::SetPixelBounds(const RECT& r) {
  designed_ = RECT{Unscale(r.left), Unscale(r.top), Unscale(r.right), Unscale(r.bottom)};
  MoveWindowTo(Handle(), r);
}

void Control::PlaceAgain(int oldDpi) {
  PlaceFrom(oldDpi, RECT(designed_));
  DpiChanged(oldDpi);
}

void Control::PlaceFrom(int oldDpi, const RECT& designed) {
  designed_ = designed;
  const RECT& d = designed_;
  MoveWindowTo(Handle(), RECT{Scale(d.left), Scale(d.top), Scale(d.right), Scale(d.bottom)});
  // Only a font still equal to the old DPI's UI font is swapped; a font the program set itself
  // stays.
  if (font_ && font_ == UiFontFor(oldDpi)) SetFont(UiFont());
}

// The window rectangle mapped from screen into the parent's client coordinates, the frame
// SetPixelBounds takes.
RECT Control::PixelBounds() const {
  RECT r{};
  ::GetWindowRect(Handle(), &r);
  ::MapWindowPoints(HWND_DESKTOP, ParentHandle(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

int Control::PixelWidth() const {
  RECT r = PixelBounds();
  return r.right - r.left;
}

int Control::PixelHeight() const {
  RECT r = PixelBounds();
  return r.bottom - r.top;
}

void Control::SetPixelWidth(int width) {
  RECT r = PixelBounds();
  r.right = r.left + width;
  SetPixelBounds(r);
  // An aligned control's new width makes the parent align again: a WM_SIZE with its current client
  // size runs the parent's alignment without resizing it.
  if (align_ != Align::kNone) {
    RECT area{};
    ::GetClientRect(ParentHandle(), &area);
    ::SendMessageW(ParentHandle(), WM_SIZE, 0, MAKELPARAM(area.right, area.bottom));
  }
}

void Control::SetAlign(Align align) { align_ = align; }

void Control::SetVisible(bool visible) {
  ::ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

// Reads the style bit rather than IsWindowVisible, so a control counts as visible even under a
// hidden parent.
bool Control::IsVisible() const {
  return (::GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Control::SetEnabled(bool enabled) { ::EnableWindow(Handle(), enabled); }

bool Control::IsEnabled() const { return ::IsWindowEnabled(Handle()) != FALSE; }

void Control::SetFont(HFONT font) { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

void Control::SetFocus() { ::SetFocus(Handle()); }

void Control::SetRedraw(bool redraw) {
  Send(WM_SETREDRAW, redraw);
  if (redraw) ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
}

void Control::MoveTo(Window& newParent) {
  // Read before reparenting and set afterwards, so the control keeps the same offset inside the
  // new parent's client area, and designed_ follows the new placement.
  RECT r = PixelBounds();
  ::SetParent(Handle(), newParent.Handle());
  SetPixelBounds(r);
}

// Only direct children that are aligned, visible Controls take part, in creation order rather than
// z-order; a control is moved only when its laid-out bounds differ from its current ones.
void AlignChildren(HWND parent, const RECT& area) {
  std::vector<Control*> controls;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    Control* c = Control::ControlFromHandle(child);
    if (c && c->GetAlign() != Align::kNone && c->IsVisible()) controls.push_back(c);
  }
  if (controls.empty()) return;
  std::sort(controls.begin(), controls.end(),
            [](const Control* a, const Control* b) { return a->Sequence() < b->Sequence(); });
  std::vector<orv::layout::AlignedChild> children;
  for (Control* c : controls) {
    RECT b = c->PixelBounds();
    children.push_back({c->GetAlign(), {b.left, b.top, b.right, b.bottom}});
  }
  auto placed = orv::layout::AlignChildren({area.left, area.top, area.right, area.bottom}, children);
  for (size_t i = 0; i < controls.size(); ++i) {
    const auto& r = placed[i];
    RECT now = controls[i]->PixelBounds();
    if (now.left != r.left || now.top != r.top || now.right != r.right || now.bottom != r.bottom) {
      controls[i]->SetPixelBounds(RECT{r.left, r.top, r.right, r.bottom});
    }
  }
}

void PlaceAgainUnder(HWND top, int oldDpi) {
  // Placing a parent aligns its children (and runs its resize handlers) while they are
  // still at the old scale's pixels: taken back to design units at the new scale, their
  // designed bounds would shrink or grow. Each is placed from the bounds it had before.
  std::vector<std::pair<Control*, RECT>> controls;
  for (HWND wnd : Descendants(top)) {
    if (Control* c = Control::ControlFromHandle(wnd)) controls.emplace_back(c, c->DesignedBounds());
  }
  for (auto& [control, designed] : controls) control->PlaceFrom(oldDpi, designed);
  // A second pass, so that each handler finds every control already placed at the new scale.
  for (auto& entry : controls) entry.first->DpiChanged(oldDpi);
}

void RealignUnder(HWND top) {
  // Each window aligns its children when it is resized (a form, a panel); placed again, a
  // parent aligned its children before they were placed again themselves, so every window
  // aligns them once more, parents first.
  // What is hidden under `top` (a page not shown) keeps its size until it is shown, which
  // aligns it then: aligned in a sheet never sized, its controls would shrink to nothing.
  std::vector<HWND> windows{top};
  for (HWND wnd : Descendants(top)) {
    // ShownWithin checks the style bits up to `top`, so a window under a hidden page is left out
    // even though its own visible bit is set.
    if (ShownWithin(wnd, top)) windows.push_back(wnd);
  }
  for (HWND wnd : windows) {
    Window* w = Window::FromHandle(wnd);
    if (!w) continue;
    AlignChildren(wnd, w->AlignRect());
    w->RealignGraphics();
  }
}

// Moves the direct child controls of `from`, all but `except`, into `to` at the same pixel
// offsets; the first-made goes on top and each next one just below the previous.
void MoveChildControls(Window& from, Window& to, const Control* except) {
  std::vector<Control*> children;
  for (HWND c = ::GetWindow(from.Handle(), GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    Control* control = Control::ControlFromHandle(c);
    if (control && control != except) children.push_back(control);
  }
  std::sort(children.begin(), children.end(),
            [](const Control* a, const Control* b) { return a->Sequence() < b->Sequence(); });
  HWND after = HWND_TOP;
  for (Control* control : children) {
    control->MoveTo(to);
    ::SetWindowPos(control->Handle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control->Handle();
  }
}

}  // namespace orv::forms
