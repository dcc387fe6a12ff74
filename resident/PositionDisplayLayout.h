// The position display's look at one display scale: its bevels, the font of its text and
// its size, from the designed figures (96 pixels per inch) and the stored design. Kept
// apart from the resident's form so that it can be laid out and checked on its own.
#pragma once

#include <windows.h>

#include "components/gradbox/GradBox.h"
#include "core/cfgpages/PosViewStyle.h"
#include "core/posview/PositionView.h"
#include "forms/Font.h"
#include "forms/Panel.h"

namespace orv::resident {

// Designed pixels around the widest text the display shows (left and right together, and
// top and bottom together).
inline constexpr int kDisplayPadding = 10;

// Sets the panel's bevels and the box's font and returns the display's size (the widest
// text it shows and the padding), all at the scale the program lays its windows out with
// (forms::UiDpi): the display is the resident's main window, so that is the scale of the
// monitor it is shown on.
SIZE LayOutPositionDisplay(orv::forms::Panel& panel, orv::components::TGradBox& box,
                           const orv::cfgpages::PosViewLook& look, const orv::forms::FontSpec& font);

// The monitor the display goes on for a window at `window` (screen coordinates): the one
// the system counts the window on (the largest part of it, else the nearest), of the
// monitors there are now; the primary screen where the system lists none.
orv::posview::Rect DisplayMonitorFor(const RECT& window);

}  // namespace orv::resident
