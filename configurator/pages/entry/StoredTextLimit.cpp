/*
 * Keeps an edit box's text to what code page 932 stores within a byte limit, checking each change
 * against the last accepted text and writing back any correction with the caret restored.
 */
#include "configurator/pages/entry/StoredTextLimit.h"

#include <windows.h>

#include "core/text/ByteLimit.h"
#include "core/text/StoredText.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

StoredTextLimit::StoredTextLimit(orv::forms::Edit& edit, size_t limitBytes)
    : edit_(edit), limit_(limitBytes), last_(edit.Text()) {}

bool StoredTextLimit::Fit() {
  // SetText below sends another change notification that reaches Fit again; the flag makes that
  // echo return false at once.
  if (fixing_) return false;
  const std::wstring text = edit_.Text();
  DWORD selEnd = 0;
  // EM_GETSEL writes the end of the selection, which is the caret after typing, through its
  // lParam.
  edit_.Send(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selEnd));
  // Letters the code page lacks show at once as what the store will hold.
  const orv::text::StoredForm stored = orv::text::AsStored(
      text, selEnd, [](const std::wstring& s) { return orv::win::Cp932FromWide(s); },
      [](const std::string& s) { return orv::win::WideFromCp932(s); });
  auto fitted = orv::text::FitChange(
      last_, stored.text, stored.caret, limit_,
      [](const std::wstring& s) { return orv::win::Cp932FromWide(s).size(); });
  if (fitted.changed || stored.changed) {
    fixing_ = true;
    edit_.SetText(fitted.text);
    fixing_ = false;
    // The caret is set after the text, because replacing the text moves it.
    edit_.Send(EM_SETSEL, fitted.caret, fitted.caret);
  }
  if (fitted.refused) ::MessageBeep(MB_OK);
  // The next change is measured against this fitted text.
  last_ = fitted.text;
  return !fitted.refused;
}

}  // namespace orv::configurator
