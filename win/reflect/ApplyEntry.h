// Applying one registered entry to one window: its display state, position and size, its
// always-on-top state, tool-window style and frame. What to change is decided first from
// the entry and the window's present state (core/reflect/ApplyPlan.h); here the plan is
// carried out, in its order, for another program's window on a worker that the caller
// waits for at most the answer bound (win/reflect/WindowCalls.h), so a program that does
// not answer, or stops inside the style change, never stops the caller.
#pragma once

#include <windows.h>

#include "core/reflect/ApplyPlan.h"
#include "core/settings/EstablishWindowInfo.h"

namespace orv::win {

// The entry's values that applying uses, with its effective rectangle on the primary screen.
orv::reflect::EntryValues EntryValuesOf(const orv::settings::TEstablishWindowInfo& entry);

struct ApplyOptions {
  // Only always-on-top is applied (the Windows 95/98 family without "/DEBUG").
  bool win9x = false;
  // The resident moves the window to its normal rectangle again after a style change; the
  // configurator's live following does not.
  bool moveAfterStyleChange = true;
  // Before the window is hidden to become a tool window, when it is to be shown again
  // afterwards, WM_SHOWAGAIN is posted to showAgainTo (nothing when it is null).
  HWND showAgainTo = nullptr;
  // The entry's rectangle is the window's visible frame (the VisibleFrame setting): the
  // window rectangle given to the system takes in its invisible borders.
  bool visibleFrame = false;
};

enum class ApplyResult {
  kGone,     // not a window (any more): nothing done
  kHung,     // its thread does not answer: left alone
  kStalled,  // an application outlived the bound (now or before): left to finish alone
  kApplied,
};

struct ApplyOutcome {
  ApplyResult result = ApplyResult::kGone;
  orv::reflect::ApplyPlan plan;
  bool placedAnotherWay = false;  // the placement was refused and made with SetWindowPos
};

ApplyOutcome ApplyEntry(HWND wnd, const orv::reflect::EntryValues& values,
                        const ApplyOptions& options);

}  // namespace orv::win
