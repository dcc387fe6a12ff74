// Grid snapping: at the end of a drag (by how the window was moved or resized) and on
// command for every window of the desktop at once. A window whose program does not
// answer is skipped, as is one the system has arranged itself (screen edge, Win+arrow,
// snap layouts); another thread's window gets its new rectangle without waiting.
#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/frame/VisibleFrame.h"
#include "core/reentry/BusyGuard.h"
#include "core/settings/EstablishCtrl.h"
#include "core/snap/SnapGrid.h"

namespace orv::resident {

class Snapper {
 public:
  // appWindow: the application window; the resident's own windows it owns are never
  // snapped. busy: held while snapping every window.
  Snapper(const orv::settings::TEstablishCtrl& settings, HWND appWindow,
          orv::reentry::BusyState& busy);
  Snapper(const Snapper&) = delete;
  Snapper& operator=(const Snapper&) = delete;

  // Snaps the window's position and/or size (its visible frame onto the grid when the
  // VisibleFrame setting is on); answers the window rectangle as placed (a framed child's
  // in its parent's client area).
  orv::snap::SnapRect SnapWindow(HWND wnd, bool position, bool size);
  // The end of a drag of wnd, which began at startRect (screen); unopened when its start
  // was not seen. Answers the window's rectangle afterwards, as SnapWindow does.
  RECT EndOfDrag(HWND wnd, const orv::settings::TEstablishWindowInfo* entry, const RECT& startRect,
                 bool endedSizing, bool unopened);
  // Every window of the desktop: positions when the low byte of which is set, sizes when
  // its third byte is (the snap-all command's lParam).
  void SnapAll(LPARAM which);

 private:
  struct SnapAllPass;
  orv::snap::SnapRect SnapWindowAs(HWND wnd, bool position, bool size, bool framedChild);
  // The window's invisible borders when rectangles mean the visible frame (the VisibleFrame
  // setting), none otherwise.
  orv::frame::Margins FrameMargins(HWND wnd) const;
  static BOOL CALLBACK SnapEnumProc(HWND wnd, LPARAM param);
  void SnapOneOfAll(HWND wnd, SnapAllPass& pass);

  const orv::settings::TEstablishCtrl& settings_;
  HWND appWindow_;
  orv::reentry::BusyState& busy_;
};

}  // namespace orv::resident
