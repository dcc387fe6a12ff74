/*
 * Finds the resident by its main window class and caption, sends it WM_COMMAND commands with a
 * bounded wait, and starts it with ShellExecuteW from the configurator's folder. No state is kept
 * between calls: each notification looks the window up again, so a resident that was restarted is
 * found by its new window.
 */
#include "configurator/ResidentLink.h"

#include <shellapi.h>

#include "hooklib/ResidentProtocol.h"
#include "win/base/ProgramFolder.h"
#include "win/base/Trace.h"
#include "win/reflect/WindowCalls.h"

namespace orv::configurator {
namespace {

constexpr wchar_t kResidentFile[] = L"Orvan.exe";

bool SendCommand(HWND resident, unsigned id, LPARAM lParam) {
  LRESULT answer = 0;
  // The answer value itself is ignored; only whether SendBounded got any answer within
  // kResidentAnswerMs counts.
  return orv::win::SendBounded(resident, WM_COMMAND, MAKEWPARAM(id, 0), lParam, kResidentAnswerMs, &answer);
}

}  // namespace

HWND FindResident() {
  return ::FindWindowW(orv::resident::kMainWindowClass, orv::resident::kMainWindowCaption);
}

NotifyResult NotifyResident(bool everything, bool reflectAll) {
  HWND resident = FindResident();
  if (!resident) return NotifyResult::kNotRunning;
  if (!SendCommand(resident, orv::resident::kCmdReload, everything ? 0 : 1)) {
    orv::win::TraceLine("configurator: resident did not answer the reload");
    return NotifyResult::kNoAnswer;
  }
  orv::win::TraceLine(everything ? "configurator: sent reload all" : "configurator: sent reload groups");
  // Reached only when the reload answered, so reflect-all is never sent to a resident that failed
  // the reload.
  if (reflectAll) {
    if (!SendCommand(resident, orv::resident::kCmdReflectAll, 0)) return NotifyResult::kNoAnswer;
    orv::win::TraceLine("configurator: sent reflect all");
  }
  return NotifyResult::kDone;
}

bool StartResident(HWND owner, std::wstring& error) {
  std::wstring folder = orv::win::ProgramFolder();
  std::wstring program = folder + kResidentFile;
  auto code = reinterpret_cast<INT_PTR>(::ShellExecuteW(owner, nullptr, program.c_str(), L"",
                                                        folder.c_str(), SW_SHOWNORMAL));
  // ShellExecuteW returns a value above 32 on success; anything at or below 32 is an error code,
  // which goes into the message.
  if (code > 32) {
    orv::win::TraceLine("configurator: started the resident");
    return true;
  }
  error = program + L" を起動できませんでした。(" + std::to_wstring(code) + L")";
  orv::win::TraceLine("configurator: resident start failed " + std::to_string(code));
  return false;
}

}  // namespace orv::configurator
