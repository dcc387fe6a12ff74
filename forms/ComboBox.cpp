/*
 * Wraps a drop-down list combo box: items are replaced all at once, the selection and item texts
 * are read by index through combo messages, and a reflected selection change runs onChange.
 */
#include "forms/ComboBox.h"

namespace orv::forms {

bool ComboBox::Create(const Placement& at, const std::vector<std::wstring>& items) {
  WindowParams params;
  params.style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  Placement list = at;
  // The window height of a combo box includes its dropped list: any placement under 120 units gets
  // 200, so a one-line box still opens a usable list.
  list.height = at.height < 120 ? 200 : at.height;  // room for the dropped list
  if (!CreateControl(L"COMBOBOX", params, list)) return false;
  SetItems(items);
  return true;
}

void ComboBox::SetItems(const std::vector<std::wstring>& items) {
  Send(CB_RESETCONTENT);
  for (const auto& item : items) Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }

void ComboBox::SetItemIndex(int index) { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }

int ComboBox::ItemIndex() const { return static_cast<int>(Send(CB_GETCURSEL)); }

std::wstring ComboBox::ItemText(int index) const {
  LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
  if (length == CB_ERR) return {};
  // One extra character for the terminator the control writes, cut off again by the resize below.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

Reply ComboBox::Reflected(const Message& msg) {
  if (msg.id == WM_COMMAND && HIWORD(msg.wParam) == CBN_SELCHANGE) {
    if (onChange) onChange();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
