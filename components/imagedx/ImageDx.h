// TImageDx: one picture of an image list, with optional lines of text over it; the page
// icons of the configurator's page selector.
#pragma once

#include <string>
#include <vector>

#include "core/layout/TextPlacement.h"
#include "forms/Control.h"
#include "forms/ImageList.h"

namespace orv::components {

using orv::layout::HAlign;
using orv::layout::VAlign;

class TImageDx : public orv::forms::Control {
 public:
  static constexpr const wchar_t* kClass = L"TImageDx";
  TImageDx();

  // Made at 200×200 (the initial size) unless `at` gives a size.
  bool Create(const orv::forms::Placement& at);

  void SetImages(orv::forms::ImageList* images);
  orv::forms::ImageList* Images() const { return link_.Images(); }
  void SetImageIndex(int index);
  int ImageIndex() const { return imageIndex_; }
  void SetAutoSize(bool autoSize);
  void SetCenter(bool center);
  void SetTransparent(bool transparent);
  void SetSelected(bool selected);
  void SetText(const std::vector<std::wstring>& lines);
  void SetTextAlignment(HAlign alignment);
  void SetTextLayout(VAlign layout);
  void SetColor(COLORREF colour);

 private:
  void Refresh();
  void Paint(HDC dc);
  void PaintParentBackground(HDC dc);

  orv::forms::ImageChangeLink link_;
  std::vector<std::wstring> text_;
  int imageIndex_ = -1;
  bool autoSize_ = true;
  bool center_ = false;
  bool transparent_ = false;
  bool selected_ = false;
  HAlign textAlignment_ = HAlign::kLeft;
  VAlign textLayout_ = VAlign::kTop;
  COLORREF colour_;
};

}  // namespace orv::components
