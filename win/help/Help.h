// Help for both programs. The programs name their help file as the old help viewer knew it
// ("<program folder>\Orvan.HLP", optionally with ">Sub", the window it was shown in) and
// use its commands and context numbers; this layer shows the topics of our own document
// beside that file ("Orvan.help.txt", core/help/HelpDocument.h) in a help window of ours
// (topic list, search field, text) or in a pop-up.
//
//   orv::help::HelpCommand(owner, helpFile, HELP_FINDER, 0);          // the help window
//   orv::help::HelpCommand(owner, helpFile, HELP_CONTENTS, 10000);    // ... at topic 10000
//   orv::help::ShowControlHelp(control, helpFile, 10089);             // pop-up under a control
#pragma once

#include <windows.h>

#include <string>

namespace orv::help {

// Window classes, for programs and tests that look for the windows.
inline constexpr wchar_t kHelpWindowClass[] = L"OrvHelpWindow";
inline constexpr wchar_t kHelpPopupClass[] = L"OrvHelpPopup";

// "C:\dir\Orvan.HLP>Sub" -> "C:\dir\Orvan.help.txt".
std::wstring DocumentPathFor(const std::wstring& helpFile);

// Runs one help command:
//   HELP_CONTENTS (3)      the help window, at the topic numbered `data` (the first when 0
//                          or unknown)
//   HELP_CONTEXT (1)       the help window at topic `data`
//   HELP_FINDER (11)       the help window with its search field ready
//   HELP_CONTEXTPOPUP (8)  topic `data` in a pop-up at the mouse pointer
//   HELP_QUIT (2)          closes the help window and the pop-up
// A missing or unreadable document is reported to the user in a message box; the result
// is then false, as it is for other commands.
bool HelpCommand(HWND owner, const std::wstring& helpFile, UINT command, ULONG_PTR data);

// The topic numbered `context` in a pop-up just below the control (context help).
bool ShowControlHelp(HWND control, const std::wstring& helpFile, unsigned context);

// The help window and the pop-up are laid out (sizes, margins, fonts) at the pixels per
// inch of the monitor where they open, and the help window again when the system moves it
// to a monitor of another scale (WM_DPICHANGED). A program that lays its own windows out
// at a scale of its choice names that scale here (a function of the screen point where a
// help window opens), so that its help matches its windows; nullptr: the monitor's.
using DpiSource = int (*)(POINT screen);
void SetDpiSource(DpiSource source);

}  // namespace orv::help
