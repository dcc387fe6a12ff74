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

int CharsBefore(std::string_view text, std::size_t pos) { return static_cast<int>(CharCount(text.substr(0, pos))); }

}  // namespace

CompiledPattern::CompiledPattern(std::string_view pattern)
    : source_(pattern), tree_(ParsePattern(pattern)), shape_(AnalyseShape(tree_)), fixedLength_(FixedLength(tree_.Root)) {
  if (shape_.IsLiteral) literalChars_ = static_cast<int>(CharCount(shape_.Literal));
}

// Most texts a lookup tries fit nothing, so each way first asks whether any match exists
// and stops as soon as that is settled:
// - a plain word is a byte search, checked to begin on a character boundary;
// - a pattern tied to the end of the text whose matches are of bounded length reads only
//   the end of the text that a match can reach, backward, which also gives its start;
// - anything else scans forward for the first match end, from the first place where a word
//   that begins every match appears, after ruling the text out at once when a word that
//   every match contains is missing. When every match has the same length, the match that
//   ends first is the leftmost one; otherwise a backward pass finds the leftmost start and
//   a forward one from there the longest end.
// A pattern that begins with ".*" and is tied to the end matches the whole text as soon
// as the rest of it matches anywhere.
bool CompiledPattern::Find(std::string_view text, MatchSpan& span) {
  MatchSpan* const want = shape_.SpansText ? nullptr : &span;
  bool found;
  if (shape_.IsLiteral) found = FindLiteral(text, want);
  else if (shape_.EndAnchored && shape_.MaxBytes >= 0) found = FindAtEnd(text, want);
  else found = FindAnywhere(text, want);
  if (found && shape_.SpansText) span = MatchSpan{1, static_cast<int>(CharCount(text))};
  return found;
}

bool CompiledPattern::FindLiteral(std::string_view text, MatchSpan* span) const {
  const std::string& word = shape_.Literal;
  std::size_t at;
  if (shape_.StartAnchored) {
    if (shape_.EndAnchored ? text != word : text.substr(0, word.size()) != word) return false;
    at = 0;
  } else if (shape_.EndAnchored) {
    if (text.size() < word.size()) return false;
    at = text.size() - word.size();
    if (text.substr(at) != word || !IsCharBoundary(text, at)) return false;
  } else {
    // Walk the characters up to each hit: the walk says whether the hit begins a character
    // and counts the characters before it, and never reads a byte twice.
    std::size_t pos = 0, chars = 0;
    for (std::size_t from = 0;; from = at + 1) {
      at = text.find(word, from);
      if (at == std::string_view::npos) return false;
      chars += SkipChars(text, pos, at);
      if (pos == at) break;
    }
    if (span) *span = MatchSpan{static_cast<int>(chars) + 1, literalChars_};
    return true;
  }
  if (span) *span = MatchSpan{CharsBefore(text, at) + 1, literalChars_};
  return true;
}

bool CompiledPattern::FindAtEnd(std::string_view text, MatchSpan* span) {
  std::size_t from = text.size() > static_cast<std::size_t>(shape_.MaxBytes) ? text.size() - shape_.MaxBytes : 0;
  if (!IsCharBoundary(text, from)) ++from;  // the character that straddles it began before
  DecodeClasses(text, from);
  const int start = LeftmostStart(from == 0);
  if (start < 0) return false;
  if (span) *span = MatchSpan{CharsBefore(text, from) + start + 1, static_cast<int>(textClasses_.size()) - start};
  return true;
}

bool CompiledPattern::FindAnywhere(std::string_view text, MatchSpan* span) {
  std::size_t from = 0;
  if (!shape_.Required.empty()) {
    const std::size_t at = text.find(shape_.Required);
    if (at == std::string_view::npos) return false;
    // A hit inside a double-byte character still tells that none begins earlier.
    if (shape_.RequiredIsPrefix) from = IsCharBoundary(text, at) ? at : at - 1;
  }
  const std::size_t firstEnd = FirstMatchEnd(text, from);
  if (firstEnd == kNoMatch) return false;
  if (!span) return true;
  if (fixedLength_ >= 0) {
    *span = MatchSpan{CharsBefore(text, firstEnd) - fixedLength_ + 1, fixedLength_};
    return true;
  }
  DecodeClasses(text, from);
  int start = LeftmostStart(from == 0);
  if (start < 0) start = 0;  // the first pass found a match; clamp all the same rather than read outside
  const int end = LongestEnd(start, from == 0);
  *span = MatchSpan{CharsBefore(text, from) + start + 1, end - start};
  return true;
}

