/*
 * Wraps the common status bar. Create keeps the design widths and lays out the fields, and each
 * resize or DPI change lays them out again. Text is set and read by field index, and the size grip
 * is switched through the window style.
 */
#include "forms/StatusBar.h"

#include <commctrl.h>

#include "forms/Dpi.h"

namespace orv::forms {

bool StatusBar::Create(Window& parent, const std::vector<int>& fieldWidths) {
  widths_ = fieldWidths;
  WindowParams params;
  params.style = SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
  Placement at;
  at.parent = &parent;
  if (!CreateControl(STATUSCLASSNAMEW, params, at)) return false;
  onResize = [this] { UpdateFields(); };
  UpdateFields();
  return true;
}

void StatusBar::UpdateFields() {
  std::vector<int> edges;
  int x = 0;
  // Each field but the last ends at the running sum of scaled widths, and the final edge -1
  // stretches to the bar's end. Example: widths {100, 50, 0} at unchanged scale give edges {100,
  // 150, -1}. Empty widths give one field.
  for (size_t i = 0; i + 1 < widths_.size(); ++i) {
    x += Scale(widths_[i]);
    edges.push_back(x);
  }
  edges.push_back(-1);
  Send(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void StatusBar::SetText(int field, const std::wstring& text) {
  Send(SB_SETTEXTW, static_cast<WPARAM>(field), reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring StatusBar::Text(int field) const {
  // Only the low word is the length; the high word carries drawing flags.
  LRESULT length = LOWORD(Send(SB_GETTEXTLENGTHW, static_cast<WPARAM>(field)));
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  Send(SB_GETTEXTW, static_cast<WPARAM>(field), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void StatusBar::ShowSizeGrip(bool show) {
  if (show == SizeGripShown()) return;
  LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
  style = show ? (style | SBARS_SIZEGRIP) : (style & ~static_cast<LONG_PTR>(SBARS_SIZEGRIP));
  ::SetWindowLongPtrW(Handle(), GWL_STYLE, style);
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

bool StatusBar::SizeGripShown() const {
  return (::GetWindowLongPtrW(Handle(), GWL_STYLE) & SBARS_SIZEGRIP) != 0;
}

}  // namespace orv::forms
