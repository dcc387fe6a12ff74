// The position display: the main window itself, a borderless topmost tool window whose
// only content is a panel with a gradient box filling it. It shows the dragged window's
// rectangle and is shown and hidden without ever taking the focus. Laid out for the scale
// of the monitor it shows on (also the program's UiDpi: the display is the main window).
#pragma once

#include <windows.h>

#include <cstdint>

#include "components/gradbox/GradBox.h"
#include "core/frame/VisibleFrame.h"
#include "core/settings/EstablishCtrl.h"
#include "forms/Form.h"
#include "forms/Panel.h"

namespace orv::resident {

// What the display shows of a dragged window.
struct ShownPosition {
  std::int32_t left = 0;  // as shown: a framed child's in its parent's client area
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  POINT screen{};         // the top-left corner on the screen
  // The window's invisible borders: the numbers shown are those of its visible frame (none
  // when the VisibleFrame setting is off).
  orv::frame::Margins margins;
};

class PositionDisplay {
 public:
  // window: the main window, made and still of its design size; the panel and the box
  // become its components.
  PositionDisplay(orv::forms::Form& window, const orv::settings::TEstablishCtrl& settings);
  PositionDisplay(const PositionDisplay&) = delete;
  PositionDisplay& operator=(const PositionDisplay&) = delete;

  // The stored design: laid out for the monitor the display is on now, centred, hidden.
  void ApplyDesign();
  // Shows the position on the monitor of the window's middle, without changing whether
  // the display is shown.
  void ShowPosition(const ShownPosition& position);
  void SetVisible(bool show);
  // Hidden for the rest of a drag: it still counts as shown, so nothing shows it again
  // before the drag ends.
  void HideKeepingState();

  // The main window's messages that concern the display.
  void Resized();                  // WM_SIZE
  void DpiChanged(int dpi);        // WM_DPICHANGED: laid out for the new scale where it is
  void DisplayChanged();           // WM_DISPLAYCHANGE

 private:
  // Laid out for dpi_ with the stored design; answers the display's size.
  SIZE LayOut();
  void FollowDpi(int dpi);
  void ApplyGradation();

  orv::forms::Form& window_;
  const orv::settings::TEstablishCtrl& settings_;
  orv::forms::Panel* panel_ = nullptr;
  orv::components::TGradBox* box_ = nullptr;
  bool shown_ = false;
  int dpi_ = 96;
};

}  // namespace orv::resident
