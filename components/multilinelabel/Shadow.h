// TShadow: the drop-shadow settings of a multi-line label. Each setter that really changes
// a value tells OnChange (the label repaints).
#pragma once

#include <windows.h>

#include <functional>

namespace orv::components {

class TShadow {
 public:
  COLORREF Color() const { return color_; }
  int OffsetLeft() const { return offsetLeft_; }
  int OffsetTop() const { return offsetTop_; }
  bool Visible() const { return visible_; }

  void SetColor(COLORREF value) { Set(color_, value); }
  void SetOffsetLeft(int value) { Set(offsetLeft_, value); }
  void SetOffsetTop(int value) { Set(offsetTop_, value); }
  void SetVisible(bool value) { Set(visible_, value); }

  std::function<void()> OnChange;

 private:
  template <typename T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    if (OnChange) OnChange();
  }

  COLORREF color_ = RGB(128, 128, 128);  // 8421504
  int offsetLeft_ = 2;
  int offsetTop_ = 2;
  bool visible_ = true;
};

}  // namespace orv::components
