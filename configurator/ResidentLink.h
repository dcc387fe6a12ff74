// The configurator's link to the resident: finding its window, telling it to reload (and
// to apply the entries to all windows) with a bound on every wait, and starting it by its
// full path in the configurator's own folder.
#pragma once

#include <windows.h>

#include <string>

namespace orv::configurator {

// How long a command to the resident may take before the configurator gives up on it.
inline constexpr UINT kResidentAnswerMs = 5000;

HWND FindResident();

enum class NotifyResult { kNotRunning, kDone, kNoAnswer };

// Sends the reload command (lParam 0: everything, 1: the group tree) and, when asked and
// only after the reload returned, the reflect-all command. Each send gives up after
// kResidentAnswerMs or at once when the resident is hung.
NotifyResult NotifyResident(bool everything, bool reflectAll);

// Starts Orvan.exe from the configurator's folder; on failure, `error` says why.
bool StartResident(HWND owner, std::wstring& error);

}  // namespace orv::configurator
