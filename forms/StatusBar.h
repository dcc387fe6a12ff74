// TStatusBar: the bar at the bottom of a window, with fields of given widths (the last
// takes the rest) and a size grip that can be hidden (while the window is maximised).
#pragma once

#include <string>
#include <vector>

#include "forms/Control.h"

namespace orv::forms {

class StatusBar : public Control {
 public:
  bool Create(Window& parent, const std::vector<int>& fieldWidths);
  void SetText(int field, const std::wstring& text);
  std::wstring Text(int field) const;
  void ShowSizeGrip(bool show);
  bool SizeGripShown() const;
  // Lays the fields out again for the bar's current width.
  void UpdateFields();

 protected:
  void DpiChanged(int) override { UpdateFields(); }

 private:
  std::vector<int> widths_;  // designed pixels; the last field takes the rest
};

}  // namespace orv::forms
