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

struct Monitor {
  Rect bounds;    // the whole monitor, screen coordinates
  Rect workArea;  // without the task bar and other docked bars
};

// A window rectangle (screen pixels) that lies wholly within the work area of one of the
// monitors, unchanged; any other is brought onto the work area of the monitor it shares
// the most with (or, sharing nothing, the closest one): moved, and shrunk only where it is
// larger than that work area. Stored rectangles come from another screen size or scale.
Rect OntoWorkArea(const Rect& r, const std::vector<Monitor>& monitors);

// Where the window opens: the stored restored rectangle (screen coordinates: left, top,
// width, height) when it has a width and a height, brought onto a work area
// (OntoWorkArea); else the design size (at the display's scale) centred on the primary
// screen (halves truncated toward zero).
Rect OpeningBounds(const int32_t stored[4], const std::vector<Monitor>& monitors,
                   int designWidth, int designHeight, int primaryWidth, int primaryHeight);

// GetWindowPlacement gives the restored rectangle in work-area coordinates of the window's
// monitor: shifted by the work area's offset from that monitor's corner, it is in screen
// coordinates (and the other way round for SetWindowPlacement).
Rect WorkAreaToScreen(const Rect& r, const Rect& monitor, const Rect& workArea);
Rect ScreenToWorkArea(const Rect& r, const Rect& monitor, const Rect& workArea);

}  // namespace orv::cfgwindow
