#include "core/text/ByteLimit.h"

#include <algorithm>

namespace orv::text {

namespace {

bool HighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// Whether a text may end after its first `length` characters: not inside a surrogate pair.
bool LetterBoundary(const std::wstring& text, size_t length) {
  return length == 0 || length >= text.size() || !HighSurrogate(text[length - 1]);
}

// The longest `n` (at a letter boundary of `middle`) for which head + middle[0, n) + tail
// fits; 0 when nothing does. The byte count grows with n, so a binary search finds it.
size_t LongestFit(const std::wstring& head, const std::wstring& middle, const std::wstring& tail,
                  size_t limit, const ByteMeasure& bytes) {
  auto fits = [&](size_t n) { return bytes(head + middle.substr(0, n) + tail) <= limit; };
  size_t low = 0, high = middle.size();  // fits(low) is assumed; fits(high) is not known
  if (fits(high)) return high;
  while (high - low > 1) {
    size_t mid = low + (high - low) / 2;
    (fits(mid) ? low : high) = mid;
  }
  while (low > 0 && !LetterBoundary(middle, low)) --low;
  return low;
}

}  // namespace

std::wstring FittingStart(const std::wstring& text, size_t limit, const ByteMeasure& bytes) {
  return text.substr(0, LongestFit(L"", text, L"", limit, bytes));
}

FittedText FitChange(const std::wstring& before, const std::wstring& after, size_t caret,
                     size_t limit, const ByteMeasure& bytes) {
  caret = (std::min)(caret, after.size());
  if (bytes(after) <= limit) return {after, caret, false, false};

  // The unchanged end lies right of the caret, the unchanged start left of the unchanged
  // end in both texts; what lies between them in `after` is what the user put in.
  size_t tail = 0;
  while (tail < before.size() && tail < after.size() - caret &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  size_t head = 0;
  const size_t headMax = (std::min)(before.size(), after.size()) - tail;
  while (head < headMax && before[head] == after[head]) ++head;
  // Never split a surrogate pair between the kept start and the part put in.
  while (head > 0 && !LetterBoundary(after, head)) --head;

  const std::wstring start = after.substr(0, head);
  const std::wstring end = after.substr(after.size() - tail);
  const std::wstring added = after.substr(head, after.size() - tail - head);
  if (bytes(start + end) > limit) {
    // What was there before is already too long: the whole text is cut from its end.
    std::wstring cut = FittingStart(after, limit, bytes);
    return {cut, cut.size(), true, false};
  }
  size_t n = LongestFit(start, added, end, limit, bytes);
  if (n == 0) return {before, (std::min)(head, before.size()), true, true};
  return {start + added.substr(0, n) + end, head + n, true, false};
}

}  // namespace orv::text
