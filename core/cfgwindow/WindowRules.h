// Rules of the configurator's main window that need no window: which page a command or a
// stored value opens, when the entry page turns wide, and where a restored window goes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orv::cfgwindow {

inline constexpr int kPageCount = 5;
inline constexpr int kEntryPage = 1;
inline constexpr int kDesignPage = 3;
inline constexpr int kDesignWidth = 600;   // also the minimum tracking size
inline constexpr int kDesignHeight = 440;

// The page of the page command's lParam: 0..4, nothing for any other value.
std::optional<int> PageOfCommand(intptr_t lParam);

// The page to open for a stored ActivePage: the stored one when it is a page, else the
// window-entry page.
int PageToOpen(int32_t storedPage);

// The entry page shows its option controls beside the main ones when the client width is
// above what both columns, the finder panel (when docked) and the page selector need.
struct EntryLayoutWidths {
  int finderPanel = 0;  // 0 when the finder panel is not shown
  int mainSheet = 0;
  int pageSelector = 0;
  int extra = 26;
};
int WideLayoutThreshold(const EntryLayoutWidths& w);
bool WantsWideLayout(int clientWidth, const EntryLayoutWidths& w);

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Where the window opens: the stored restored rectangle (screen coordinates) when it has a
// width and a height and overlaps one of the monitors; else the designed size centred on
// the primary screen (halves truncated toward zero).
Rect OpeningBounds(const int32_t stored[4], const std::vector<Rect>& monitors,
                   int primaryWidth, int primaryHeight);

// GetWindowPlacement gives the restored rectangle in work-area coordinates of the window's
// monitor: shifted by the work area's offset from that monitor's corner, it is in screen
// coordinates (and the other way round for SetWindowPlacement).
Rect WorkAreaToScreen(const Rect& r, const Rect& monitor, const Rect& workArea);
Rect ScreenToWorkArea(const Rect& r, const Rect& monitor, const Rect& workArea);

}  // namespace orv::cfgwindow
