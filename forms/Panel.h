// A panel: a child window that draws up to two 3D bevels along its edge and hosts
// controls inside them. Client-aligned graphic controls fill the area within the bevels.
#pragma once

#include <windows.h>

#include "forms/Window.h"

namespace orv::forms {

enum class Bevel { None, Lowered, Raised };

class Panel : public Window {
 public:
  static constexpr const wchar_t* kWindowClass = L"TPanel";

  explicit Panel(Window& parent);

  // Creates the child window over `bounds` of the parent's client area.
  bool Create(const RECT& bounds);
  // Fills the parent's client area (call it when the parent was resized).
  void AlignToParent();

  // The outer bevel is drawn along the edge, the inner one inside it, each `width` pixels.
  void SetBevels(Bevel inner, Bevel outer, int width);
  Bevel BevelInner() const { return inner_; }
  Bevel BevelOuter() const { return outer_; }
  int BevelWidth() const { return width_; }

  void SetColor(COLORREF color);  // the face under the bevels; system colours allowed

  RECT AlignRect() const override;

 private:
  void PaintPanel();
  int BevelSize() const;

  Window& parent_;
  Bevel inner_ = Bevel::None;
  Bevel outer_ = Bevel::Raised;
  int width_ = 1;
  COLORREF color_ = 0x80000000u | COLOR_BTNFACE;
};

}  // namespace orv::forms
