/*
 * Turns typed edit text into checked numbers and works out the preview's sizes. GridEditValue and
 * ClampEditText both rely on the one parser, ParseWhole.
 */
#include "core/cfgpages/PageValues.h"

#include <climits>

namespace orv::cfgpages {

std::optional<int> ParseWhole(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  // A sign is taken only as the first character; a lone sign, like an empty text, fails the next
  // check.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stopping at INT_MAX + 1 keeps the long long from overflowing while "-2147483648" still
    // parses; "2147483648" without a sign fails after negation.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

int ItemIndexOrFirst(int stored, int itemCount) {
  return stored >= 0 && stored < itemCount ? stored : 0;
}

void GridEditValue::TextChanged(const std::string& text) {
  std::optional<int> value = ParseWhole(text);
  // Text out of range or not a number keeps the previous value; for example, "1" or "abc" leave it
  // as it was.
  if (value && kGridRange.Holds(*value)) checked_ = *value;
}

ClampedEdit ClampEditText(const std::string& text, int spinPosition, SpinRange range) {
  std::optional<int> parsed = ParseWhole(text);
  // For example, "70" in the font-size range becomes 50 with replacement "50"; "007" gives 7 and
  // replacement "7" because the text differs.
  ClampedEdit result{range.Clamp(parsed ? *parsed : spinPosition), std::nullopt};
  std::string shown = std::to_string(result.value);
  if (shown != text) result.replacement = shown;
  return result;
}

int PreviewSteps(int smoothness, int extent) { return smoothness < extent ? smoothness : extent; }

FramePlacement CentrePreviewFrame(int areaWidth, int areaHeight, int textWidth, int textHeight) {
  FramePlacement f;
  f.width = textWidth + 10;
  f.height = textHeight + 10;
  // For example, an area of 200x100 and text of 80x20 give a frame of 90x30 at (55, 35).
  f.left = (areaWidth - f.width) / 2;
  f.top = (areaHeight - f.height) / 2;
  return f;
}

}  // namespace orv::cfgpages
