#include "core/pattern/CompiledPattern.h"

namespace orv::pattern {

namespace {

// The number of characters every match of node has, or -1 when matches differ in length.
int FixedLength(const PatternNode& node) {
  switch (node.Kind) {
    case NodeKind::Empty:
    case NodeKind::BeginText:
    case NodeKind::EndText:
      return 0;
    case NodeKind::Chars:
      return 1;
    case NodeKind::Concat: {
      int sum = 0;
      for (const PatternNode& child : node.Children) {
        const int n = FixedLength(child);
        if (n < 0) return -1;
        sum += n;
      }
      return sum;
    }
    case NodeKind::Alternate: {
      int common = -1;
      for (const PatternNode& child : node.Children) {  // each child once: they may nest deep
        const int n = FixedLength(child);
        if (n < 0 || (common >= 0 && n != common)) return -1;
        common = n;
      }
      return common;
    }
    default:
      return -1;  // repetitions
  }
}

}  // namespace

CompiledPattern::CompiledPattern(std::string_view pattern)
    : source_(pattern),
      tree_(ParsePattern(pattern)),
      classes_(tree_.Sets),
      forward_(BuildNfa(tree_, Direction::Forward)),
      backward_(BuildNfa(tree_, Direction::Backward)),
      search_(forward_, classes_, LazyDfa::Mode::Searching, kAutomatonBudget),
      reverse_(backward_, classes_, LazyDfa::Mode::Searching, kAutomatonBudget),
      anchored_(forward_, classes_, LazyDfa::Mode::Anchored, kAutomatonBudget),
      fixedLength_(FixedLength(tree_.Root)) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    if (!IsLeadByte(byte)) {
      skipWidth_[b] = search_.KeepsIdle(classes_.ClassOf(byte)) ? 1 : 0;
    } else {
      const int cls = classes_.LeadClass(byte);
      skipWidth_[b] = cls >= 0 && search_.KeepsIdle(cls) ? 2 : 0;
    }
  }
}

// Most texts a lookup tries fit nothing, so the first pass only asks whether any match
// exists, reading the text once and stopping at the first match end. When every match has
// the same length (plain words, the usual caption pattern), the match that ends first is
// also the leftmost one, and that is all. Otherwise the text is decoded for two more
// passes: a backward scan over the whole text finds the smallest start of any match, a
// forward scan from there the longest end.
bool CompiledPattern::Find(std::string_view text, MatchSpan& span) {
  const std::size_t firstEnd = FirstMatchEnd(text);
  if (firstEnd == kNoMatch) return false;
  if (fixedLength_ >= 0) {
    const int end = static_cast<int>(CharCount(text.substr(0, firstEnd)));
    span.Start = end - fixedLength_ + 1;
    span.Length = fixedLength_;
    return true;
  }
  textClasses_.resize(text.size());
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size();) textClasses_[n++] = classes_.ClassOf(NextChar(text, pos));
  textClasses_.resize(n);
  const int start = LeftmostStart();
  const int end = LongestEnd(start);
  span.Start = start + 1;
  span.Length = end - start;
  return true;
}

std::size_t CompiledPattern::FirstMatchEnd(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  int state = search_.Start(true);
  std::size_t pos = 0;
  for (;;) {
    if (LazyDfa::IsMatch(state)) return pos;
    if (LazyDfa::IsDead(state)) return kNoMatch;  // ^ patterns end here after one character
    if (LazyDfa::IsIdle(state)) {
      // Nothing under way: pass over the characters that cannot begin a match by a table of
      // first bytes; the ones it cannot tell go by their class below.
      while (pos < size) {
        const std::uint8_t width = skipWidth_[bytes[pos]];
        if (width == 1) {
          ++pos;
        } else if (width == 2 && pos + 1 < size && IsTrailByte(bytes[pos + 1])) {
          pos += 2;
        } else {
          break;
        }
      }
    }
    if (pos >= size) return LazyDfa::IsMatchAtEnd(state) ? pos : kNoMatch;
    const int cls = classes_.ClassOf(NextChar(text, pos));
    if (!(LazyDfa::IsIdle(state) && search_.KeepsIdle(cls))) state = search_.Next(state, cls);
  }
}

// The reversed pattern read from the end: a match after reading j characters is a match of
// the pattern starting j characters before the end. The last such j wins.
int CompiledPattern::LeftmostStart() {
  const int n = static_cast<int>(textClasses_.size());
  int state = reverse_.Start(true);  // backward, the text's end is where reading starts
  int best = LazyDfa::IsMatch(state) || (n == 0 && LazyDfa::IsMatchAtEnd(state)) ? 0 : -1;
  for (int j = 1; j <= n; ++j) {
    const int cls = textClasses_[n - j];
    if (!(LazyDfa::IsIdle(state) && reverse_.KeepsIdle(cls))) state = reverse_.Next(state, cls);
    if (LazyDfa::IsMatch(state) || (j == n && LazyDfa::IsMatchAtEnd(state))) best = j;
  }
  // The first pass found a match, so best >= 0; clamp all the same rather than read outside.
  return best < 0 ? 0 : n - best;
}

int CompiledPattern::LongestEnd(int start) {
  const int n = static_cast<int>(textClasses_.size());
  int state = anchored_.Start(start == 0);
  int end = start;  // the backward pass saw a match start here; it may be the empty one
  for (int i = start; i < n && !LazyDfa::IsDead(state); ++i) {
    state = anchored_.Next(state, textClasses_[i]);
    if (LazyDfa::IsMatch(state) || (i + 1 == n && LazyDfa::IsMatchAtEnd(state))) end = i + 1;
  }
  return end;
}

}  // namespace orv::pattern
