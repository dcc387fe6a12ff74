// The state of the tray menu's pause item, kept by the main window so that the tray menu
// can show it: disabled, checked and "機能使用不可" until the hook library is working, then
// alternating between "一時停止(&P)" (hooks on) and "一時停止解除(&P)" (paused, checked).
// The pause command from other programs changes the pause state but not this item.
#pragma once

#include <string>

namespace orv::resident {

inline constexpr wchar_t kPauseCaptionUnavailable[] = L"機能使用不可";
inline constexpr wchar_t kPauseCaptionPause[] = L"一時停止(&P)";
inline constexpr wchar_t kPauseCaptionResume[] = L"一時停止解除(&P)";

struct PauseMenuItem {
  bool checked = true;
  bool enabled = false;
  std::wstring caption = kPauseCaptionUnavailable;

  // One click: toggles the check mark and names the next click's action. Returns the new
  // check state, which is the pause state to set.
  bool Toggle() {
    checked = !checked;
    caption = checked ? kPauseCaptionResume : kPauseCaptionPause;
    return checked;
  }
};

}  // namespace orv::resident
