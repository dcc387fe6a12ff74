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
  // The buddy keeps its designed width and the arrows stand right beside it (otherwise
  // they take the right part of the buddy's width).
  bool beside = false;
};

class UpDown : public Control {
 public:
  // Made at the right edge of `buddy`, which it then sizes and writes.
  bool Create(Edit& buddy, const UpDownStyle& style);
  // Moves the arrows to another edit box (sized and placed as Create does).
  void AttachTo(Control& buddy);
  void SetRange(int min, int max);
  void SetPosition(int position);
  int Position() const;

  std::function<void()> onChange;  // the arrows changed the position

 protected:
  Reply Reflected(const Message& msg) override;
  // The system sizes the arrows when they are attached: attached again at the new scale,
  // they are sized as on a window made at that scale.
  void DpiChanged(int oldDpi) override;

 private:
  bool beside_ = false;
};

}  // namespace orv::forms
