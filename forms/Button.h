// TBitBtn: a push button with a caption and an optional picture (an icon) beside it.
#pragma once

#include <string>

#include "forms/Control.h"

namespace orv::forms {

struct ButtonStyle {
  std::wstring caption;
  HICON picture = nullptr;  // not owned; must outlive the button
  bool isDefault = false;   // Enter clicks it
};

class Button : public Control {
 public:
  bool Create(const Placement& at, const ButtonStyle& style);
  void SetPicture(HICON picture);
  void Click();  // as if the user clicked it

 protected:
  Reply Reflected(const Message& msg) override;
};

}  // namespace orv::forms
