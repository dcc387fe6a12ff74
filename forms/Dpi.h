// Layouts are designed at 96 pixels per inch; on a scaled display every designed pixel
// figure is scaled when the control is placed, and again when the program's windows move
// to a monitor of another scale.
#pragma once

#include <windows.h>

#include <string>

namespace orv::forms {

// Pixels per inch the system reported at start (96 on an unscaled display).
int ScreenDpi();

// The pixels per inch the program lays its windows out with now: the scale of the monitor
// its main window is on. Starts as ScreenDpi(); a main window moved to a monitor of another
// scale sets it (WM_DPICHANGED), and a test sets it to lay windows out at a scale of its
// choice.
int UiDpi();
void SetUiDpi(int dpi);

// While it lives, windows are laid out at `dpi` (a window moved alone to a monitor of
// another scale lays itself out at that monitor's); then at the scale before.
class ScopedUiDpi {
 public:
  explicit ScopedUiDpi(int dpi) : saved_(UiDpi()) { SetUiDpi(dpi); }
  ~ScopedUiDpi() { SetUiDpi(saved_); }
  ScopedUiDpi(const ScopedUiDpi&) = delete;
  ScopedUiDpi& operator=(const ScopedUiDpi&) = delete;

 private:
  int saved_;
};

// A designed length in pixels at UiDpi(), rounded to the nearest pixel.
int Scale(int designPixels);
// A designed length in pixels at `dpi`.
int ScaleFor(int designPixels, int dpi);
// A length in pixels at UiDpi() taken back to design pixels (what is stored of a size the
// user chose, so that a start at another scale keeps it).
int Unscale(int pixels);

// The pixels per inch of the monitor that holds `wnd` (or the point), as a program that
// is aware of each monitor's scale sees it; ScreenDpi() where the system cannot say.
int DpiOfWindow(HWND wnd);
int DpiOfPoint(POINT screen);

// The DPI awareness the calling thread runs with, as the trace names it: "per-monitor v2",
// "per-monitor", "system", "unaware", "unaware (gdi scaled)", or "system (no per-monitor
// support)" where the system cannot say (before Windows 10 1607).
std::string DpiAwarenessName();

}  // namespace orv::forms
