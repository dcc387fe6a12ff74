// Tooltips for chosen controls: the short part of each control's hint, after a delay and
// for a limited time.
#pragma once

#include <windows.h>

#include "forms/Component.h"
#include "forms/Control.h"
#include "win/base/Handles.h"

namespace orv::forms {

class Tooltip : public Component {
 public:
  // Delays in milliseconds: before the tip shows, and how long it stays.
  Tooltip(HWND owner, int showDelay, int showTime);
  // The control shows the short part of its hint as a tooltip.
  bool AddTool(Control& control);
  HWND Handle() const { return tips_.get(); }

 private:
  orv::win::UniqueWindow tips_;
};

}  // namespace orv::forms
