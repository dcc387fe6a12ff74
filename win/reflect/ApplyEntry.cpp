#include "win/reflect/ApplyEntry.h"

#include "win/reflect/WindowCalls.h"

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

// The placement that SetWindowPlacement would make, made another way: Wine refuses the
// call for a window of another process. The window is brought out of a minimised or
// maximised state so that its normal rectangle can be set, and then takes the show
// command, which leaves it as the placement would.
void PlaceAnotherWay(HWND wnd, const ApplyPlan& plan, const orv::reflect::WindowFacts& facts) {
  if (plan.rectChanged) {
    if ((facts.iconic || facts.zoomed) && facts.visible) ShowWindowBounded(wnd, SW_SHOWNOACTIVATE);
    const Rect32& n = plan.normal;
    PlaceWindow(wnd, nullptr, n.left, n.top, n.right - n.left, n.bottom - n.top,
                SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindowBounded(wnd, plan.showCmd);
}

void PlaceNormal(HWND wnd, const Rect32& n, UINT flags) {
  PlaceWindow(wnd, nullptr, n.left, n.top, n.right - n.left, n.bottom - n.top, flags);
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
  if (!Answers(wnd)) {
    outcome.result = ApplyResult::kHung;
    return outcome;
  }
  outcome.result = ApplyResult::kApplied;

  // Step 1: the window as it is.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ::GetWindowPlacement(wnd, &placement);
  const DWORD style = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_EXSTYLE));
  const Offset origin = PlacementOriginOf(wnd, style, exStyle);
  orv::reflect::WindowFacts facts;
  facts.normal = orv::reflect::FromPlacement(FromRect(placement.rcNormalPosition), origin);
  facts.style = style;
  facts.exStyle = exStyle;
  facts.visible = ::IsWindowVisible(wnd) != FALSE;
  facts.iconic = ::IsIconic(wnd) != FALSE;
  facts.zoomed = ::IsZoomed(wnd) != FALSE;
  facts.win9x = options.win9x;
  const ApplyPlan plan = orv::reflect::PlanApply(values, facts);
  outcome.plan = plan;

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
    PlaceNormal(wnd, plan.normal, plan.posFlags);
  }

  // Step 5: attributes.
  if (plan.attributes) {
    if (plan.frameAttributes) {
      if (plan.hideForToolWindow) {
        // Hidden while the style changes, so that the taskbar lets go of its button.
        if (plan.showAgain && options.showAgain) options.showAgain(wnd);
        ShowWindowBounded(wnd, SW_HIDE);
      }
      ::SetWindowLongW(wnd, GWL_EXSTYLE, static_cast<LONG>(plan.exStyle));
      ::SetWindowLongW(wnd, GWL_STYLE, static_cast<LONG>(plan.style));
      if (plan.moveToNormal) PlaceNormal(wnd, plan.normal, SWP_NOZORDER | SWP_NOACTIVATE);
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
  return outcome;
}

}  // namespace orv::win
