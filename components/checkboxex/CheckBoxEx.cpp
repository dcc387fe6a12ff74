/*
 * The chosen style is kept so that SetStyle can rebuild the control: Create maps it to the
 * push-like flag, and SetStyle saves the window's state, destroys the window, creates it anew and
 * restores that state.
 */
#include "components/checkboxex/CheckBoxEx.h"

#include "forms/Dpi.h"

namespace orv::components {

using orv::forms::Placement;

bool TCheckBoxEx::Create(const Placement& at, const std::wstring& caption, TCheckBoxStyle style) {
  style_ = style;
  orv::forms::CheckBoxStyle s;
  s.caption = caption;
  s.pushLike = style == TCheckBoxStyle::cbPushLike;
  return CheckBox::Create(at, s);
}

void TCheckBoxEx::SetStyle(TCheckBoxStyle style) {
  if (style == style_) return;
  if (!Exists()) {
    style_ = style;
    return;
  }
  HWND parent = ParentHandle();
  // The previous sibling in Z-order; inserting after it restores the old place among the siblings,
  // or the top when there was none.
  HWND before = ::GetWindow(Handle(), GW_HWNDPREV);
  RECT bounds = PixelBounds();
  std::wstring caption = Caption();
  bool checked = Checked(), enabled = IsEnabled(), visible = IsVisible();
  DestroyHandle();

  Placement at;
  at.parent = orv::forms::Window::FromHandle(parent);
  if (!Create(at, caption, style)) return;
  SetPixelBounds(bounds);
  ::SetWindowPos(Handle(), before ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetChecked(checked);
  SetEnabled(enabled);
  SetVisible(visible);
}

}  // namespace orv::components
