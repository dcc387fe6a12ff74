// What other programs may rely on in the resident, Orvan.exe: how its main window is
// found, the commands it takes, and WM_SHOWAGAIN, which both programs handle. The settings
// program and any program that sends the resident commands use this header alone; the
// hook events it receives are in HookMessages.h.
#pragma once

namespace orv::resident {

// The main window, for FindWindow.
inline constexpr wchar_t kMainWindowClass[] = L"TFormOrvanMain";
inline constexpr wchar_t kMainWindowCaption[] = L"Orvandel V3";

// WM_COMMAND identifiers (low word of wParam, notification code 0).
inline constexpr unsigned kCmdConfigurator = 32769;
inline constexpr unsigned kCmdPause = 32770;    // lParam low byte: 1 pause, 0 resume
inline constexpr unsigned kCmdSnapAll = 32771;  // lParam bits 0-7 positions, 16-23 sizes
inline constexpr unsigned kCmdReflectAll = 32772;
inline constexpr unsigned kCmdReload = 32773;  // lParam 0 everything, else groups only

// Shows again (SW_SHOW) the window whose reported handle (see ReportedHandle in
// HookMessages.h) is in wParam: applying an entry hides a window while it becomes a tool
// window and posts this to the applying program's own main window. Both programs handle
// it alike (orv::win::ShowAgain).
inline constexpr unsigned WM_SHOWAGAIN = 0x45D;

}  // namespace orv::resident
