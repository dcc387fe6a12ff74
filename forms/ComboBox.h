// TComboBox in its drop-down list style: the user picks one of fixed items.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace orv::forms {

class ComboBox : public Control {
 public:
  // `at.height` is the height of the opened list's area as well.
  bool Create(const Placement& at, const std::vector<std::wstring>& items = {});
  void SetItems(const std::vector<std::wstring>& items);
  int Count() const;
  void SetItemIndex(int index);  // -1: nothing selected
  int ItemIndex() const;
  std::wstring ItemText(int index) const;

  std::function<void()> onChange;  // the user picked another item

 protected:
  Reply Reflected(const Message& msg) override;
};

}  // namespace orv::forms
