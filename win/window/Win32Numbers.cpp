// The Win32 numbers that the platform-free code carries as constants of its own, held
// against windows.h.
#include <windows.h>

#include "core/settings/StyleBits.h"
#include "hooklib/HookMessages.h"

namespace orv::settings {

static_assert(kWsPopup == WS_POPUP);
static_assert(kWsChild == WS_CHILD);
static_assert(kWsBorder == WS_BORDER);
static_assert(kWsDlgFrame == WS_DLGFRAME);
static_assert(kWsCaption == WS_CAPTION);
static_assert(kWsSysMenu == WS_SYSMENU);
static_assert(kWsThickFrame == WS_THICKFRAME);
static_assert(kWsMinimizeBox == WS_MINIMIZEBOX);
static_assert(kWsMaximizeBox == WS_MAXIMIZEBOX);
static_assert(kWsPopupWindow == WS_POPUPWINDOW);
static_assert(kWsExTopmost == WS_EX_TOPMOST);
static_assert(kWsExMdiChild == WS_EX_MDICHILD);
static_assert(kWsExToolWindow == WS_EX_TOOLWINDOW);

}  // namespace orv::settings

namespace orv::hook {

static_assert(kScMinimize == SC_MINIMIZE);
static_assert(kScRestore == SC_RESTORE);

}  // namespace orv::hook
