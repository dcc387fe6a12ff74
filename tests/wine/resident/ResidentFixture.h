// Shared pieces of the resident's end-to-end tests: the settings in the test prefix's
// registry, starting the shipped Orvan.exe under the trace collector, and windows of a
// second process to watch.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "tests/wine/resident/ResidentProcess.h"

namespace orv::test {

// HKCU\Software\Quorvane\Orvandel\...: the values tests write before a start or reload.
void WriteSettingString(const wchar_t* name, const wchar_t* value);
void WriteSettingDword(const wchar_t* name, DWORD value);
void DeleteSetting(const wchar_t* name);
// A top-level group key "Groups\<number>" with a name.
void WriteGroup(const wchar_t* number, const wchar_t* name);
// A window entry "Entry<index>" of the group "Groups\<number>": caption and class (as the
// system's code page 932 bytes), options (bit 0 out of the position display, bit 1 out of
// snap), everything else 0.
void WriteEntry(const wchar_t* number, int index, const std::wstring& caption,
                const std::wstring& className, BYTE options);

// "0x1A2B": a window handle as the resident's trace shows it (its low 16 bits).
std::string TraceHandle(HWND wnd);
// The value of the field "name=value" in a trace line, wherever it stands; "" when the line
// has no such field.
std::string TraceField(const std::string& line, const std::string& name);

// The point of a window's caption bar, a little right of its left edge.
POINT CaptionPoint(HWND wnd);

// The message window of the resident's tray icon, and whether the shell holds the icon.
HWND TrayIconWindow();
bool TrayIconShown();

class ResidentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts bin\Orvan.exe (or `program`) and waits for its start line.
  std::unique_ptr<ResidentProcess> Start(const std::wstring& arguments = {},
                                         const std::wstring& program = {});
  // Asks the resident to close (WM_CLOSE to its window) and waits for it to end.
  void CloseResident(ResidentProcess& resident);
  // Returns once the resident has handled everything posted to it so far and their trace
  // lines are here: a command posted now is handled after those messages, and its line
  // arrives after theirs. The command is "pause off", which changes nothing while the
  // hooks run (do not use it on a paused resident).
  void CaughtUp(ResidentProcess& resident);
};

}  // namespace orv::test
