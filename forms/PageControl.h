// A page control without tabs: a stack of sheets of which one is shown; the program
// switches pages itself (the configurator with its page icons).
#pragma once

#include <vector>

#include "forms/Panel.h"

namespace orv::forms {

class PageControl : public Panel {
 public:
  bool Create(const Placement& at, int pageCount);
  int PageCount() const { return static_cast<int>(sheets_.size()); }
  Panel& Sheet(int index) { return *sheets_[static_cast<size_t>(index)]; }
  // Shows sheet `index` and hides the others; an index out of range changes nothing.
  void ShowPage(int index);
  int ActivePage() const { return active_; }

 private:
  std::vector<Panel*> sheets_;
  int active_ = -1;
};

}  // namespace orv::forms
