// TMultiLineLabel: lines of text with an optional drop shadow (TShadow), aligned left,
// right or centred and laid at the top, centre or bottom; disabled, it looks embossed.
// Used in the group-deletion dialog.
#pragma once

#include <string>
#include <vector>

#include "components/multilinelabel/Shadow.h"
#include "core/layout/TextPlacement.h"
#include "forms/Control.h"

namespace orv::components {

using orv::layout::HAlign;
using orv::layout::VAlign;

class TMultiLineLabel : public orv::forms::Control {
 public:
  static constexpr const wchar_t* kClass = L"TMultiLineLabel";
  TMultiLineLabel();

  bool Create(const orv::forms::Placement& at);

  void SetLines(const std::vector<std::wstring>& lines);
  const std::vector<std::wstring>& Lines() const { return lines_; }
  TShadow& Shadow() { return shadow_; }
  void SetAlignment(HAlign alignment);
  void SetLayout(VAlign layout);
  void SetWordWrap(bool wordWrap);
  void SetTransparent(bool transparent);
  void SetColor(COLORREF colour);
  void SetFontColor(COLORREF colour);

 private:
  void Repaint();
  void Paint(HDC dc);

  std::vector<std::wstring> lines_;
  TShadow shadow_;
  HAlign alignment_ = HAlign::kLeft;
  VAlign layout_ = VAlign::kTop;
  bool wordWrap_ = false;
  bool transparent_ = false;
  COLORREF colour_;
  COLORREF fontColour_;
};

}  // namespace orv::components
