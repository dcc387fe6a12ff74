// Applying one registered entry to one window: its display state, position and size, its
// always-on-top state, tool-window style and frame. What to change is decided first from
// the entry and the window's present state (core/reflect/ApplyPlan.h); here the plan is
// carried out with calls that never wait on a window that does not answer.
#pragma once

#include <windows.h>

#include <functional>

#include "core/reflect/ApplyPlan.h"
#include "core/settings/EstablishWindowInfo.h"

namespace orv::win {

// The entry's values that applying uses, with its effective rectangle on the primary screen.
orv::reflect::EntryValues EntryValuesOf(const orv::settings::TEstablishWindowInfo& entry);

struct ApplyOptions {
  // Only always-on-top is applied (the Windows 95/98 family without "/DEBUG").
  bool win9x = false;
  // Called before the window is hidden to become a tool window, when it is to be shown
  // again afterwards: the caller posts itself WM_SHOWAGAIN for it.
  std::function<void(HWND)> showAgain;
};

enum class ApplyResult {
  kGone,     // not a window (any more): nothing done
  kHung,     // its thread does not answer: left alone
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
