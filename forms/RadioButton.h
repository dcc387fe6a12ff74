// TRadioButton: one of a group of choices; the first button of a group starts it.
#pragma once

#include <string>

#include "forms/Control.h"

namespace orv::forms {

struct RadioStyle {
  std::wstring caption;
  bool firstOfGroup = false;
  bool checked = false;
};

class RadioButton : public Control {
 public:
  bool Create(const Placement& at, const RadioStyle& style);
  bool Checked() const;
  void SetChecked(bool checked);

 protected:
  Reply Reflected(const Message& msg) override;
};

}  // namespace orv::forms
