// What the system says of display scales: the system's, a monitor's, a window's, and the
// awareness the program runs with. The form library keeps the scale the settings program
// lays out at on top of these (forms/Dpi.h).
#pragma once

#include <windows.h>

#include <string>

namespace orv::win {

// For tests on systems that give every monitor one scale (Wine), the variable
// ORV_TEST_MONITOR_DPI names a scale per monitor: "96,144" gives the monitors, taken from
// left to right (and top to bottom where they share a left edge), 96 and 144 pixels per inch;
// a monitor beyond the list keeps the system's answer. It is read once, at the first
// question; values outside 48..480 turn it off. MonitorDpiAt and WindowDpi answer from it;
// the system itself (the sizes it gives windows, WM_DPICHANGED) does not know it.

// Pixels per inch the system reported at start (96 on an unscaled display).
int SystemDpi();

// The pixels per inch of the monitor nearest `screen`, as a program aware of each
// monitor's scale sees it; SystemDpi() where the system cannot say.
int MonitorDpiAt(POINT screen);

// The pixels per inch of the monitor that holds `wnd`, as the window sees it; SystemDpi()
// where the system cannot say.
int WindowDpi(HWND wnd);

// The DPI awareness the calling thread runs with, as the trace names it: "per-monitor v2",
// "per-monitor", "system", "unaware", "unaware (gdi scaled)", or "system (no per-monitor
// support)" where the system cannot say (before Windows 10 1607).
std::string DpiAwarenessName();

// A length designed at 96 pixels per inch, in pixels at `dpi`, rounded to the nearest.
inline int ScaledFor(int designPixels, int dpi) { return ::MulDiv(designPixels, dpi, 96); }

}  // namespace orv::win
