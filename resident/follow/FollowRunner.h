// Group following: when one window of a group is moved, activated, minimised or restored,
// or closed, the other open windows of that group do the same. Each reaction is a run that
// occupies its kind's slot until the WM_FOLLOWDONE it posts is handled, so that the events
// the run itself causes start no further run of the same kind.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "core/reentry/BusyGuard.h"
#include "core/settings/EstablishCtrl.h"
#include "resident/follow/FollowSlots.h"

namespace orv::resident {

class FollowRunner {
 public:
  // mainWindow: gets each member's message of a run (sent) and WM_FOLLOWDONE (posted).
  // busy: held while a run goes over the windows.
  FollowRunner(const orv::settings::TEstablishCtrl& settings, HWND mainWindow,
               orv::reentry::BusyState& busy);
  FollowRunner(const FollowRunner&) = delete;
  FollowRunner& operator=(const FollowRunner&) = delete;

  // The message each window is sent during a run of the kind.
  static UINT MemberMessage(int kind);

  // A hook event of wnd that starts a run of the kind (activation, close).
  void FromHook(int kind, HWND wnd);
  void MinRestoreFromHook(HWND wnd, bool restoring);
  // The end of a drag: startRect is the window's screen rectangle at the start, endRect
  // its rectangle after the snap as it is placed (its parent's client coordinates for a
  // framed child).
  void StartMove(HWND wnd, const orv::settings::TEstablishWindowInfo* entry,
                 const RECT& startRect, const RECT& endRect);
  void FollowWindow(int kind, HWND wnd);  // a member's message
  void Done(int kind);                    // WM_FOLLOWDONE

  // The reload: no run may start or go on while the group tree is replaced; the kinds are
  // released by the WM_FOLLOWDONE messages posted once the queue has caught up.
  void BlockAll();
  void ReleaseAllLater();

 private:
  bool MayStart(int kind) const;
  void StartRun(int kind, HWND wnd, const orv::settings::TEstablishWindowInfo* entry);

  const orv::settings::TEstablishCtrl& settings_;
  HWND mainWindow_;
  orv::reentry::BusyState& busy_;
  FollowSlots slots_;
  POINT moveOffset_{};      // start minus end of the drag that started the move run
  bool restoring_ = false;  // the minimise/restore run restores
  std::array<std::string, kFollowKinds> members_;  // the members of each run, for the trace
};

}  // namespace orv::resident
