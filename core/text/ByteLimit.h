// Keeping an edit box's text within a limit in bytes of the stored code page: after the
// user changed the text (typed, pasted, dropped, undid), the part they put in is cut to
// what still fits, at a letter boundary; a change that would put nothing in is refused.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace orv::text {

// The bytes `text` takes once converted to the stored code page.
using ByteMeasure = std::function<size_t(const std::wstring& text)>;

struct FittedText {
  std::wstring text;
  size_t caret = 0;      // where the caret goes (after what was put in)
  bool changed = false;  // `text` differs from the box's new text: it must be set
  bool refused = false;  // nothing of the change fitted: `text` is the old text
};

// `before` is the box's text before the change, `after` its text now with the caret at
// `caret` (after what was put in). Within the limit the change stays as it is. Otherwise
// the part between the unchanged start and the unchanged end (the end is never taken to
// reach left of the caret) is cut to its longest start that fits; when none of it fits,
// the old text comes back with the caret where the change was. A `before` that was itself
// too long (set by the program) is cut from its end instead.
FittedText FitChange(const std::wstring& before, const std::wstring& after, size_t caret,
                     size_t limit, const ByteMeasure& bytes);

// The longest start of `text` that takes at most `limit` bytes, never ending between the
// two halves of a surrogate pair.
std::wstring FittingStart(const std::wstring& text, size_t limit, const ByteMeasure& bytes);

}  // namespace orv::text
