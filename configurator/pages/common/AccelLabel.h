// Labels of the settings pages name the control made right after them with an accelerator
// ("水平(&H)："): Alt with the letter moves the focus there (the form's dialog navigation
// does it), and the letter is drawn underlined.
#pragma once

#include <windows.h>

#include "forms/Label.h"

namespace orv::configurator {

inline bool CreateAccelLabel(forms::Label& label, const forms::Placement& at, const wchar_t* text) {
  if (!label.Create(at, forms::LabelStyle{text})) return false;
  LONG_PTR style = ::GetWindowLongPtrW(label.Handle(), GWL_STYLE);
  ::SetWindowLongPtrW(label.Handle(), GWL_STYLE, style & ~static_cast<LONG_PTR>(SS_NOPREFIX));
  ::InvalidateRect(label.Handle(), nullptr, TRUE);
  return true;
}

}  // namespace orv::configurator
