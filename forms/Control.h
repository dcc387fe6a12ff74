// A child control on a form or a panel: a standard Windows control or one of our own
// classes, with what every control of the forms has in common: designed bounds (scaled to
// the display), alignment in its parent, visibility, enabling, the user-interface font, a
// hint ("short|long"), a help context, a tag and mouse events.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "core/layout/AlignLayout.h"
#include "forms/Window.h"

namespace orv::forms {

using orv::layout::Align;

// Where a control is made: its parent window and designed bounds (96-dpi pixels).
struct Placement {
  Window* parent = nullptr;
  int left = 0, top = 0, width = 0, height = 0;
};

class Control : public Window {
 public:
  Control();

  static Control* ControlFromHandle(HWND wnd);

  // Designed bounds (scaled) and bounds in pixels of the parent's client area. Either way
  // the control keeps its bounds in design units (pixel bounds taken back to 96 DPI), so
  // that it can be placed again at another scale.
  void SetBounds(int left, int top, int width, int height);
  void SetPixelBounds(const RECT& r);
  // The bounds in design units, as last placed.
  RECT DesignedBounds() const { return designed_; }
  // Places the control again from its designed bounds at UiDpi() (aligned controls are
  // then aligned by their parent), and gives it the user-interface font of UiDpi() when it
  // had the one of `oldDpi`. Controls that hold scaled figures of their own (columns,
  // fields) set them again in DpiChanged.
  void PlaceAgain(int oldDpi);
  RECT PixelBounds() const;
  int PixelWidth() const;
  int PixelHeight() const;
  void SetPixelWidth(int width);

  void SetAlign(Align align);
  Align GetAlign() const { return align_; }

  void SetVisible(bool visible);
  bool IsVisible() const;
  void SetEnabled(bool enabled);
  bool IsEnabled() const;
  void SetFont(HFONT font);
  HFONT Font() const { return font_; }
  void SetFocus();
  // Stops and resumes drawing while much changes.
  void SetRedraw(bool redraw);

  // Moves the control into another parent window, at the same designed offset.
  void MoveTo(Window& newParent);
  HWND ParentHandle() const { return ::GetParent(Handle()); }

  // Creation order among all controls: aligned siblings are placed in this order.
  unsigned Sequence() const { return sequence_; }

  std::wstring hint;  // "short part|long part"; the long part goes to the status bar
  DWORD helpContext = 0;
  int tag = 0;

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  // Button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) and point in client coordinates.
  std::function<void(int button, POINT at)> onMouseDown;
  std::function<void(int button, POINT at)> onMouseUp;
  std::function<void()> onResize;

 protected:
  // A standard control (systemClass) or our own class (systemClass nullptr, params name
  // it); made visible child of placement.parent with the user-interface font.
  bool CreateControl(const wchar_t* systemClass, WindowParams params, const Placement& at);

  // Our own control classes click like a button: press and release inside the control.
  void ClickOnRelease() { clickOnRelease_ = true; }

  // After the control was placed again for UiDpi() (it was laid out at oldDpi before).
  virtual void DpiChanged(int oldDpi) { (void)oldDpi; }

 private:
  friend void PlaceAgainUnder(HWND top, int oldDpi);
  // PlaceAgain without DpiChanged, from `designed` (the designed bounds it had before).
  void PlaceFrom(int oldDpi, const RECT& designed);

  Align align_ = Align::kNone;
  bool clickOnRelease_ = false;
  bool ownClass_ = false;
  HFONT font_ = nullptr;
  RECT designed_{0, 0, 0, 0};
  bool pressed_ = false;
  unsigned sequence_;
};

// Places the aligned children of `parent` inside `area` (client pixels).
void AlignChildren(HWND parent, const RECT& area);

// Lays every control under `top` out again at UiDpi() (laid out at oldDpi before): each
// placed again from its designed bounds with the font of the new scale, then each one's
// DpiChanged (when all of them have their new bounds and fonts). Not aligned: `top`
// is still at the old scale's size, which would squeeze the aligned controls; once it has
// its new size, RealignUnder aligns them.
void PlaceAgainUnder(HWND top, int oldDpi);
// Aligns the aligned children (windows and graphic controls) of `top` and every window
// under it anew, parents first.
void RealignUnder(HWND top);

// Moves every control of `from` (but `except`) onto `to`, keeping them in the order they
// were made, which is their tab order there.
void MoveChildControls(Window& from, Window& to, const Control* except = nullptr);

}  // namespace orv::forms
