// The resident's own identities and message numbers. What other programs rely on (its
// main window, its commands, WM_SHOWAGAIN) is in hooklib/ResidentProtocol.h.
#pragma once

#include <windows.h>

#include "hooklib/ResidentProtocol.h"

namespace orv::resident {

inline constexpr wchar_t kMutexName[] = L"OrvandelV300";
inline constexpr wchar_t kApplicationTitle[] = L"Orvandel V3.12";
inline constexpr char kCurrentVersion[] = "3.12";

// The running configurator, closed when the resident ends.
inline constexpr wchar_t kConfiguratorWindowClass[] = L"TApplication";
inline constexpr wchar_t kConfiguratorTitle[] = L"Orvandelの設定";
inline constexpr wchar_t kConfiguratorFileName[] = L"OrvanCfg.exe";

inline constexpr wchar_t kHelpFileName[] = L"Orvan.HLP";
inline constexpr wchar_t kHelpWindowSuffix[] = L">Sub";
inline constexpr unsigned kHelpContentsData = 10000;

// Internal messages the resident posts or sends to its own main window.
inline constexpr unsigned WM_REFLECTWINDOW = 0x45B;
inline constexpr unsigned WM_CHECKVERSION = 0x45C;
inline constexpr unsigned WM_FOLLOWMOVE = 0x45E;
inline constexpr unsigned WM_FOLLOWACTIVE = 0x45F;
inline constexpr unsigned WM_FOLLOWCLOSE = 0x460;
inline constexpr unsigned WM_FOLLOWMINRESTORE = 0x461;
inline constexpr unsigned WM_FOLLOWDONE = 0x463;

// Private to the resident (WM_APP based): show the settings problems found at start once
// the message loop runs, so that the start itself never waits for the user.
inline constexpr unsigned WM_APP_SHOWLOADPROBLEMS = 0x8000 + 1;

// The main window's timers.
inline constexpr UINT_PTR kDragWatchTimer = 1;  // an open drag's window is looked at

}  // namespace orv::resident
