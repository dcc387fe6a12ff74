// The design page's colour buttons: the colour is kept in the button's tag and shown as a
// swatch in its picture.
#pragma once

#include <windows.h>

#include "forms/Button.h"
#include "win/base/Handles.h"

namespace orv::configurator {

class ColorButton : public forms::Button {
 public:
  COLORREF Color() const { return static_cast<COLORREF>(tag); }
  // Paints the colour into the picture and keeps it in the tag (SetColorButton).
  void SetColor(COLORREF color);

 private:
  win::UniqueIcon picture_;
};

// The picture of a colour button for `color` as an icon whose background is transparent.
win::UniqueIcon MakeColorButtonIcon(COLORREF color);

}  // namespace orv::configurator
