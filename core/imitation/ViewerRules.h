// The desktop viewer's rules that need no desktop: which top-level windows it shows, how
// it asks a window for an icon without being held up by a program that does not answer,
// and where a click moves an imitation in the viewer's stacking.
#pragma once

#include <cstdint>
#include <functional>
#include <set>

namespace orv::imitation {

// What the viewer knows of a top-level window before it asks the window anything.
struct WindowFacts {
  bool own = false;      // one of the configurator's own windows
  bool visible = false;  // IsWindowVisible
  bool cloaked = false;  // on another virtual desktop, or of a suspended app
  bool child = false;    // WS_CHILD in its style
};

// Whether these facts already leave the window out of the viewer. Hidden and cloaked
// windows are shown only when hidden windows are asked for; the configurator's own and
// child windows never are.
bool RuledOut(const WindowFacts& facts, bool includeHidden);

// The three places a window's icon may come from, asked in this order.
enum class IconSource : std::uint8_t {
  kBigIcon,    // WM_GETICON, ICON_BIG (a message: the window's thread must answer)
  kClassIcon,  // the class icon (no message)
  kDragIcon,   // WM_QUERYDRAGICON (a message)
};

enum class IconAnswer : std::uint8_t {
  kNone,      // this source has no icon
  kIcon,      // it has one
  kNoAnswer,  // the window's thread did not answer in time
};

// Asks windows for icons during one rebuild of the viewer. A window whose thread does not
// answer counts as having an icon, and no window of that thread is sent a message again
// during the rebuild: one hung program costs at most one wait.
class IconProbe {
 public:
  using Ask = std::function<IconAnswer(IconSource)>;

  // Whether a window of `thread` has an icon; `ask` puts one question to it.
  bool HasIcon(std::uint32_t thread, const Ask& ask);

  bool Unresponsive(std::uint32_t thread) const { return silent_.count(thread) != 0; }

 private:
  std::set<std::uint32_t> silent_;
};

// Where a pressed imitation goes in the viewer's stacking: a left click brings it to the
// front and a click of another button sends it to the back; Shift turns both round.
enum class StackMove : std::uint8_t { kFront, kBack };
StackMove MoveOnClick(bool leftButton, bool shiftHeld);

}  // namespace orv::imitation
