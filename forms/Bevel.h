// The raised or lowered 3-D edges of panels: bevels of a given width drawn inward.
#pragma once

#include <windows.h>

namespace orv::forms {

enum class Bevel { kNone, kLowered, kRaised };

// Draws one bevel of `width` pixels along the inside of `r` and shrinks `r` by it.
void DrawBevel(HDC dc, RECT& r, Bevel bevel, int width);

}  // namespace orv::forms
