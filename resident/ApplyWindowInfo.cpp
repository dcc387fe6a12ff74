// Applying one registered entry to one window: its display state, position and size, its
// always-on-top state, tool-window style and frame. What to change is decided first from
// the entry and the window's present state (core/reflect); here the plan is carried out.
#include <string>

#include "core/reflect/ApplyPlan.h"
#include "core/text/TraceText.h"
#include "resident/HookEventText.h"
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/WindowCalls.h"
#include "win/window/WindowHelpers.h"

namespace orv::resident {
namespace {

using orv::reflect::ApplyPlan;
using orv::reflect::Offset;
using orv::reflect::Rect32;
using orv::settings::TEstablishWindowInfo;

Rect32 FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const Rect32& r) { return {r.left, r.top, r.right, r.bottom}; }

orv::reflect::EntryValues ValuesOf(const TEstablishWindowInfo& entry) {
  orv::reflect::EntryValues v;
  v.parts = entry.EntryParts;
  v.dispMode = entry.DispMode;
  v.attr = entry.Attr;
  // The effective rectangle on the primary screen.
  entry.GetRect(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), v.x, v.y, v.w,
                v.h);
  return v;
}

// Where the window's placement coordinates start on the screen (its monitor's work area
// for an ordinary top-level window).
Offset PlacementOriginOf(HWND wnd, DWORD style, DWORD exStyle) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromWindow(wnd, MONITOR_DEFAULTTOPRIMARY), &monitor)) return {};
  return orv::reflect::PlacementOrigin((style & WS_CHILD) == 0, exStyle,
                                       FromRect(monitor.rcMonitor), FromRect(monitor.rcWork));
}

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

}  // namespace

bool MainForm::ApplyWindowInfo(HWND wnd, const TEstablishWindowInfo& entry) {
  // Everything needed from the entry is read before the first call that may wait for
  // another program.
  const orv::reflect::EntryValues values = ValuesOf(entry);
  const std::string entryText = orv::text::QuoteForTrace(entry.Caption) + "/" +
                                orv::text::QuoteForTrace(entry.ClassName);
  if (!::IsWindow(wnd)) return false;
  if (!Answers(wnd)) {
    TraceWith([&] { return "reflect skipped hung h=" + ReportedHandleText(ReportedHandle(wnd)); });
    return false;
  }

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
  facts.win9x = orv::win::IsWin9x && !orv::win::DebugMode;
  const ApplyPlan plan = orv::reflect::PlanApply(values, facts);

  if (plan.badDispMode && reportedEntries_.insert(entryText).second) {
    TraceWith([&] {
      return "settings problem entry " + entryText + " display state " +
             std::to_string(values.dispMode) + " is not 0..3, left as it is";
    });
  }

  // Steps 2 to 4: position, size and display state.
  bool placedAnotherWay = false;
  if (plan.placement) {
    placement.flags = 0;
    placement.showCmd = static_cast<UINT>(plan.showCmd);
    placement.rcNormalPosition = ToRect(orv::reflect::ToPlacement(plan.normal, origin));
    if (!::SetWindowPlacement(wnd, &placement)) {
      PlaceAnotherWay(wnd, plan, facts);
      placedAnotherWay = true;
    }
  } else if (plan.setPos) {
    const Rect32& n = plan.normal;
    PlaceWindow(wnd, nullptr, n.left, n.top, n.right - n.left, n.bottom - n.top, plan.posFlags);
  }

  // Step 5: attributes.
  if (plan.attributes) {
    if (plan.frameAttributes) {
      if (plan.hideForToolWindow) {
        // Hidden while the style changes, so that the taskbar lets go of its button.
        if (plan.showAgain) Post(WM_SHOWAGAIN, ReportedHandle(wnd));
        ShowWindowBounded(wnd, SW_HIDE);
      }
      ::SetWindowLongW(wnd, GWL_EXSTYLE, static_cast<LONG>(plan.exStyle));
      ::SetWindowLongW(wnd, GWL_STYLE, static_cast<LONG>(plan.style));
      if (plan.moveToNormal) {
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

  TraceWith([&] {
    std::string line = "reflect applied h=" + ReportedHandleText(ReportedHandle(wnd)) +
                       " entry=" + entryText + " parts=" + PartsText(values.parts);
    if (plan.placement) {
      line += " placement=" + RectText(plan.normal) + " show=" + std::to_string(plan.showCmd);
      if (placedAnotherWay) line += " (setwindowpos)";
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
  return true;
}

}  // namespace orv::resident
