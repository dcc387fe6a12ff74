/*
 * Rewrites an edit box's text into the form it keeps after a round trip through code page 932. The
 * caret is placed where AsStored reports, and the box is left untouched when nothing changes.
 */
#include "configurator/pages/common/ShownAsStored.h"

#include <string>

#include "core/text/StoredText.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

bool ShowAsStored(HWND edit) {
  const int length = ::GetWindowTextLengthW(edit);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // The string is cut to the count GetWindowTextW actually copied, which can be shorter than the
  // length asked for first.
  text.resize(static_cast<size_t>(::GetWindowTextW(edit, text.data(), length + 1)));
  DWORD selEnd = 0;
  ::SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selEnd));
  const orv::text::StoredForm form = orv::text::AsStored(
      text, selEnd, [](const std::wstring& s) { return orv::win::Cp932FromWide(s); },
      [](const std::string& s) { return orv::win::WideFromCp932(s); });
  if (!form.changed) return false;
  ::SetWindowTextW(edit, form.text.c_str());
  ::SendMessageW(edit, EM_SETSEL, form.caret, form.caret);
  return true;
}

}  // namespace orv::configurator
