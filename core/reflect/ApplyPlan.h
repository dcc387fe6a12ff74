// What applying one registered entry to one window does, worked out from the entry's
// values and the window's present state before anything is changed. The resident carries
// the plan out with the system calls (resident/reflect/ApplyWindowInfo.cpp); everything that can
// be decided without a window system is decided here.
//
// Rectangles are in screen coordinates for top-level windows and in the parent's client
// coordinates for framed children, as SetWindowPos takes them. The conversion to the
// work-area coordinates of a window placement is the caller's (see PlacementOrigin).
#pragma once

#include <cstdint>

namespace orv::reflect {

struct Rect32 {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const Rect32& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// Show commands with their Win32 values.
enum ShowCommand : int {
  kShowHide = 0,      // SW_HIDE
  kShowMaximize = 3,  // SW_MAXIMIZE
  kShowMinimize = 6,  // SW_MINIMIZE
  kShowRestore = 9,   // SW_RESTORE
};

// SetWindowPos flags with their Win32 values.
constexpr std::uint32_t kSwpNoSize = 0x0001;
constexpr std::uint32_t kSwpNoMove = 0x0002;
constexpr std::uint32_t kSwpNoZOrder = 0x0004;
constexpr std::uint32_t kSwpNoActivate = 0x0010;
constexpr std::uint32_t kSwpFrameChanged = 0x0020;
constexpr std::uint32_t kSwpKeepAll = kSwpNoSize | kSwpNoMove | kSwpNoZOrder | kSwpNoActivate;

// The entry's values that applying uses; the rectangle is the effective one (GetRect).
struct EntryValues {
  std::uint8_t parts = 0;     // EntryParts: bit 0 display state, 1 position, 2 size, 3 attributes
  std::uint8_t dispMode = 0;  // 0 normal, 1 minimised, 2 maximised, 3 invisible
  std::uint8_t attr = 0;      // Attr bits
  std::int32_t x = 0, y = 0, w = 0, h = 0;
};

// The window as it is before anything is applied.
struct WindowFacts {
  Rect32 normal;  // its normal (restored) rectangle
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  bool visible = false;
  bool iconic = false;
  bool zoomed = false;
  bool win9x = false;  // only always-on-top is applied on the Windows 95/98 family
  // Read after the display state was applied (step 4 done): the style, the visibility and
  // the minimised and maximised states are the placement's.
  bool placed = false;
};

enum class ZOrder { Keep, Topmost, NoTopmost };

struct ApplyPlan {
  // A display state outside 0..3 was registered: it is treated as not registered (the
  // window keeps its state) and the caller reports it.
  bool badDispMode = false;

  // Steps 2 and 3: the normal rectangle with the registered position and size.
  Rect32 normal;
  bool rectChanged = false;  // position or size is registered

  // Step 4: either a placement with a show command, or a plain SetWindowPos.
  bool placement = false;
  int showCmd = kShowRestore;
  bool setPos = false;
  std::uint32_t posFlags = kSwpKeepAll;  // SWP_NOMOVE / SWP_NOSIZE removed as registered

  // Step 5: attributes.
  bool attributes = false;
  ZOrder zOrder = ZOrder::Keep;
  bool frameAttributes = false;    // tool window, styles and the move (not on Windows 9x)
  bool hideForToolWindow = false;  // hidden while it becomes a tool window ...
  bool showAgain = false;          // ... and shown again afterwards (WM_SHOWAGAIN)
  std::uint32_t exStyle = 0;
  std::uint32_t style = 0;
  bool moveToNormal = false;  // the move after the style change; not for a minimised or
                              // maximised window, which it would pull out of its state
  std::uint32_t frameFlags = kSwpKeepAll | kSwpFrameChanged;  // the final SetWindowPos

  // Step 6: registered as invisible.
  bool hideAtEnd = false;
};

// Registered values that would make absurd windows are held to this range: coordinates
// within +-kCoordLimit, sizes 0..kCoordLimit (what the window messages can carry anyway).
constexpr std::int32_t kCoordLimit = 32767;

ApplyPlan PlanApply(const EntryValues& entry, const WindowFacts& window);

// Step 5 worked out again from the window as it is after step 4 (window.placed set): the
// styles to write keep the minimised, maximised and visible bits that the placement gave,
// and a window that the placement left minimised or maximised is not moved.
void PlanAttributes(const EntryValues& entry, const WindowFacts& window, ApplyPlan& plan);

// The show command of a registered display state; false for a value outside 0..3.
bool ShowCommandOf(std::uint8_t dispMode, int& showCmd);

// The offset of placement (work-area) coordinates from screen coordinates: the work area's
// top-left minus the monitor's. Placements of tool windows and of child windows are in the
// same coordinates as their positions, so their offset is 0.
struct Offset {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
};
Offset PlacementOrigin(bool topLevel, std::uint32_t exStyle, const Rect32& monitor,
                       const Rect32& workArea);
Rect32 ToPlacement(const Rect32& screen, Offset origin);
Rect32 FromPlacement(const Rect32& placement, Offset origin);

}  // namespace orv::reflect
