#include "components/trayicon/TrayIcon.h"

#include <algorithm>
#include <set>

#include "win/base/GuardedCall.h"

namespace orv::components {
namespace {

// The identifiers of the program's tray icons: a new icon takes one more than the highest.
std::set<UINT>& IdsInUse() {
  static std::set<UINT> ids;
  return ids;
}

UINT TaskbarCreatedMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

bool RegisterWindowClass(HINSTANCE instance, WNDPROC proc) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExW(instance, TTrayIcon::kWindowClass, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.lpszClassName = TTrayIcon::kWindowClass;
  return ::RegisterClassExW(&wc) != 0;
}

POINT CursorPos() {
  POINT at{};
  ::GetCursorPos(&at);
  return at;
}

}  // namespace

TTrayIcon::TTrayIcon(HWND foreground) : foreground_(foreground) {
  auto& ids = IdsInUse();
  id_ = ids.empty() ? 1 : *ids.rbegin() + 1;
  ids.insert(id_);
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  RegisterWindowClass(instance, &TTrayIcon::WindowProc);
  // A hidden top-level window, not a message-only one: "TaskbarCreated" is broadcast to
  // top-level windows only.
  window_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, instance, this));
}

TTrayIcon::~TTrayIcon() {
  Delete();
  if (window_) ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
  window_.reset();
  IdsInUse().erase(id_);
}

void TTrayIcon::SetIcon(HICON icon) {
  icon_.reset(icon ? ::CopyIcon(icon) : nullptr);
  Show();
}

void TTrayIcon::SetTipHelp(const std::wstring& tip) {
  std::wstring cut = tip.substr(0, kTipLength);
  if (cut == tip_) return;
  tip_ = cut;
  if (added_) Modify();
}

void TTrayIcon::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) {
    Show();
  } else {
    Delete();
  }
}

NOTIFYICONDATAW TTrayIcon::Record(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_.get();
  data.uID = id_;
  data.uFlags = flags;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = icon_.get();
  // 63 characters and the end, as the shell has always been given.
  tip_.copy(data.szTip, std::min<size_t>(tip_.size(), 63));
  return data;
}

void TTrayIcon::Show() {
  if (!visible_ || !icon_ || !window_) return;
  if (added_) {
    Modify();
  } else {
    Add();
  }
}

void TTrayIcon::Add() {
  NOTIFYICONDATAW data = Record(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  if (::Shell_NotifyIconW(NIM_ADD, &data)) {
    added_ = true;
    return;
  }
  // Refused: either there is no taskbar yet (the next change or "TaskbarCreated" tries
  // again), or the shell still holds our icon, which is then brought up to date.
  NOTIFYICONDATAW change = Record(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  added_ = ::Shell_NotifyIconW(NIM_MODIFY, &change) != FALSE;
}

void TTrayIcon::Modify() {
  NOTIFYICONDATAW data = Record(NIF_ICON | NIF_TIP);
  if (!::Shell_NotifyIconW(NIM_MODIFY, &data)) {
    // The shell lost the icon: add it again.
    added_ = false;
    Add();
  }
}

void TTrayIcon::Delete() {
  if (!added_) return;
  added_ = false;
  NOTIFYICONDATAW data = Record(0);
  ::Shell_NotifyIconW(NIM_DELETE, &data);
}

void TTrayIcon::Popup(orv::forms::PopupMenu& menu) {
  // In front first, so that the menu closes when the user clicks elsewhere.
  ::SetForegroundWindow(foreground_);
  menu.Popup(foreground_, CursorPos());
}

void TTrayIcon::OnCallback(UINT mouseMessage) {
  switch (mouseMessage) {
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove(CursorPos());
      break;
    case WM_LBUTTONDOWN:
      ::SetForegroundWindow(foreground_);
      if (OnMouseDown) OnMouseDown(TrayButton::Left, CursorPos());
      break;
    case WM_LBUTTONUP:
      if (LBPopupMenu && AutoPopup) {
        Popup(*LBPopupMenu);
      } else if (OnMouseUp) {
        OnMouseUp(TrayButton::Left, CursorPos());
      }
      break;
    case WM_LBUTTONDBLCLK:
      if (OnDblClick) OnDblClick();
      break;
    case WM_RBUTTONDOWN:
      if (OnMouseDown) OnMouseDown(TrayButton::Right, CursorPos());
      break;
    case WM_RBUTTONUP:
      if (RBPopupMenu && AutoPopup) {
        Popup(*RBPopupMenu);
      } else if (OnMouseUp) {
        OnMouseUp(TrayButton::Right, CursorPos());
      }
      break;
    case WM_MBUTTONDOWN:
      if (OnMouseDown) OnMouseDown(TrayButton::Middle, CursorPos());
      break;
    case WM_MBUTTONUP:
      if (OnMouseUp) OnMouseUp(TrayButton::Middle, CursorPos());
      break;
  }
}

LRESULT CALLBACK TTrayIcon::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return orv::win::GuardedCall("tray icon", msg, 0,
                               [&] { return HandleMessage(wnd, msg, wParam, lParam); });
}

LRESULT TTrayIcon::HandleMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TTrayIcon*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (self) {
    if (msg == kCallbackMessage) {
      self->OnCallback(static_cast<UINT>(lParam));
      return 0;
    }
    if (msg == TaskbarCreatedMessage()) {
      // A new taskbar knows nothing of us.
      self->added_ = false;
      self->Show();
      return 0;
    }
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

}  // namespace orv::components
