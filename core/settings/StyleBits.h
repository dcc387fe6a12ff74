// The window style bits that the programs read and write, with their Win32 values (this
// header does not include windows.h; win/window/Win32Numbers.cpp holds them against it),
// and the one table of which style bits each registered attribute (Attr) stands for.
#pragma once

#include <cstdint>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::settings {

// GWL_STYLE bits.
constexpr std::uint32_t kWsPopup = 0x80000000u;
constexpr std::uint32_t kWsChild = 0x40000000u;
constexpr std::uint32_t kWsBorder = 0x00800000u;
constexpr std::uint32_t kWsDlgFrame = 0x00400000u;
constexpr std::uint32_t kWsCaption = kWsBorder | kWsDlgFrame;
constexpr std::uint32_t kWsSysMenu = 0x00080000u;
constexpr std::uint32_t kWsThickFrame = 0x00040000u;
constexpr std::uint32_t kWsMinimizeBox = 0x00020000u;
constexpr std::uint32_t kWsMaximizeBox = 0x00010000u;
constexpr std::uint32_t kWsPopupWindow = kWsPopup | kWsBorder | kWsSysMenu;

// GWL_EXSTYLE bits.
constexpr std::uint32_t kWsExTopmost = 0x00000008u;
constexpr std::uint32_t kWsExMdiChild = 0x00000040u;
constexpr std::uint32_t kWsExToolWindow = 0x00000080u;

struct AttrStyle {
  std::uint8_t attr;    // the Attr bit
  bool extended;        // a GWL_EXSTYLE bit rather than a GWL_STYLE one
  std::uint32_t bits;   // what applying sets for the attribute and clears without it
  std::uint32_t shown;  // what a window has when it shows the attribute
};

// A title bar is both bits of WS_CAPTION when it is given, but is read from WS_DLGFRAME
// alone: a window with only WS_BORDER has a thin frame and no caption, and one with a
// dialog frame keeps its frame as it is when a title bar is applied.
inline constexpr AttrStyle kAttrStyles[] = {
    {kAttrCaption, false, kWsCaption, kWsDlgFrame},
    {kAttrTopmost, true, kWsExTopmost, kWsExTopmost},
    {kAttrThickFrame, false, kWsThickFrame, kWsThickFrame},
    {kAttrSysMenu, false, kWsSysMenu, kWsSysMenu},
    {kAttrMinimizeBox, false, kWsMinimizeBox, kWsMinimizeBox},
    {kAttrMaximizeBox, false, kWsMaximizeBox, kWsMaximizeBox},
    {kAttrToolWindow, true, kWsExToolWindow, kWsExToolWindow},
};

// The Attr bits a window with these styles shows (the finder's seven boxes).
constexpr std::uint8_t AttributesOf(std::uint32_t style, std::uint32_t exStyle) {
  std::uint8_t attr = 0;
  for (const AttrStyle& entry : kAttrStyles) {
    if ((entry.extended ? exStyle : style) & entry.shown) attr |= entry.attr;
  }
  return attr;
}

// `style` (GWL_STYLE) with the frame attributes of `attr` given or taken away; a bit that
// already shows a given attribute is left as it is.
constexpr std::uint32_t StyleWithAttributes(std::uint32_t style, std::uint8_t attr) {
  for (const AttrStyle& entry : kAttrStyles) {
    if (entry.extended) continue;
    if (!(attr & entry.attr)) {
      style &= ~entry.bits;
    } else if (!(style & entry.shown)) {
      style |= entry.bits;
    }
  }
  return style;
}

}  // namespace orv::settings
