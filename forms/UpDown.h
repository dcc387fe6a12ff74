// TUpDown: the pair of arrow buttons beside an edit box (its buddy), which steps a number
// within a range and writes it into the edit box.
#pragma once

#include <functional>

#include "forms/Control.h"
#include "forms/Edit.h"

namespace orv::forms {

struct UpDownStyle {
  int min = 0;
  int max = 100;
  int position = 0;
  bool thousands = false;  // separators in the buddy's text
};

class UpDown : public Control {
 public:
  // Made at the right edge of `buddy`, which it then sizes and writes.
  bool Create(Edit& buddy, const UpDownStyle& style);
  void SetRange(int min, int max);
  void SetPosition(int position);
  int Position() const;

  std::function<void()> onChange;  // the arrows changed the position

 protected:
  Reply Reflected(const Message& msg) override;
};

}  // namespace orv::forms
