/*
 * Runs a top-level window's life. The constructor wires messages to closing, destruction,
 * alignment on resize, dialog focus moves, DPI changes and the first show. CreateForm makes the
 * window owned by the application window, and ShowModal pumps the application's messages until
 * EndModal or Close clears modal_. ApplyDpi lays the controls out again at a new scale: it places
 * them from their designed bounds, takes the new rectangle, then aligns. dpi_ records the form's
 * scale, while UiDpi() holds the new scale during that work and keeps it only for the main form.
 */
#include "forms/Form.h"

#include "forms/Application.h"
#include "forms/Control.h"
#include "forms/Dpi.h"

namespace orv::forms {

Form::Form(Application& application)
    : Window(application.ModuleInstance()), application_(application) {
  // Routing WM_CLOSE through Close lets CloseQuery refuse, and makes a modal form end its loop
  // instead of being destroyed.
  On(WM_CLOSE, [this](const Message&) {
    Close();
    return Handled();
  });
  On(WM_DESTROY, [this](const Message&) {
    OnDestroy();
    return Handled();
  });
  On(WM_SIZE, [this](const Message& msg) {
    RECT area{};
    ::GetClientRect(Handle(), &area);
    // The aligned children are placed before onResize runs, so the handler sees their new bounds.
    AlignChildren(Handle(), area);
    if (onResize) onResize(static_cast<UINT>(msg.wParam));
    return NotHandled();
  });
  // The dialog navigation (Alt with the letter of a label or group box) asks the form to
  // move the focus: to a control (lParam TRUE), else to the next or previous one. A
  // container's next control is the first one inside it.
  On(WM_NEXTDLGCTL, [this](const Message& msg) {
    // lParam non-zero: wParam is the window to focus.
    if (msg.lParam) {
      ::SetFocus(reinterpret_cast<HWND>(msg.wParam));
      return Handled();
    }
    HWND from = ::GetFocus();
    HWND next = nullptr;
    // Moving forward (wParam 0) from a focused container takes the first tab stop inside it, but
    // only when that stop really lies within the container.
    if (!msg.wParam && from && ::IsChild(Handle(), from) &&
        (::GetWindowLongW(from, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) {
      next = ::GetNextDlgTabItem(from, nullptr, FALSE);
      if (next && !::IsChild(from, next)) next = nullptr;
    }
    // Otherwise the form's own tab order from the focused control is used, backwards when wParam
    // is non-zero.
    if (!next) next = ::GetNextDlgTabItem(Handle(), from, msg.wParam != 0);
    if (next) ::SetFocus(next);
    return Handled();
  });
  On(WM_DPICHANGED, [this](const Message& msg) {
    // The new DPI is in the high word of wParam, and the suggested rectangle is in lParam.
    const int dpi = HIWORD(msg.wParam);
    LayOutForDpi(dpi, reinterpret_cast<const RECT*>(msg.lParam));
    // Set again after LayOutForDpi, so that an override which does not call ApplyDpi still records
    // the new scale.
    if (dpi > 0) dpi_ = dpi;
    return Handled();
  });
  On(WM_SHOWWINDOW, [this](const Message& msg) {
    // Only a show (wParam non-zero), and only the first one, runs OnFirstShow.
    if (msg.wParam && !shownOnce_) {
      shownOnce_ = true;
      OnFirstShow();
    }
    return NotHandled();
  });
}

bool Form::CreateForm(const FormParams& params) {
  WindowParams wp;
  wp.className = params.className;
  wp.caption = params.caption;
  wp.style = params.style;
  wp.exStyle = params.exStyle;
  wp.width = params.width;
  wp.height = params.height;
  if (params.centreOnScreen) {
    // Centred on the primary screen: a form 320 pixels wide on a 1920-pixel screen starts at left
    // 800.
    wp.left = (::GetSystemMetrics(SM_CXSCREEN) - params.width) / 2;
    wp.top = (::GetSystemMetrics(SM_CYSCREEN) - params.height) / 2;
  } else {
    wp.left = params.left;
    wp.top = params.top;
  }
  wp.parentOrOwner = params.owner ? params.owner : application_.Handle();
  wp.icon = params.icon;
  wp.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // dpi_ starts as the scale the form's controls will be made at.
  dpi_ = UiDpi();
  return CreateHandle(wp);
}

void Form::ApplyDpi(int dpi, const RECT* suggested) {
  // A DPI of zero or below leaves the layout as it is.
  if (dpi <= 0) return;
  const int oldDpi = dpi_;
  const bool main = application_.MainForm() == this;
  // Another form lays itself out at its own monitor's scale without changing the program's.
  const int programDpi = UiDpi();
  // UiDpi() must be the new scale while controls are placed and fonts are chosen, since Scale and
  // UiFont read it.
  SetUiDpi(dpi);
  dpi_ = dpi;
  // With the scale unchanged, only the rectangle and the alignment are taken.
  if (oldDpi != dpi) {
    PlaceAgainUnder(Handle(), oldDpi);
    if (onDpiChanged) onDpiChanged(oldDpi, dpi);
  }
  if (suggested) {
    ::SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Aligning comes after SetWindowPos: before it, the client area still has the old size.
  RealignUnder(Handle());
  ::InvalidateRect(Handle(), nullptr, TRUE);
  if (!main) SetUiDpi(programDpi);
}

int Form::ShowModal() {
  HWND owner = ::GetWindow(Handle(), GW_OWNER);
  // The owner is enabled again only when this call disabled it, so an owner already disabled by an
  // outer modal form stays disabled.
  bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  modal_ = true;
  modalResult_ = 0;
  Show();
  // The loop also ends when the window is destroyed or HandleOneMessage returns false;
  // modalResult_ then stays 0.
  while (modal_ && Exists() && application_.HandleOneMessage()) {
  }
  modal_ = false;
  if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
  if (owner) ::SetActiveWindow(owner);
  if (Exists()) Hide();
  // A result of 0, from a destroyed window or from EndModal(0), reads as IDCANCEL.
  return modalResult_ ? modalResult_ : IDCANCEL;
}

void Form::EndModal(int result) {
  modalResult_ = result;
  modal_ = false;
  // The modal loop looks at modal_ only when GetMessage returns, and GetMessage handles a
  // message sent from another thread without returning: a posted WM_NULL wakes it up.
  if (Exists()) ::PostMessageW(Handle(), WM_NULL, 0, 0);
}

void Form::Close() {
  // A modal form is not destroyed here: the loop ends with IDCANCEL, and ShowModal hides the form.
  if (modal_) {
    EndModal(IDCANCEL);
    return;
  }
  if (!Exists() || !CloseQuery()) return;
  OnClose();
  // OnClose may already have destroyed the window, so existence is checked again.
  if (Exists()) ::DestroyWindow(Handle());
}

void Form::Show() {
  if (Exists()) ::ShowWindow(Handle(), SW_SHOWNORMAL);
}

void Form::ShowWithoutActivation() {
  if (Exists()) ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void Form::Hide() {
  if (Exists()) ::ShowWindow(Handle(), SW_HIDE);
}

bool Form::Visible() const { return Exists() && ::IsWindowVisible(Handle()); }

void Form::CentreOnScreen() {
  RECT r{};
  // Uses the outer window rectangle, so the frame is centred along with the client area.
  if (!Exists() || !::GetWindowRect(Handle(), &r)) return;
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  ::SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::HandleDestroyed() { application_.MainFormDestroyed(*this); }

}  // namespace orv::forms
