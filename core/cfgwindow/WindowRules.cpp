/*
 * Computes the main window's rules without a window: which page a command or a stored value opens,
 * when the entry page is wide, and where a stored rectangle opens. OpeningBounds either centres
 * the design size on the primary screen or hands a stored rectangle to OntoWorkArea. OntoWorkArea
 * keeps a rectangle that fits some work area. Otherwise it moves it, and shrinks it where needed,
 * onto the work area of the monitor NearestMonitor picks.
 */
#include "core/cfgwindow/WindowRules.h"

#include <algorithm>
#include <cstdint>

namespace orv::cfgwindow {

std::optional<int> PageOfCommand(intptr_t lParam) {
  // The range is checked on the full intptr_t before narrowing, so a large lParam cannot wrap into
  // a valid page.
  if (lParam < 0 || lParam >= kPageCount) return std::nullopt;
  return static_cast<int>(lParam);
}

int PageToOpen(int32_t storedPage) {
  return storedPage >= 0 && storedPage < kPageCount ? storedPage : kEntryPage;
}

int WideLayoutThreshold(const EntryLayoutWidths& w) {
  // Example: finder 200, sheet 250, selector 100 and extra 26 give 826. The test in
  // WantsWideLayout is strict, so the layout turns wide at a client width of 827.
  return w.finderPanel + 2 * w.mainSheet + w.pageSelector + w.extra;
}

bool WantsWideLayout(int clientWidth, const EntryLayoutWidths& w) {
  return clientWidth > WideLayoutThreshold(w);
}

namespace {

bool Within(const Rect& r, const Rect& area) {
  return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
         r.bottom <= area.bottom;
}

int64_t SharedArea(const Rect& a, const Rect& b) {
  // Computed in 64 bits so that far-apart coordinates do not overflow. Rectangles that only touch
  // share 0.
  int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The squared gap between two rectangles that do not meet.
int64_t SquaredGap(const Rect& a, const Rect& b) {
  int64_t dx = std::max<int64_t>({0, int64_t{b.left} - a.right, int64_t{a.left} - b.right});
  int64_t dy = std::max<int64_t>({0, int64_t{b.top} - a.bottom, int64_t{a.top} - b.bottom});
  return dx * dx + dy * dy;
}

// Precondition: monitors is not empty, since front() is read. The first monitor with the largest
// shared area wins. Only when no monitor shares anything does the smallest squared gap decide, and
// ties go to the earlier monitor.
const Monitor& NearestMonitor(const Rect& r, const std::vector<Monitor>& monitors) {
  const Monitor* best = &monitors.front();
  int64_t bestShared = -1, bestGap = 0;
  for (const Monitor& m : monitors) {
    int64_t shared = SharedArea(r, m.bounds);
    int64_t gap = shared > 0 ? 0 : SquaredGap(r, m.bounds);
    bool better = bestShared < 0 || shared > bestShared || (shared == 0 && bestShared == 0 && gap < bestGap);
    if (better) {
      best = &m;
      bestShared = shared;
      bestGap = gap;
    }
  }
  return *best;
}

// `value` moved into [low, high]; `low` when the range is empty.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

Rect OntoWorkArea(const Rect& r, const std::vector<Monitor>& monitors) {
  if (monitors.empty()) return r;
  for (const Monitor& m : monitors) {
    if (Within(r, m.workArea)) return r;
  }
  const Rect& work = NearestMonitor(r, monitors).workArea;
  // The size is capped at the work area first, so the clamp ranges below are never empty. Example:
  // work area 0..1920 and r 1800..2400 (width 600) give left 1320, so the window spans 1320..1920.
  int width = std::min(r.Width(), work.Width());
  int height = std::min(r.Height(), work.Height());
  int left = Clamp(r.left, work.left, work.right - width);
  int top = Clamp(r.top, work.top, work.bottom - height);
  return Rect{left, top, left + width, top + height};
}

Rect OpeningBounds(const int32_t stored[4], const std::vector<Monitor>& monitors, int designWidth,
                   int designHeight, int primaryWidth, int primaryHeight) {
  // A stored width or height of 0 or less falls back to centring the design size.
  if (stored[2] > 0 && stored[3] > 0) {
    // Far-off stored figures must not overflow: such a rectangle keeps its size and ends
    // at the edge of the number range (and is then brought onto a work area).
    int left = std::min(stored[0], INT32_MAX - stored[2]);
    int top = std::min(stored[1], INT32_MAX - stored[3]);
    Rect r{left, top, left + stored[2], top + stored[3]};
    return OntoWorkArea(r, monitors);
  }
  // Example: a primary screen 1920 wide and a design width of 600 give left 660. The centred
  // rectangle is not passed through OntoWorkArea.
  int left = (primaryWidth - designWidth) / 2;
  int top = (primaryHeight - designHeight) / 2;
  return Rect{left, top, left + designWidth, top + designHeight};
}

Rect WorkAreaToScreen(const Rect& r, const Rect& monitor, const Rect& workArea) {
  // The offset is the work area's corner relative to the monitor's corner. For example, a bar 40
  // pixels tall docked at the top gives dy 40.
  int dx = workArea.left - monitor.left, dy = workArea.top - monitor.top;
  return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

Rect ScreenToWorkArea(const Rect& r, const Rect& monitor, const Rect& workArea) {
  int dx = workArea.left - monitor.left, dy = workArea.top - monitor.top;
  return Rect{r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
}

}  // namespace orv::cfgwindow
