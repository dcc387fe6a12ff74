// The protocol between the test drivers and OrvWindowHost.exe, a second process that
// holds windows for the tests to watch.
//
// The host keeps a hidden control window of class kHostControlClass. A driver sends it
// WM_COPYDATA (dwData kHostCommandTag, lpData a UTF-16 command without terminator); the
// answer is the command's result. The same commands may be given on the host's command
// line, one per argument.
//
//   top X Y W H CAPTION          an overlapped window, shown; answers its handle
//   topof CLASS X Y W H CAPTION  the same, of that window class (made on first use)
//   tool X Y W H CAPTION         the same as a tool window (WS_EX_TOOLWINDOW)
//   child PARENT X Y W H CAPTION  a child window with a border; answers its handle
//   framedchild PARENT X Y W H CAPTION  a child with caption and system menu
//   owned OWNER X Y W H CAPTION   an owned popup with caption and system menu
//   hint X Y W H CAPTION          an unowned bordered popup of class "THintWindow"
//   text WND CAPTION              SetWindowText
//   minimize WND | maximize WND | restore WND | openicon WND | show WND | hide WND | destroy WND
//   activate WND                  SetForegroundWindow
//   move WND X Y W H              SetWindowPos without activation
//   hang MS                       answers 1 at once, then stops handling messages for MS ms
//   slowstyle WND MS              the window takes MS ms over each style change from now on
//   slowpos WND MS                ... over its next change of position, size, z-order or visibility
//                                 Each of these three stalls ends early once the driver sets
//                                 the host's release event (HostReleaseEventName); giving one
//                                 of them again resets the event.
//   dock WND X Y W H              from now on the window puts itself there after each change
//                                 of its style (a program docking its window to a screen side)
//   rescalepast WND X W H         the window takes the size W x H once, when a move of it
//                                 brings its left edge to X or beyond (as a program aware of
//                                 each monitor's scale does on another monitor)
//   icon WND                      gives the window a big icon (WM_SETICON)
//   quit                          ends the host
// A posted kHostPing (wParam: a window of the driver, lParam: a number) is answered by
// posting kHostPong with the same lParam to that window. Unlike a command it waits for the
// host's message loop: a thread blocked in SendMessage still handles sent messages, but
// not posted ones.
// Window handles are written in decimal or as 0x-prefixed hex. Unknown or malformed
// commands answer 0.
#pragma once

#include <windows.h>

#include <string>

namespace orv::test {

inline constexpr wchar_t kHostControlClass[] = L"OrvWindowHostControl";
inline constexpr wchar_t kHostWindowClass[] = L"OrvHostWindow";
inline constexpr wchar_t kHostProgram[] = L"OrvWindowHost.exe";
constexpr ULONG_PTR kHostCommandTag = 0x4F524857;  // "ORHW"
constexpr UINT kHostPing = WM_APP + 1;
constexpr UINT kHostPong = WM_APP + 2;

// The manual-reset event of the host with this process id that ends its stalls.
inline std::wstring HostReleaseEventName(DWORD processId) {
  return L"OrvWindowHostRelease." + std::to_wstring(processId);
}

}  // namespace orv::test
