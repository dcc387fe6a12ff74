/*
 * Works out every step of applying one entry before any system call is made. PlanApply clamps the
 * registered position and size into the normal rectangle and chooses either a placement with a
 * show command or a plain SetWindowPos. It then calls PlanAttributes, which relies on plan.showCmd
 * and plan.badDispMode already being set, to plan the topmost and tool-window changes and the new
 * styles. PlanAttributes can run again on the same plan after step 4, with the window read anew.
 * The placement helpers move rectangles between screen and work-area coordinates by one offset.
 */
#include "core/reflect/ApplyPlan.h"

#include <algorithm>
#include <iterator>

#include "core/settings/StyleBits.h"

namespace orv::reflect {

using namespace orv::settings;

namespace {

// Clamping keeps absurd registered values in range, so x = 40000 becomes 32767, and a negative
// size becomes 0.
std::int32_t Coord(std::int32_t v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }
std::int32_t Extent(std::int32_t v) { return std::clamp(v, 0, kCoordLimit); }

}  // namespace

// The table is indexed by display state: 0 restore, 1 minimise, 2 maximise, 3 hide. On false,
// showCmd is left untouched, so PlanApply keeps its default kShowRestore.
bool ShowCommandOf(std::uint8_t dispMode, int& showCmd) {
  static constexpr int kCommands[] = {kShowRestore, kShowMinimize, kShowMaximize, kShowHide};
  if (dispMode >= std::size(kCommands)) return false;
  showCmd = kCommands[dispMode];
  return true;
}

void PlanAttributes(const EntryValues& entry, const WindowFacts& window, ApplyPlan& plan) {
  const std::uint8_t parts = entry.parts;
  // badDispMode, set earlier by PlanApply, makes a bad display state count as not registered here
  // as well.
  const bool dispRegistered = (parts & kPartDispMode) != 0 && !plan.badDispMode;
  const bool hiddenState = dispRegistered && entry.dispMode == kDispHidden;
  plan.attributes = (parts & kPartAttr) != 0;
  // Every step-5 field is reset first, so a second run after step 4 keeps nothing from the first.
  plan.zOrder = ZOrder::Keep;
  plan.frameAttributes = false;
  plan.hideForToolWindow = false;
  plan.showAgain = false;
  plan.moveToNormal = false;
  plan.frameFlags = kSwpKeepAll | kSwpFrameChanged;
  if (!plan.attributes) return;
  std::uint32_t ex = window.exStyle;
  if ((entry.attr & kAttrTopmost) && !(ex & kWsExTopmost)) {
    ex |= kWsExTopmost;
    plan.zOrder = ZOrder::Topmost;
    // Only a change of topmost lets the final SetWindowPos alter the Z order.
    plan.frameFlags &= ~kSwpNoZOrder;
  } else if (!(entry.attr & kAttrTopmost) && (ex & kWsExTopmost)) {
    ex &= ~kWsExTopmost;
    plan.zOrder = ZOrder::NoTopmost;
    plan.frameFlags &= ~kSwpNoZOrder;
  }
  if (!window.win9x) {
    plan.frameAttributes = true;
    if ((entry.attr & kAttrToolWindow) && !(ex & kWsExToolWindow)) {
      ex |= kWsExToolWindow;
      plan.hideForToolWindow = true;
      // With a registered state, the window is shown again unless it is registered invisible;
      // without one, it is shown again only if it was visible before.
      plan.showAgain = dispRegistered ? !hiddenState : window.visible;
    } else if (!(entry.attr & kAttrToolWindow) && (ex & kWsExToolWindow)) {
      ex &= ~kWsExToolWindow;
    }
    plan.style = StyleWithAttributes(window.style, entry.attr);
    // The state the window is in after step 4: read, once the placement is done, or else
    // foreseen from the registered display state.
    const bool minOrMax = (dispRegistered && !window.placed)
                              ? (plan.showCmd == kShowMinimize || plan.showCmd == kShowMaximize)
                              : (window.iconic || window.zoomed);
    plan.moveToNormal = !minOrMax;
  }
  plan.exStyle = ex;
}

ApplyPlan PlanApply(const EntryValues& entry, const WindowFacts& window) {
  ApplyPlan plan;
  const std::uint8_t parts = entry.parts;
  bool dispRegistered = (parts & kPartDispMode) != 0;
  if (dispRegistered && !ShowCommandOf(entry.dispMode, plan.showCmd)) {
    plan.badDispMode = true;
    dispRegistered = false;
  }
  const bool hiddenState = dispRegistered && entry.dispMode == kDispHidden;

  // Steps 2 and 3: the size keeps the left and top that the rectangle has by then.
  plan.normal = window.normal;
  if (parts & kPartPosition) {
    const std::int32_t width = window.normal.right - window.normal.left;
    const std::int32_t height = window.normal.bottom - window.normal.top;
    // For example, normal (10,20)-(110,220) with x=50 and y=60 gives (50,60)-(150,260); a
    // registered w=300 then sets right to 350.
    plan.normal.left = Coord(entry.x);
    plan.normal.top = Coord(entry.y);
    // A placement takes the whole rectangle: without a registered size the window keeps
    // its own.
    plan.normal.right = plan.normal.left + width;
    plan.normal.bottom = plan.normal.top + height;
    plan.posFlags &= ~kSwpNoMove;
    plan.rectChanged = true;
  }
  if (parts & kPartSize) {
    plan.normal.right = plan.normal.left + Extent(entry.w);
    plan.normal.bottom = plan.normal.top + Extent(entry.h);
    plan.posFlags &= ~kSwpNoSize;
    plan.rectChanged = true;
  }

  // Step 4.
  if (dispRegistered) {
    // A registered display state wins over a plain SetWindowPos: the placement also carries the
    // rectangle, so setPos stays false.
    plan.placement = true;
  } else if (plan.rectChanged) {
    plan.setPos = true;
  }

  // Step 5.
  PlanAttributes(entry, window, plan);

  // Step 6.
  plan.hideAtEnd = hiddenState;
  return plan;
}

Offset PlacementOrigin(bool topLevel, std::uint32_t exStyle, const Rect32& monitor,
                       const Rect32& workArea) {
  if (!topLevel || (exStyle & kWsExToolWindow)) return {};
  // For example, a monitor top of 0 and a work-area top of 40 give dy = 40, so a screen top of 100
  // becomes placement top 60 in ToPlacement and returns to 100 in FromPlacement.
  return {workArea.left - monitor.left, workArea.top - monitor.top};
}

Rect32 ToPlacement(const Rect32& screen, Offset origin) {
  return {screen.left - origin.dx, screen.top - origin.dy, screen.right - origin.dx,
          screen.bottom - origin.dy};
}

Rect32 FromPlacement(const Rect32& placement, Offset origin) {
  return {placement.left + origin.dx, placement.top + origin.dy, placement.right + origin.dx,
          placement.bottom + origin.dy};
}

}  // namespace orv::reflect
