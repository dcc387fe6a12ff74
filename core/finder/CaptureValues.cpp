#include "core/finder/CaptureValues.h"

namespace orv::finder {
namespace {

using namespace orv::settings;

// Style bits with their Win32 values (this file does not include windows.h).
constexpr std::uint32_t kWsDlgFrame = 0x00400000u;
constexpr std::uint32_t kWsThickFrame = 0x00040000u;
constexpr std::uint32_t kWsSysMenu = 0x00080000u;
constexpr std::uint32_t kWsMinimizeBox = 0x00020000u;
constexpr std::uint32_t kWsMaximizeBox = 0x00010000u;
constexpr std::uint32_t kWsExTopmost = 0x00000008u;
constexpr std::uint32_t kWsExToolWindow = 0x00000080u;

struct StyleBox {
  bool extended;
  std::uint32_t bit;
  std::uint8_t attr;
};

// A title bar is read from WS_DLGFRAME alone: a window with only WS_BORDER has a thin
// frame but no caption.
constexpr StyleBox kStyleBoxes[] = {
    {false, kWsDlgFrame, kAttrCaption},        {true, kWsExTopmost, kAttrTopmost},
    {false, kWsThickFrame, kAttrThickFrame},   {false, kWsSysMenu, kAttrSysMenu},
    {false, kWsMinimizeBox, kAttrMinimizeBox}, {false, kWsMaximizeBox, kAttrMaximizeBox},
    {true, kWsExToolWindow, kAttrToolWindow},
};

}  // namespace

std::uint8_t DisplayStateOf(bool visible, bool iconic, bool zoomed) {
  if (!visible) return kDispHidden;
  if (iconic) return kDispMinimized;
  if (zoomed) return kDispMaximized;
  return kDispNormal;
}

std::uint8_t AttributesOf(std::uint32_t style, std::uint32_t exStyle) {
  std::uint8_t attr = 0;
  for (const StyleBox& box : kStyleBoxes) {
    if ((box.extended ? exStyle : style) & box.bit) attr |= box.attr;
  }
  return attr;
}

orv::entrypage::EntryPageValues CaptureValues(const WindowSnapshot& window) {
  orv::entrypage::EntryPageValues page;
  page.entryParts = kPartPosition | kPartSize;
  page.rectFlags = 0;
  page.options = 0;
  page.refActionIndex = kRefAutoAndManual;
  page.memo.clear();
  if (!window.exists) return page;
  page.caption = window.caption;
  page.className = window.className;
  page.dispModeIndex = DisplayStateOf(window.visible, window.iconic, window.zoomed);
  page.rect = {std::to_string(window.left), std::to_string(window.top),
               std::to_string(std::int64_t{window.right} - window.left),
               std::to_string(std::int64_t{window.bottom} - window.top)};
  page.attr = AttributesOf(window.style, window.exStyle);
  return page;
}

}  // namespace orv::finder
