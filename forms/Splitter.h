// TSplitter: a thin bar between a control aligned to the left and the control that fills
// the rest of their parent. Dragging the bar resizes both live; neither side goes below
// its least width.
//
//   auto& bar = area.Own<orv::forms::Splitter>();
//   bar.Create(orv::forms::Placement{&area, 0, 0, 3, 100}, treePanel, 60);  // after treePanel
//   bar.SetAlign(orv::forms::Align::kLeft);
#pragma once

#include <windows.h>

#include <functional>

#include "forms/Control.h"

namespace orv::forms {

class Splitter : public Control {
 public:
  static constexpr const wchar_t* kClass = L"TSplitter";

  Splitter();

  // `resized` is the control left of the bar; `leastWidth` (design pixels) holds for it and
  // for what lies right of the bar.
  bool Create(const Placement& at, Control& resized, int leastWidth);

  // After each change of width during a drag.
  std::function<void()> onMoved;

 private:
  void Follow(int screenX);
  // The width the resized control gets for a bar dragged `offset` pixels from its start.
  int ClampedWidth(int offset) const;

  Control* resized_ = nullptr;
  int leastWidth_ = 0;
  bool dragging_ = false;
  int startX_ = 0;      // screen x of the press
  int startWidth_ = 0;  // the resized control's width at the press
};

}  // namespace orv::forms
