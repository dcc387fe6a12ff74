// TLabel: static text. A multi-line label wraps its text at the control's width.
#pragma once

#include <string>

#include "forms/Control.h"

namespace orv::forms {

struct LabelStyle {
  std::wstring text;
  bool wordWrap = false;  // multi-line: break lines at the control's width
  UINT alignment = SS_LEFT;  // SS_LEFT, SS_CENTER or SS_RIGHT
};

class Label : public Control {
 public:
  bool Create(const Placement& at, const LabelStyle& style);
  void SetText(const std::wstring& text) { SetCaption(text); }
  std::wstring Text() const { return Caption(); }
};

}  // namespace orv::forms
