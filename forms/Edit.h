// TEdit: a single-line edit box with an optional length limit (bytes of the stored text
// are counted by the caller; the limit here is in characters), or a multi-line one.
#pragma once

#include <functional>
#include <string>

#include "forms/Control.h"

namespace orv::forms {

struct EditStyle {
  std::wstring text;
  int maxLength = 0;  // 0: no limit
  bool multiLine = false;
  bool readOnly = false;
  bool numbersOnly = false;
};

class Edit : public Control {
 public:
  bool Create(const Placement& at, const EditStyle& style = {});
  void SetText(const std::wstring& text) { SetCaption(text); }
  std::wstring Text() const { return Caption(); }
  void SetMaxLength(int characters);
  void SetReadOnly(bool readOnly);
  bool MultiLine() const;
  void SelectAll();

  std::function<void()> onChange;  // the text changed (by the user or the program)

 protected:
  Reply Reflected(const Message& msg) override;
};

}  // namespace orv::forms
