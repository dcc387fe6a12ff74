// TImitationWnd: a small windowed control that stands for one real top-level window: it
// takes the window's caption (its class name when the caption is empty), its size scaled
// by XScale and YScale, and its shape when the window has a window region, and paints a
// box framed in the button-shadow colour with the caption in a centred line. It does not
// follow the window by itself: UpdateFromWnd takes size and shape again.
//
//   auto& imitation = owner.Own<orv::components::TImitationWnd>();
//   imitation.Create(viewerPanel);
//   imitation.SetXScale(0.25f);  imitation.SetYScale(0.25f);
//   imitation.SetWnd(someWindow);  // caption, size and shape
//
// The caption is also the control's hint, so hovering shows the window's caption.
#pragma once

#include <windows.h>

#include <cstdint>

#include "forms/Control.h"
#include "win/base/Handles.h"

namespace orv::components {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

class TImitationWnd : public orv::forms::Control {
 public:
  static constexpr const wchar_t* kClass = L"TImitationWnd";

  TImitationWnd();

  // A visible 10×10 control at (left, top) of `parent`'s client area, in pixels.
  bool Create(orv::forms::Window& parent, int left = 0, int top = 0);

  // The imitated window. Setting another window takes its caption, size and shape;
  // setting something that is not a window forgets the window (caption and size stay).
  HWND Wnd() const { return wnd_; }
  void SetWnd(HWND wnd);

  // Factors from screen pixels to control pixels; a change takes size and shape again.
  float XScale() const { return xScale_; }
  void SetXScale(float scale);
  float YScale() const { return yScale_; }
  void SetYScale(float scale);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Face and caption colours (0x00BBGGRR or system colours with the top bit set);
  // clWindow and clWindowText at first.
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);
  COLORREF FontColor() const { return fontColor_; }
  void SetFontColor(COLORREF color);

  // Takes size and shape from the window again (nothing without a window).
  void UpdateFromWnd();

  // The copy of the control's own window region that paint frames; nullptr while the
  // control is rectangular.
  HRGN Region() const { return region_.get(); }

 private:
  void Paint(HDC dc) const;
  void TakeShape();

  HWND wnd_ = nullptr;
  orv::win::UniqueRegion region_;
  TAlignment alignment_ = taCenter;
  float xScale_ = 1.0f;
  float yScale_ = 1.0f;
  COLORREF color_;
  COLORREF fontColor_;
};

}  // namespace orv::components
