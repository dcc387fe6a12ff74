#include "core/pattern/CompiledPattern.h"

namespace orv::pattern {

CompiledPattern::CompiledPattern(std::string_view pattern)
    : tree_(ParsePattern(pattern)),
      classes_(tree_.Sets),
      forward_(BuildNfa(tree_, Direction::Forward)),
      backward_(BuildNfa(tree_, Direction::Backward)),
      search_(forward_, classes_, LazyDfa::Mode::Searching, kAutomatonBudget),
      reverse_(backward_, classes_, LazyDfa::Mode::Searching, kAutomatonBudget),
      anchored_(forward_, classes_, LazyDfa::Mode::Anchored, kAutomatonBudget) {}

// Most texts a lookup tries fit nothing, so the first pass only asks whether any match
// exists, reading the text once and stopping at the first match end. Only then does the
// text get decoded for the two passes that place the match: a backward scan over the whole
// text finds the smallest start of any match, a forward scan from there the longest end.
bool CompiledPattern::Find(std::string_view text, MatchSpan& span) {
  if (!AnyMatch(text)) return false;
  textClasses_.clear();
  for (std::size_t pos = 0; pos < text.size();) textClasses_.push_back(classes_.ClassOf(NextChar(text, pos)));
  const int start = LeftmostStart();
  const int end = LongestEnd(start);
  span.Start = start + 1;
  span.Length = end - start;
  return true;
}

bool CompiledPattern::AnyMatch(std::string_view text) {
  int state = search_.Start(true);
  if (search_.IsMatch(state)) return true;
  for (std::size_t pos = 0; pos < text.size();) {
    state = search_.Next(state, classes_.ClassOf(NextChar(text, pos)));
    if (search_.IsMatch(state)) return true;
  }
  return search_.IsMatchAtEnd(state);
}

// The reversed pattern read from the end: a match after reading j characters is a match of
// the pattern starting j characters before the end. The last such j wins.
int CompiledPattern::LeftmostStart() {
  const int n = static_cast<int>(textClasses_.size());
  int state = reverse_.Start(true);  // backward, the text's end is where reading starts
  int best = reverse_.IsMatch(state) || (n == 0 && reverse_.IsMatchAtEnd(state)) ? 0 : -1;
  for (int j = 1; j <= n; ++j) {
    state = reverse_.Next(state, textClasses_[n - j]);
    if (reverse_.IsMatch(state) || (j == n && reverse_.IsMatchAtEnd(state))) best = j;
  }
  // The first pass found a match, so best >= 0; clamp all the same rather than read outside.
  return best < 0 ? 0 : n - best;
}

int CompiledPattern::LongestEnd(int start) {
  const int n = static_cast<int>(textClasses_.size());
  int state = anchored_.Start(start == 0);
  int end = start;  // the backward pass saw a match start here; it may be the empty one
  for (int i = start; i < n && !anchored_.IsDead(state); ++i) {
    state = anchored_.Next(state, textClasses_[i]);
    if (anchored_.IsMatch(state) || (i + 1 == n && anchored_.IsMatchAtEnd(state))) end = i + 1;
  }
  return end;
}

}  // namespace orv::pattern
