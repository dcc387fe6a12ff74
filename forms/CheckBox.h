// TCheckBox: a box the user ticks; push-like, it is drawn as a button that stays down
// while ticked.
#pragma once

#include <string>

#include "forms/Control.h"

namespace orv::forms {

struct CheckBoxStyle {
  std::wstring caption;
  bool pushLike = false;
  bool checked = false;
};

class CheckBox : public Control {
 public:
  bool Create(const Placement& at, const CheckBoxStyle& style);
  bool Checked() const;
  void SetChecked(bool checked);  // does not run onClick

 protected:
  Reply Reflected(const Message& msg) override;
  static DWORD ButtonStyle(bool pushLike);
};

}  // namespace orv::forms
