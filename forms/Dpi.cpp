/*
 * Keeps the program's layout scale in one function-local static, which starts at the system DPI on
 * first use. Every conversion between 96-dpi design pixels and screen pixels reads that scale.
 */
#include "forms/Dpi.h"

#include "win/base/MonitorDpi.h"

namespace orv::forms {

namespace {

// A DPI of zero or below counts as 96, so the layout scale never becomes zero or negative.
int ValidDpi(int dpi) { return dpi > 0 ? dpi : 96; }

int& CurrentUiDpi() {
  static int dpi = ScreenDpi();
  return dpi;
}

}  // namespace

int ScreenDpi() { return orv::win::SystemDpi(); }

int UiDpi() { return CurrentUiDpi(); }
void SetUiDpi(int dpi) { CurrentUiDpi() = ValidDpi(dpi); }

int Scale(int designPixels) { return ScaleFor(designPixels, UiDpi()); }
int ScaleFor(int designPixels, int dpi) { return orv::win::ScaledFor(designPixels, dpi); }
// Divides by the current scale, rounding to nearest: 150 pixels at 144 DPI give MulDiv(150, 96,
// 144) = 100 design pixels.
int Unscale(int pixels) { return ::MulDiv(pixels, 96, UiDpi()); }

int DpiOfWindow(HWND wnd) { return orv::win::WindowDpi(wnd); }
int DpiOfPoint(POINT screen) { return orv::win::MonitorDpiAt(screen); }
std::string DpiAwarenessName() { return orv::win::DpiAwarenessName(); }

}  // namespace orv::forms
