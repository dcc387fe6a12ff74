// Applying registered entries: automatically when a window is shown or changes its
// caption, on command to one window or to every window, the second show of a window
// hidden to become a tool window, and the refusal to move a fixed window.
#pragma once

#include <windows.h>

#include <set>
#include <string>

#include "core/reentry/BusyGuard.h"
#include "core/settings/EstablishCtrl.h"

namespace orv::resident {

class EntryApplier {
 public:
  // mainWindow: gets WM_REFLECTWINDOW for each window of a reflect-all and WM_SHOWAGAIN
  // from the apply. appWindow: the windows it owns (the resident's own) are never applied
  // automatically. busy: held while an entry is applied.
  EntryApplier(const orv::settings::TEstablishCtrl& settings, HWND mainWindow, HWND appWindow,
               orv::reentry::BusyState& busy);
  EntryApplier(const EntryApplier&) = delete;
  EntryApplier& operator=(const EntryApplier&) = delete;

  // Plain children and dialogs, and the resident's own windows, are not applied when shown.
  bool IsIgnoredWindow(HWND wnd) const;
  void AutoReflect(HWND wnd, bool captionChanged);
  void ManualReflect(HWND wnd);  // WM_REFLECTWINDOW
  void ReflectAll();
  // The CBT hook's answer to a move or resize: 1 refuses it (a fixed window).
  LRESULT FixedWindowAnswer(HWND wnd);

 private:
  // Applies the entry to the window; false when nothing was done.
  bool Apply(HWND wnd, const orv::settings::TEstablishWindowInfo& entry);

  const orv::settings::TEstablishCtrl& settings_;
  HWND mainWindow_;
  HWND appWindow_;
  orv::reentry::BusyState& busy_;
  std::set<std::string> reportedEntries_;  // entries whose bad values were reported
};

}  // namespace orv::resident
