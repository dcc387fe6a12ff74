/*
 * Makes a standard EDIT child with a sunken edge, its style bits chosen from EditStyle, and turns
 * the change notification that the parent reflects back to it into onChange.
 */
#include "forms/Edit.h"

namespace orv::forms {

bool Edit::Create(const Placement& at, const EditStyle& style) {
  WindowParams params;
  params.caption = style.text;
  params.exStyle = WS_EX_CLIENTEDGE;
  // Single-line boxes scroll sideways instead of stopping at the right edge, while multi-line ones
  // scroll vertically and keep Enter as a new line.
  params.style = WS_TABSTOP | (style.readOnly ? ES_READONLY : 0) |
                 (style.numbersOnly ? ES_NUMBER : 0) |
                 (style.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_WANTRETURN
                                  : ES_AUTOHSCROLL);
  if (!CreateControl(L"EDIT", params, at)) return false;
  // The limit can only be sent once the window exists; maxLength 0 or below sends none.
  if (style.maxLength > 0) SetMaxLength(style.maxLength);
  return true;
}

void Edit::SetMaxLength(int characters) { Send(EM_LIMITTEXT, static_cast<WPARAM>(characters)); }

void Edit::SetReadOnly(bool readOnly) { Send(EM_SETREADONLY, readOnly); }

bool Edit::MultiLine() const {
  return (::GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_MULTILINE) != 0;
}

// Start 0 and end -1 select the whole text.
void Edit::SelectAll() { Send(EM_SETSEL, 0, -1); }

Reply Edit::Reflected(const Message& msg) {
  // EN_CHANGE arrives as WM_COMMAND with the code in the high word of wParam; every other
  // notification is left unhandled.
  if (msg.id == WM_COMMAND && HIWORD(msg.wParam) == EN_CHANGE) {
    if (onChange) onChange();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
