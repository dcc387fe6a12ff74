// The scale of the monitor at a point, for the Win32 layers below forms/ (which keeps the
// settings program's own scale in forms/Dpi.h).
#pragma once

#include <windows.h>

namespace orv::win {

// Pixels per inch the system reported at start (96 on an unscaled display).
int SystemDpi();

// The pixels per inch of the monitor nearest `screen`, as a program aware of each
// monitor's scale sees it; SystemDpi() where the system cannot say.
int MonitorDpiAt(POINT screen);

// A length designed at 96 pixels per inch, in pixels at `dpi`, rounded to the nearest.
inline int ScaledFor(int designPixels, int dpi) { return ::MulDiv(designPixels, dpi, 96); }

}  // namespace orv::win
