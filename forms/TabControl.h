// TPageControl with tabs: a tab per sheet; clicking a tab shows its sheet.
#pragma once

#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/Panel.h"

namespace orv::forms {

class TabControl : public Control {
 public:
  bool Create(const Placement& at, const std::vector<std::wstring>& tabs);
  int PageCount() const { return static_cast<int>(sheets_.size()); }
  Panel& Sheet(int index) { return *sheets_[static_cast<size_t>(index)]; }
  void ShowPage(int index);
  int ActivePage() const;

 protected:
  Reply Reflected(const Message& msg) override;

 private:
  void PlaceSheets();
  // The tabs' height follows the new font: the sheets are placed under them again.
  void DpiChanged(int) override { PlaceSheets(); }
  std::vector<Panel*> sheets_;
};

}  // namespace orv::forms
