// A control without a window of its own: it occupies a rectangle of its parent window's
// client area and draws there when the parent paints. The parent (any forms::Window)
// paints its graphic controls on WM_PAINT when no handler of its own takes that message,
// and keeps client-aligned ones the size of its client area (Window::AlignRect).
//
//   auto& box = form.Own<MyGraphic>(form);  // registers itself with its parent
//   box.SetAlign(Align::kClient);            // or SetBounds(...)
//
// Opaque controls paint every pixel of their rectangle: their invalidation does not erase
// the parent's background first, which keeps rapid repaints free of flicker.
#pragma once

#include <windows.h>

#include "core/layout/AlignLayout.h"
#include "forms/Component.h"

namespace orv::forms {

class Window;

using orv::layout::Align;  // graphic controls align to the client area only

class GraphicControl : public Component {
 public:
  explicit GraphicControl(Window& parent, bool opaque = true);
  ~GraphicControl() override;

  Window& Parent() const { return *parent_; }

  // Position and size in the parent's client coordinates.
  void SetBounds(const RECT& bounds);
  const RECT& Bounds() const { return bounds_; }
  int Width() const { return bounds_.right - bounds_.left; }
  int Height() const { return bounds_.bottom - bounds_.top; }
  RECT ClientRect() const { return RECT{0, 0, Width(), Height()}; }

  void SetAlign(Align align);
  Align GetAlign() const { return align_; }

  void SetVisible(bool visible);
  bool Visible() const { return visible_; }
  bool Opaque() const { return opaque_; }

  // Marks the control's rectangle for the parent's next paint.
  void Invalidate();
  // Invalidates and has the parent paint at once.
  void Repaint();

  // Paints the control on `dc`, whose origin is the control's top-left corner and whose
  // clip region is the part to paint (GetClipBox gives it). Called by the parent.
  virtual void Paint(HDC dc) = 0;

  // False once the parent window object is gone (the control then paints nowhere).
  bool Attached() const { return parent_ != nullptr; }

 protected:
  // After the bounds changed (also through alignment).
  virtual void Resized() {}

 private:
  friend class Window;
  // The parent went first; from now on the control paints nowhere.
  void DetachFromParent() { parent_ = nullptr; }

  Window* parent_;
  RECT bounds_{0, 0, 0, 0};
  Align align_ = Align::kNone;
  bool visible_ = true;
  bool opaque_;
};

}  // namespace orv::forms
