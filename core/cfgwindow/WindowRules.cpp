#include "core/cfgwindow/WindowRules.h"

namespace orv::cfgwindow {

std::optional<int> PageOfCommand(intptr_t lParam) {
  if (lParam < 0 || lParam >= kPageCount) return std::nullopt;
  return static_cast<int>(lParam);
}

int PageToOpen(int32_t storedPage) {
  return storedPage >= 0 && storedPage < kPageCount ? storedPage : kEntryPage;
}

int WideLayoutThreshold(const EntryLayoutWidths& w) {
  return w.finderPanel + 2 * w.mainSheet + w.pageSelector + w.extra;
}

bool WantsWideLayout(int clientWidth, const EntryLayoutWidths& w) {
  return clientWidth > WideLayoutThreshold(w);
}

Rect OpeningBounds(const int32_t stored[4], const std::vector<Rect>& monitors, int primaryWidth,
                   int primaryHeight) {
  Rect r{stored[0], stored[1], stored[0] + stored[2], stored[1] + stored[3]};
  if (stored[2] > 0 && stored[3] > 0) {
    for (const Rect& m : monitors) {
      bool overlaps = r.left < m.right && m.left < r.right && r.top < m.bottom && m.top < r.bottom;
      if (overlaps) return r;
    }
  }
  int left = (primaryWidth - kDesignWidth) / 2;
  int top = (primaryHeight - kDesignHeight) / 2;
  return Rect{left, top, left + kDesignWidth, top + kDesignHeight};
}

Rect WorkAreaToScreen(const Rect& r, const Rect& monitor, const Rect& workArea) {
  int dx = workArea.left - monitor.left, dy = workArea.top - monitor.top;
  return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

Rect ScreenToWorkArea(const Rect& r, const Rect& monitor, const Rect& workArea) {
  int dx = workArea.left - monitor.left, dy = workArea.top - monitor.top;
  return Rect{r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
}

}  // namespace orv::cfgwindow
