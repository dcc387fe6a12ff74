// The values behind the edits, spins and lists of the position/snap, design and
// other-settings pages: what a typed text means, what gets saved, and the preview's
// arithmetic. The pages call these; the windows only show the results.
#pragma once

#include <optional>
#include <string>

namespace orv::cfgpages {

struct SpinRange {
  int min;
  int max;
  int Clamp(int value) const { return value < min ? min : value > max ? max : value; }
  bool Holds(int value) const { return value >= min && value <= max; }
};

constexpr SpinRange kGridRange{2, 300};
constexpr SpinRange kFontSizeRange{1, 50};
constexpr SpinRange kSmoothRange{1, 255};

// A whole decimal number with an optional sign and nothing else; nothing for any other
// text (also for an empty one and for numbers beyond 32 bits).
std::optional<int> ParseWhole(const std::string& text);

// The list item a stored value selects: the value itself when it names an item, else item 0,
// so that the next save stores a valid value again.
int ItemIndexOrFirst(int stored, int itemCount);

// One grid edit (horizontal or vertical). It keeps the last value it held that was a whole
// number within 2..300: what the shared spin starts from when the edit is entered, what the
// text reverts to when the edit is left, and what is saved, whichever way the page is left.
class GridEditValue {
 public:
  explicit GridEditValue(int stored = 5) : checked_(kGridRange.Clamp(stored)) {}

  // The text changed (typed, pasted or set by the spin).
  void TextChanged(const std::string& text);
  // The value the spin and the saved setting use.
  int Checked() const { return checked_; }
  // The text the edit shows after it lost the focus.
  std::string TextOnExit() const { return std::to_string(checked_); }

 private:
  int checked_;
};

// The font-size and smoothness edits take their value at once on every change: a whole
// number clamped to the range, or the spin's position for any other text. `replacement` is
// set when the edit must show another text than the one typed.
struct ClampedEdit {
  int value;
  std::optional<std::string> replacement;
};
ClampedEdit ClampEditText(const std::string& text, int spinPosition, SpinRange range);

// The preview uses at most one gradient step per pixel of its extent; the saved
// smoothness stays as the user set it.
int PreviewSteps(int smoothness, int extent);

// The preview frame centred in the preview area (each half truncated toward zero, so a
// frame wider than the area gets a negative offset). The frame is the sample text plus 10
// pixels each way.
struct FramePlacement {
  int left, top, width, height;
};
FramePlacement CentrePreviewFrame(int areaWidth, int areaHeight, int textWidth, int textHeight);

}  // namespace orv::cfgpages
