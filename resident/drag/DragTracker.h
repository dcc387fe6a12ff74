// Move/size tracking: the resident follows each move/size loop of any window from its
// enter message to its end message, keeps the position display up to date, plays the
// three sound events (the middle one looping), and at the end has the window snapped and
// hands it to move following.
#pragma once

#include <windows.h>

#include "core/reentry/BusyGuard.h"
#include "core/settings/EstablishCtrl.h"
#include "forms/Application.h"
#include "resident/display/PositionDisplay.h"
#include "resident/drag/OpenDrag.h"
#include "resident/follow/FollowRunner.h"
#include "resident/snap/Snapper.h"

namespace orv::resident {

class DragTracker {
 public:
  // app: its idle step waits for the looping sound. mainWindow: the drag watch's timer
  // (kDragWatchTimer) runs on it. busy: held from the end of a drag to the follow run.
  DragTracker(orv::forms::Application& app, HWND mainWindow,
              const orv::settings::TEstablishCtrl& settings, PositionDisplay& display,
              Snapper& snapper, FollowRunner& follow, orv::reentry::BusyState& busy);
  DragTracker(const DragTracker&) = delete;
  DragTracker& operator=(const DragTracker&) = delete;

  // The hook events of a drag.
  void Enter(HWND wnd);
  void Moving(HWND wnd, LPARAM position);
  void Sizing(HWND wnd, LPARAM size);
  void Exit(HWND wnd);
  void WindowHidden(HWND wnd);
  void WindowDestroyed(HWND wnd);
  // Ends an open drag without snapping or following (its end message will not come).
  void Abandon(const char* why);
  // The drag watch's timer: ends an open drag whose window is gone.
  void Watch();

 private:
  void StartWatch();
  void StopWatch();
  void SetDisplayedPosition(HWND wnd);
  void UpdateDisplayForDrag();
  bool DisplayWanted() const;
  bool TryStillSound();
  void InstallStillIdle();
  void RemoveStillIdle();
  void MoveResizeStillIdle();

  orv::forms::Application& app_;
  HWND mainWindow_;
  const orv::settings::TEstablishCtrl& settings_;
  PositionDisplay& display_;
  Snapper& snapper_;
  FollowRunner& follow_;
  orv::reentry::BusyState& busy_;
  OpenDrag open_;
};

}  // namespace orv::resident