std::size_t CompiledPattern::FirstMatchEnd(std::string_view text, std::size_t pos) {
  LazyDfa& search = Search();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  int state = search.Start(pos == 0);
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
    const int cls = classes_->ClassOf(NextChar(text, pos));
    if (!(LazyDfa::IsIdle(state) && search.KeepsIdle(cls))) state = search.Next(state, cls);
  }
}

void CompiledPattern::DecodeClasses(std::string_view text, std::size_t from) {
  const CharClasses& classes = Classes();
  textClasses_.resize(text.size() - from);
  std::size_t n = 0;
  for (std::size_t pos = from; pos < text.size();) textClasses_[n++] = classes.ClassOf(NextChar(text, pos));
  textClasses_.resize(n);
}

// The reversed pattern read from the end: a match after reading j characters is a match of
// the pattern starting j characters before the end. The last such j wins.
int CompiledPattern::LeftmostStart(bool atTextStart) {
  LazyDfa& reverse = Reverse();
  const int n = static_cast<int>(textClasses_.size());
  int state = reverse.Start(true);  // backward, the text's end is where reading starts
  int best = LazyDfa::IsMatch(state) || (n == 0 && atTextStart && LazyDfa::IsMatchAtEnd(state)) ? 0 : -1;
  for (int j = 1; j <= n; ++j) {
    const int cls = textClasses_[n - j];
    if (!(LazyDfa::IsIdle(state) && reverse.KeepsIdle(cls))) state = reverse.Next(state, cls);
    if (LazyDfa::IsMatch(state) || (j == n && atTextStart && LazyDfa::IsMatchAtEnd(state))) best = j;
  }
  return best < 0 ? -1 : n - best;
}

int CompiledPattern::LongestEnd(int start, bool atTextStart) {
  LazyDfa& anchored = Anchored();
  const int n = static_cast<int>(textClasses_.size());
  int state = anchored.Start(atTextStart && start == 0);
  int end = start;  // the backward pass saw a match start here; it may be the empty one
  for (int i = start; i < n && !LazyDfa::IsDead(state); ++i) {
    state = anchored.Next(state, textClasses_[i]);
    if (LazyDfa::IsMatch(state) || (i + 1 == n && LazyDfa::IsMatchAtEnd(state))) end = i + 1;
  }
  return end;
}

const CharClasses& CompiledPattern::Classes() {
  if (!classes_) classes_ = std::make_unique<CharClasses>(tree_.Sets);
  return *classes_;
}

LazyDfa& CompiledPattern::Search() {
  if (search_) return *search_;
  const CharClasses& classes = Classes();
  if (!forward_) forward_ = std::make_unique<Nfa>(BuildNfa(tree_, Direction::Forward));
  search_ = std::make_unique<LazyDfa>(*forward_, classes, LazyDfa::Mode::Searching, kAutomatonBudget);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    if (!IsLeadByte(byte)) {
      skipWidth_[b] = search_->KeepsIdle(classes.ClassOf(byte)) ? 1 : 0;
    } else {
      const int cls = classes.LeadClass(byte);
      skipWidth_[b] = cls >= 0 && search_->KeepsIdle(cls) ? 2 : 0;
    }
  }
  return *search_;
}

LazyDfa& CompiledPattern::Reverse() {
  if (!reverse_) {
    backward_ = std::make_unique<Nfa>(BuildNfa(tree_, Direction::Backward));
    reverse_ = std::make_unique<LazyDfa>(*backward_, Classes(), LazyDfa::Mode::Searching, kAutomatonBudget);
  }
  return *reverse_;
}

LazyDfa& CompiledPattern::Anchored() {
  if (!anchored_) {
    if (!forward_) forward_ = std::make_unique<Nfa>(BuildNfa(tree_, Direction::Forward));
    anchored_ = std::make_unique<LazyDfa>(*forward_, Classes(), LazyDfa::Mode::Anchored, kAutomatonBudget);
  }
  return *anchored_;
}

}  // namespace orv::pattern
