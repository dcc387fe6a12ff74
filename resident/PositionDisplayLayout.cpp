/*
 * Lays out the position display and finds the monitor it belongs on. The layout sets the panel's
 * bevels and the box's font, then measures text in that font to get the display's size. The
 * monitor lookup lists the current monitors and picks one for a window's rectangle.
 */
#include "resident/PositionDisplayLayout.h"

#include <vector>

#include "forms/Dpi.h"
#include "win/base/Cp932.h"

namespace orv::resident {
namespace {

orv::forms::Bevel ToBevel(orv::cfgpages::Bevel kind) {
  switch (kind) {
    case orv::cfgpages::Bevel::Lowered:
      return orv::forms::Bevel::kLowered;
    case orv::cfgpages::Bevel::Raised:
      return orv::forms::Bevel::kRaised;
    default:
      return orv::forms::Bevel::kNone;
  }
}

// EnumDisplayMonitors callback: appends each monitor's rectangle to the vector passed in `data`.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM data) {
  reinterpret_cast<std::vector<orv::posview::Rect>*>(data)->push_back(
      {rect->left, rect->top, rect->right, rect->bottom});
  return TRUE;
}

}  // namespace

orv::posview::Rect DisplayMonitorFor(const RECT& window) {
  // Asked anew at every step: monitors come and go while the program runs.
  std::vector<orv::posview::Rect> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  const int index =
      orv::posview::MonitorOf(monitors, {window.left, window.top, window.right, window.bottom});
  // A negative index means no monitor was chosen, for example when none were listed, so the
  // primary screen's size is used from 0,0.
  if (index < 0) return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  return monitors[static_cast<size_t>(index)];
}

SIZE LayOutPositionDisplay(orv::forms::Panel& panel, orv::components::TGradBox& box,
                           const orv::cfgpages::PosViewLook& look, const orv::forms::FontSpec& font) {
  // Bevel widths and a font's points are designed figures: the panel and the box scale them.
  panel.SetBevels(ToBevel(look.inner), ToBevel(look.outer), look.bevelWidth);
  box.SetFont(font);
  const SIZE sample = box.TextExtent(orv::win::WideFromCp932(orv::posview::kSizingSample));
  const SIZE digit = box.TextExtent(L"0");
  const int padding = orv::forms::Scale(kDisplayPadding);
  // Width comes from the sample text, height from one digit's line height, and the padding is
  // added once to each. With a 120x16 text extent and padding scaled to 15, the display is 135x31.
  return SIZE{sample.cx + padding, digit.cy + padding};
}

}  // namespace orv::resident
