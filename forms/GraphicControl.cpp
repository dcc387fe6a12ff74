/*
 * Keeps a windowless control's rectangle in its parent's client area in step with the parent's
 * painting. The constructor registers the control with the parent, and the destructor removes it
 * unless the parent detached it first. Each change of bounds or visibility invalidates the
 * affected part of the parent.
 */
#include "forms/GraphicControl.h"

#include "forms/Window.h"

namespace orv::forms {

GraphicControl::GraphicControl(Window& parent, bool opaque) : parent_(&parent), opaque_(opaque) {
  parent_->AddGraphic(*this);
}

GraphicControl::~GraphicControl() {
  if (!parent_) return;
  Invalidate();
  parent_->RemoveGraphic(*this);
}

void GraphicControl::SetBounds(const RECT& bounds) {
  // Equal bounds do nothing and call no Resized; otherwise both the old and the new rectangle are
  // invalidated, so the vacated area is repainted and the new one drawn.
  if (::EqualRect(&bounds, &bounds_)) return;
  Invalidate();
  bounds_ = bounds;
  Invalidate();
  Resized();
}

void GraphicControl::SetAlign(Align align) {
  align_ = align;
  // Client alignment takes the parent's align rectangle at once; any other alignment only records
  // the value.
  if (align_ == Align::kClient && parent_) SetBounds(parent_->AlignRect());
}

void GraphicControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Hiding must show what lies beneath again, so the parent erases there.
  if (parent_ && parent_->Exists()) ::InvalidateRect(parent_->Handle(), &bounds_, TRUE);
}

void GraphicControl::Invalidate() {
  // A hidden, detached or empty control invalidates nothing; an opaque one leaves the background
  // unerased.
  if (!visible_ || !parent_ || !parent_->Exists() || ::IsRectEmpty(&bounds_)) return;
  ::InvalidateRect(parent_->Handle(), &bounds_, opaque_ ? FALSE : TRUE);
}

void GraphicControl::Repaint() {
  Invalidate();
  if (parent_ && parent_->Exists()) ::UpdateWindow(parent_->Handle());
}

}  // namespace orv::forms
