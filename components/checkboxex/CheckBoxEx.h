// TCheckBoxEx: a check box whose Style can make it look like a push button that stays
// down while ticked (the bold, italic and underline buttons of the design page).
#pragma once

#include "forms/CheckBox.h"

namespace orv::components {

enum class TCheckBoxStyle { cbNormal, cbPushLike };

class TCheckBoxEx : public orv::forms::CheckBox {
 public:
  bool Create(const orv::forms::Placement& at, const std::wstring& caption,
              TCheckBoxStyle style = TCheckBoxStyle::cbNormal);

  TCheckBoxStyle Style() const { return style_; }
  // A new style re-creates the window with or without BS_PUSHLIKE; caption, bounds,
  // tick, enabling, visibility and place among its siblings stay.
  void SetStyle(TCheckBoxStyle style);

 private:
  TCheckBoxStyle style_ = TCheckBoxStyle::cbNormal;
};

}  // namespace orv::components
