// TPanel: a container with raised or lowered bevels, an inner border and an optional
// centred caption. Its aligned children (controls and graphic controls) fill the area
// inside the bevels and border.
#pragma once

#include <string>

#include "forms/Bevel.h"
#include "forms/Control.h"

namespace orv::forms {

struct PanelStyle {
  Bevel bevelOuter = Bevel::kRaised;
  Bevel bevelInner = Bevel::kNone;
  int bevelWidth = 1;  // designed pixels
  int borderWidth = 0;  // designed pixels between the outer and the inner bevel
  std::wstring caption;
};

class Panel : public Control {
 public:
  static constexpr const wchar_t* kClass = L"TPanel";

  bool Create(const Placement& at, const PanelStyle& style = {});

  void SetBevelOuter(Bevel bevel);
  void SetBevelInner(Bevel bevel);
  // Both bevels and their width at once (the position display's styles).
  void SetBevels(Bevel inner, Bevel outer, int width);
  // Fills the parent's client area (for a parent that places its panel itself).
  void AlignToParent();
  const PanelStyle& Style() const { return style_; }
  void SetCaption(const std::wstring& caption);  // drawn centred

  // The face under the bevels (system colours allowed).
  void SetColor(COLORREF color);

  // Pixels from the panel's edge to the area of its children: bevels and border.
  int Inset() const;
  // Client-aligned graphic controls fill the area inside the bevels and border.
  RECT AlignRect() const override;
  // Places the aligned children again (after one of them changed size or visibility).
  void Realign();

 protected:
  // Paints the background, bevels and caption; derived panels draw more after it.
  virtual void Paint(HDC dc, const RECT& client);
  bool CreateWithClass(const wchar_t* className, const Placement& at, const PanelStyle& style);

 private:
  // Paint, then the graphic controls; nothing is painted beneath the opaque ones.
  void PaintAll(HDC dc);

  PanelStyle style_;
  COLORREF color_ = 0x80000000u | COLOR_BTNFACE;
};

}  // namespace orv::forms
