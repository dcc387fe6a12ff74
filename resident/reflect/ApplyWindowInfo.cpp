// Applying one registered entry to one window (win/reflect/ApplyEntry.h), with the
// resident's trace of what was done and its report of a display state out of range.
#include <cstdio>
#include <string>

#include "core/reflect/ApplyPlan.h"
#include "core/text/TraceText.h"
#include "resident/HookEventText.h"
#include "resident/reflect/EntryApplier.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "win/reflect/ApplyEntry.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/WindowHelpers.h"

namespace orv::resident {
namespace {

using orv::reflect::Rect32;
using orv::settings::TEstablishWindowInfo;
using orv::win::ReportedHandle;

std::string PartsText(std::uint8_t parts) {
  std::string letters;
  for (auto [bit, letter] : {std::pair{1, 'D'}, {2, 'P'}, {4, 'Z'}, {8, 'A'}}) {
    if (parts & bit) letters += letter;
  }
  return letters.empty() ? "-" : letters;
}

std::string RectText(const Rect32& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// Whether the window is out of the registered display state (0 normal, 1 minimised,
// 2 maximised); the invisible state is not read back.
bool StateDiffers(HWND wnd, std::uint8_t dispMode) {
  if (dispMode > 2) return false;
  const bool iconic = ::IsIconic(wnd) != FALSE;
  const bool zoomed = ::IsZoomed(wnd) != FALSE;
  return iconic != (dispMode == 1) || zoomed != (dispMode == 2);
}

}  // namespace

bool EntryApplier::Apply(HWND wnd, const TEstablishWindowInfo& entry) {
  // Everything needed from the entry is read before the first call that may wait for
  // another program.
  const orv::reflect::EntryValues values = orv::win::EntryValuesOf(entry);
  const std::string entryText = orv::text::QuoteForTrace(entry.Caption) + "/" +
                                orv::text::QuoteForTrace(entry.ClassName);
  orv::win::ApplyOptions options;
  options.win9x = orv::win::IsWin9x && !orv::win::DebugMode;
  options.showAgainTo = mainWindow_;
  options.visibleFrame = settings_.PosSnapInfo.VisibleFrame;
  const orv::win::ApplyOutcome outcome = orv::win::ApplyEntry(wnd, values, options);
  // A window whose application outlived the bound was traced once by the bounded layer.
  if (outcome.result == orv::win::ApplyResult::kGone ||
      outcome.result == orv::win::ApplyResult::kStalled) {
    return false;
  }
  if (outcome.result == orv::win::ApplyResult::kHung) {
    TraceWith([&] { return "reflect skipped hung h=" + ReportedHandleText(ReportedHandle(wnd)); });
    return false;
  }
  const orv::reflect::ApplyPlan& plan = outcome.plan;
  if (plan.badDispMode && reportedEntries_.insert(entryText).second) {
    TraceWith([&] {
      return "settings problem entry " + entryText + " display state " +
             std::to_string(values.dispMode) + " is not 0..3, left as it is";
    });
  }

  TraceWith([&] {
    std::string line = "reflect applied h=" + ReportedHandleText(ReportedHandle(wnd)) +
                       " entry=" + entryText + " parts=" + PartsText(values.parts);
    if (plan.placement) {
      line += " placement=" + RectText(plan.normal) + " show=" + std::to_string(plan.showCmd);
      if (outcome.placedAnotherWay) line += " (setwindowpos)";
    }
    if (plan.setPos) line += " rect=" + RectText(plan.normal);
    if (plan.attributes) {
      char styles[48];
      std::snprintf(styles, sizeof styles, " style=0x%08X ex=0x%08X",
                    static_cast<unsigned>(plan.style), static_cast<unsigned>(plan.exStyle));
      line += styles;
    }
    if (plan.hideForToolWindow) line += plan.showAgain ? " toolwindow-showagain" : " toolwindow";
    if (plan.hideAtEnd) line += " hidden";
    return line;
  });
  // The program may still have been showing the window in a state of its own: the state
  // is read back and, where it differs, applied once more.
  if (plan.placement && !plan.badDispMode && StateDiffers(wnd, values.dispMode)) {
    TraceWith([&] {
      return "reflect state again h=" + ReportedHandleText(ReportedHandle(wnd)) +
             " state=" + std::to_string(values.dispMode);
    });
    orv::win::ApplyEntry(wnd, values, options);
  }
  return true;
}

}  // namespace orv::resident
