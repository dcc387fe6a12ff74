// Layouts are designed at 96 pixels per inch; on a scaled display every designed pixel
// figure is scaled once, when the control is placed.
#pragma once

namespace orv::forms {

// Pixels per inch of the screen (96 on an unscaled display).
int ScreenDpi();

// A designed length in pixels at the screen's scale, rounded to the nearest pixel.
int Scale(int designPixels);

}  // namespace orv::forms
