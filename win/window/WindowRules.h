// The decisions behind the window helpers, as plain functions over style bits and byte
// strings, so that they can be checked without a window system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/settings/StyleBits.h"

namespace orv::win::rules {

using orv::settings::kWsBorder;
using orv::settings::kWsChild;
using orv::settings::kWsDlgFrame;
using orv::settings::kWsExMdiChild;
using orv::settings::kWsPopup;
using orv::settings::kWsPopupWindow;
using orv::settings::kWsSysMenu;

// Longest caption or class name the helpers return, in bytes.
constexpr std::size_t kMaxTextBytes = 128;

// A child window that the user moves like a top-level window: an MDI child, or a child
// with a dialog frame or a system menu.
constexpr bool IsFramedChildStyle(std::uint32_t style, std::uint32_t exStyle) {
  if (exStyle & kWsExMdiChild) return true;
  return (style & kWsChild) && (style & (kWsDlgFrame | kWsSysMenu));
}

// Whether the search for the frame under a control goes on from this window to its parent.
constexpr bool ClimbsToParent(bool hasParent, std::uint32_t style, std::uint32_t exStyle) {
  return hasParent && !IsFramedChildStyle(style, exStyle) && !(style & (kWsPopup | kWsSysMenu));
}

// Whether the move/size events of this window concern the resident. Unlike ClimbsToParent,
// a plain border counts here.
constexpr bool IsFrameWindowStyle(bool hasParent, std::uint32_t style, std::uint32_t exStyle) {
  return !hasParent || IsFramedChildStyle(style, exStyle) || (style & kWsPopupWindow) != 0;
}

// The Windows 95/98 family sets the top bit of GetVersion's value.
constexpr bool IsWin9xVersion(std::uint32_t version) { return (version & 0x80000000u) != 0; }

// A text cut to at most maxBytes bytes; a double-byte character may be cut in half, as the
// byte-sized buffers of the window text functions do.
inline std::string CutToBytes(std::string text, std::size_t maxBytes = kMaxTextBytes) {
  if (text.size() > maxBytes) text.resize(maxBytes);
  return text;
}

}  // namespace orv::win::rules
