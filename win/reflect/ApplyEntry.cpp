#include "win/reflect/ApplyEntry.h"

#include <memory>

#include "win/reflect/ShowAgain.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/VisibleFrame.h"

namespace orv::win {
namespace {

using orv::reflect::ApplyPlan;
using orv::reflect::Offset;
using orv::reflect::Rect32;

Rect32 FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const Rect32& r) { return {r.left, r.top, r.right, r.bottom}; }

// Where the window's placement coordinates start on the screen (its monitor's work area
// for an ordinary top-level window).
Offset PlacementOriginOf(HWND wnd, DWORD style, DWORD exStyle) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromWindow(wnd, MONITOR_DEFAULTTOPRIMARY), &monitor)) return {};
  return orv::reflect::PlacementOrigin((style & WS_CHILD) == 0, exStyle,
                                       FromRect(monitor.rcMonitor), FromRect(monitor.rcWork));
}

DWORD StyleOf(HWND wnd) { return static_cast<DWORD>(::GetWindowLongW(wnd, GWL_STYLE)); }
DWORD ExStyleOf(HWND wnd) { return static_cast<DWORD>(::GetWindowLongW(wnd, GWL_EXSTYLE)); }

// The calls up to the style writes wait until the window's thread has done them: they run
// on a bounded worker (or on the window's own thread), so each step has finished before
// the next one reads the window.
void PlaceNow(HWND wnd, HWND insertAfter, const Rect32& r, UINT flags) {
  ::SetWindowPos(wnd, insertAfter, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}

// The placement that SetWindowPlacement would make, made another way: Wine refuses the
// call for a window of another process. The window is brought out of a minimised or
// maximised state so that its normal rectangle can be set, and then takes the show
// command, which leaves it as the placement would.
void PlaceAnotherWay(HWND wnd, const ApplyPlan& plan, const orv::reflect::WindowFacts& facts) {
  if (plan.rectChanged) {
    if ((facts.iconic || facts.zoomed) && facts.visible) ::ShowWindow(wnd, SW_SHOWNOACTIVATE);
    PlaceNow(wnd, nullptr, plan.normal, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ::ShowWindow(wnd, plan.showCmd);
}

orv::reflect::WindowFacts FactsOf(HWND wnd, Rect32 normal, bool win9x) {
  orv::reflect::WindowFacts facts;
  facts.normal = normal;
  facts.style = StyleOf(wnd);
  facts.exStyle = ExStyleOf(wnd);
  facts.visible = ::IsWindowVisible(wnd) != FALSE;
  facts.iconic = ::IsIconic(wnd) != FALSE;
  facts.zoomed = ::IsZoomed(wnd) != FALSE;
  facts.win9x = win9x;
  return facts;
}

// The entry's values with its rectangle as the window rectangle whose visible frame it is.
// The borders are those the window has in its normal state: a minimised or maximised
// window's say nothing about them, and its rectangle is taken as it is.
orv::reflect::EntryValues AroundVisibleFrame(HWND wnd, orv::reflect::EntryValues values) {
  if (::IsIconic(wnd) || ::IsZoomed(wnd)) return values;
  const orv::frame::Margins margins = VisibleFrameMargins(wnd);
  if (margins.None()) return values;
  const orv::frame::Box window =
      orv::frame::WindowOf({values.x, values.y, values.x + values.w, values.y + values.h}, margins);
  values.x = window.left;
  values.y = window.top;
  values.w = window.right - window.left;
  values.h = window.bottom - window.top;
  return values;
}

// The whole application, step by step in its order.
void CarryOut(HWND wnd, const orv::reflect::EntryValues& entryValues, const ApplyOptions& options,
              ApplyOutcome& outcome) {
  const orv::reflect::EntryValues values =
      options.visibleFrame ? AroundVisibleFrame(wnd, entryValues) : entryValues;
  // Step 1: the window as it is.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ::GetWindowPlacement(wnd, &placement);
  const Offset origin = PlacementOriginOf(wnd, StyleOf(wnd), ExStyleOf(wnd));
  const orv::reflect::WindowFacts facts =
      FactsOf(wnd, orv::reflect::FromPlacement(FromRect(placement.rcNormalPosition), origin),
              options.win9x);
  ApplyPlan plan = orv::reflect::PlanApply(values, facts);

  // Steps 2 to 4: position, size and display state.
  if (plan.placement) {
    placement.flags = 0;
    placement.showCmd = static_cast<UINT>(plan.showCmd);
    placement.rcNormalPosition = ToRect(orv::reflect::ToPlacement(plan.normal, origin));
    if (!::SetWindowPlacement(wnd, &placement)) {
      PlaceAnotherWay(wnd, plan, facts);
      outcome.placedAnotherWay = true;
    }
  } else if (plan.setPos) {
    PlaceNow(wnd, nullptr, plan.normal, plan.posFlags);
  }

  // Step 5: attributes, from the style as the placement left it.
  if (plan.attributes) {
    orv::reflect::WindowFacts placed = FactsOf(wnd, plan.normal, options.win9x);
    placed.placed = plan.placement;
    orv::reflect::PlanAttributes(values, placed, plan);
    if (plan.frameAttributes) {
      if (plan.hideForToolWindow) {
        // Hidden while the style changes, so that the taskbar lets go of its button.
        if (plan.showAgain && options.showAgainTo) {
          PostShowAgain(options.showAgainTo, wnd);
        }
        ::ShowWindow(wnd, SW_HIDE);
      }
      ::SetWindowLongW(wnd, GWL_EXSTYLE, static_cast<LONG>(plan.exStyle));
      ::SetWindowLongW(wnd, GWL_STYLE, static_cast<LONG>(plan.style));
      // From here on nothing is read back: the last changes go in their asynchronous form,
      // which the window's thread takes in this order after the style change.
      if (plan.moveToNormal && options.moveAfterStyleChange) {
        const Rect32& n = plan.normal;
        PlaceWindow(wnd, nullptr, n.left, n.top, n.right - n.left, n.bottom - n.top,
                    SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
    HWND insertAfter = nullptr;
    if (plan.zOrder == orv::reflect::ZOrder::Topmost) insertAfter = HWND_TOPMOST;
    if (plan.zOrder == orv::reflect::ZOrder::NoTopmost) insertAfter = HWND_NOTOPMOST;
    PlaceWindow(wnd, insertAfter, 0, 0, 0, 0, plan.frameFlags);
  }

  // Step 6: registered as invisible.
  if (plan.hideAtEnd) {
    PlaceWindow(wnd, nullptr, 0, 0, 0, 0,
                SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  }
  outcome.plan = plan;
  outcome.result = ApplyResult::kApplied;
}

}  // namespace

orv::reflect::EntryValues EntryValuesOf(const orv::settings::TEstablishWindowInfo& entry) {
  orv::reflect::EntryValues v;
  v.parts = entry.EntryParts;
  v.dispMode = entry.DispMode;
  v.attr = entry.Attr;
  entry.GetRect(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), v.x, v.y, v.w,
                v.h);
  return v;
}

ApplyOutcome ApplyEntry(HWND wnd, const orv::reflect::EntryValues& values,
                        const ApplyOptions& options) {
  ApplyOutcome outcome;
  if (!::IsWindow(wnd)) return outcome;
  switch (CheckAnswers(wnd)) {
    case Reach::kAnswers:
      break;
    case Reach::kHung:
      outcome.result = ApplyResult::kHung;
      return outcome;
    case Reach::kStalled:
      outcome.result = ApplyResult::kStalled;
      return outcome;
  }
  // The worker fills its own copy, which outlives this call if the worker does.
  auto shared = std::make_shared<ApplyOutcome>();
  const bool done = CallBounded(wnd, [wnd, values, options, shared] {
    CarryOut(wnd, values, options, *shared);
  });
  if (!done) {
    outcome.result = ApplyResult::kStalled;
    return outcome;
  }
  return *shared;
}

}  // namespace orv::win
