#include "core/pattern/CompiledPattern.h"

#include <cstring>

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

// Whether the bytes at `at` are word. Most captions differ from a word at its first byte,
// and a short word is compared faster in place than through a call.
bool SameBytes(const char* at, const std::string& word) {
  if (word.size() > 16) return std::memcmp(at, word.data(), word.size()) == 0;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (at[i] != word[i]) return false;
  return true;
}

}  // namespace

CompiledPattern::CompiledPattern(std::string_view pattern)
    : source_(pattern), tree_(ParsePattern(pattern)), shape_(AnalyseShape(tree_)), fixedLength_(FixedLength(tree_.Root)) {
  for (const std::string& word : shape_.Words) wordChars_.push_back(static_cast<int>(CharCount(word)));
  if (shape_.Words.size() == 1) word_ = WordFinder(shape_.Words[0]);
  required_ = WordFinder(shape_.Required);
  way_ = shape_.IsWords ? (shape_.StartAnchored || shape_.EndAnchored ? Way::Words : Way::Word) : shape_.EndAnchored && shape_.MaxBytes >= 0 ? Way::AtEnd : Way::Anywhere;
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
  switch (way_) {
    case Way::Word: found = FindWord(text, want); break;
    case Way::Words: found = FindWords(text, want); break;
    case Way::AtEnd: found = FindAtEnd(text, want); break;
    default: found = FindAnywhere(text, want); break;
  }
  if (found && shape_.SpansText) span = MatchSpan{1, static_cast<int>(CharCount(text))};
  return found;
}

// One word. Walk the characters up to each hit: the walk says whether the hit begins a
// character and counts the characters before it, and never reads a byte twice.
bool CompiledPattern::FindWord(std::string_view text, MatchSpan* span) const {
  std::size_t pos = 0, chars = 0;
  for (std::size_t from = 0;;) {
    const std::size_t at = word_.Find(text, from);
    if (at == std::string_view::npos) return false;
    chars += SkipChars(text, pos, at);
    if (pos == at) break;
    from = at + 1;
  }
  if (span) *span = MatchSpan{static_cast<int>(chars) + 1, wordChars_[0]};
  return true;
}

bool CompiledPattern::FindWords(std::string_view text, MatchSpan* span) const {
  // Tied to an end, the words all begin (or end) at the same place: the longest that fits
  // is the leftmost longest match.
  auto fits = [&](const std::string& word) {
    if (text.size() < word.size()) return false;
    if (shape_.StartAnchored)
      return (!shape_.EndAnchored || text.size() == word.size()) && SameBytes(text.data(), word);
    const std::size_t at = text.size() - word.size();
    return SameBytes(text.data() + at, word) && IsCharBoundary(text, at);
  };
  int best = -1;
  for (std::size_t i = 0; i < shape_.Words.size(); ++i) {
    if (best >= 0 && shape_.Words[i].size() <= shape_.Words[best].size()) continue;
    if (fits(shape_.Words[i])) best = static_cast<int>(i);
  }
  if (best < 0) return false;
  if (span) {
    const std::size_t at = shape_.StartAnchored ? 0 : text.size() - shape_.Words[best].size();
    *span = MatchSpan{(at == 0 ? 0 : CharsBefore(text, at)) + 1, wordChars_[best]};
  }
  return true;
}

bool CompiledPattern::FindAtEnd(std::string_view text, MatchSpan* span) {
  std::size_t from = text.size() > static_cast<std::size_t>(shape_.MaxBytes) ? text.size() - shape_.MaxBytes : 0;
  if (!IsCharBoundary(text, from)) ++from;  // the character that straddles it began before
  const bool placeStart = span && fixedLength_ < 0;
  const std::size_t firstEnd = placeStart ? FirstMatchEnd<true>(text, from) : FirstMatchEnd<false>(text, from);
  if (firstEnd == kNoMatch) return false;
  if (!span) return true;
  if (!placeStart) {
    *span = MatchSpan{static_cast<int>(CharCount(text)) - fixedLength_ + 1, fixedLength_};
    return true;
  }
  DecodeAfterMatch(text, from, firstEnd);
  int start = LeftmostStart(from == 0);
  if (start < 0) start = 0;  // as in FindAnywhere
  *span = MatchSpan{CharsBefore(text, from) + start + 1, textLength_ - start};
  return true;
}

bool CompiledPattern::FindAnywhere(std::string_view text, MatchSpan* span) {
  std::size_t from = 0;
  bool wordBeginsHere = false;
  if (!shape_.Required.empty()) {
    const std::size_t at = required_.Find(text);
    if (at == std::string_view::npos) return false;
    if (shape_.RequiredIsPrefix) {
      // A hit inside a double-byte character still tells that no match begins earlier.
      wordBeginsHere = IsCharBoundary(text, at);
      from = wordBeginsHere ? at : at - 1;
    }
  }
  if (span && fixedLength_ < 0 && wordBeginsHere) {
    // The first place that the word every match begins with begins a character is where
    // the leftmost match starts, if one starts there: then one forward pass settles it.
    const int length = LongestFrom(text, from);
    if (length >= 0) {
      *span = MatchSpan{CharsBefore(text, from) + 1, length};
      return true;
    }
  }
  // Where the leftmost start is still to be found, the forward scan keeps the classes it
  // reads for the backward pass, which then reads the text only as classes.
  const bool placeStart = span && fixedLength_ < 0;
  const std::size_t firstEnd = placeStart ? FirstMatchEnd<true>(text, from) : FirstMatchEnd<false>(text, from);
  if (firstEnd == kNoMatch) return false;
  if (!span) return true;
  if (!placeStart) {
    *span = MatchSpan{CharsBefore(text, firstEnd) - fixedLength_ + 1, fixedLength_};
    return true;
  }
  DecodeAfterMatch(text, from, firstEnd);
  int start = LeftmostStart(from == 0);
  if (start < 0) start = 0;  // the first pass found a match; clamp all the same rather than read outside
  // When the first match to end ends at the end of the text, so do all the others.
  const int end = firstEnd == text.size() ? textLength_ : LongestEnd(start, from == 0);
  *span = MatchSpan{CharsBefore(text, from) + start + 1, end - start};
  return true;
}

int CompiledPattern::LongestFrom(std::string_view text, std::size_t pos) {
  LazyDfa& anchored = Anchored();
  int state = anchored.Start(pos == 0);
  int chars = 0, longest = LazyDfa::IsMatch(state) ? 0 : -1;
  while (pos < text.size() && !LazyDfa::IsDead(state)) {
    state = anchored.Next(state, classes_->ClassOf(NextChar(text, pos)));
    ++chars;
    if (LazyDfa::IsMatch(state) || (pos == text.size() && LazyDfa::IsMatchAtEnd(state))) longest = chars;
  }
  if (pos == text.size() && chars == 0 && LazyDfa::IsMatchAtEnd(state)) longest = 0;
  return longest;
}

template <bool kKeep>
std::size_t CompiledPattern::FirstMatchEnd(std::string_view text, std::size_t pos) {
  LazyDfa& search = Search();
  const CharClasses& classes = *classes_;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  const std::size_t from = pos;
  int* kept = nullptr;
  if (kKeep) {
    if (textClasses_.size() < size - from) textClasses_.resize(size - from);
    kept = textClasses_.data();
    keptFrom_ = from;
  }
  auto found = [&](std::size_t end) {
    if (kKeep) keptEnd_ = static_cast<int>(kept - textClasses_.data());
    return end;
  };
  int state = search.Start(pos == 0);
  for (;;) {
    // A match under way: one character after another, a byte that is a character of its
    // own by one table read.
    while (LazyDfa::IsPlain(state) && pos < size) {
      int cls = byteClass_[bytes[pos]];
      if (cls >= 0) ++pos;
      else cls = classes.ClassOf(NextChar(text, pos));
      if (kKeep) *kept++ = cls;
      state = search.Next(state, cls);
    }
    if (LazyDfa::IsMatch(state)) return found(pos);
    if (LazyDfa::IsDead(state)) return kNoMatch;  // ^ patterns end here after one character
    if (LazyDfa::IsIdle(state)) {
      // Nothing under way: pass over the characters that cannot begin a match by a table of
      // first bytes; the ones it cannot tell go by their class below.
      const std::size_t before = pos;
      if (skipByRanges_) pos = NextStop(text, pos);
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
      if (kKeep && pos != before) {
        // Classes are kept from here on; the ones before are decoded only if a match comes.
        keptFrom_ = pos;
        kept = textClasses_.data() + (pos - from);
      }
    }
    if (pos >= size) return LazyDfa::IsMatchAtEnd(state) ? found(pos) : kNoMatch;
    const int cls = classes.ClassOf(NextChar(text, pos));
    if (kKeep) *kept++ = cls;
    if (!(LazyDfa::IsIdle(state) && search.KeepsIdle(cls))) state = search.Next(state, cls);
  }
}

// A stop byte from 0x40 on may be the trail byte of a double-byte character, which then
// left the scan idle like every other one: the search goes on after it. The backward look
// at the lead bytes before a hit ends at the previous hit (a stop byte is ASCII, never a
// lead byte), so no byte is looked at more than twice.
std::size_t CompiledPattern::NextStop(std::string_view text, std::size_t pos) const {
  for (;;) {
    pos = FindInRanges(text.data(), pos, text.size(), stopBytes_);
    if (pos == text.size() || static_cast<unsigned char>(text[pos]) < 0x40 || IsCharBoundary(text, pos)) return pos;
    ++pos;
  }
}

// The kept classes sit at their first byte's offset from `from`, which no character count
// before them can pass: the characters before them are decoded in front, the kept ones
// moved up to follow, and the characters after the match end decoded behind.
void CompiledPattern::DecodeAfterMatch(std::string_view text, std::size_t from, std::size_t firstEnd) {
  const int keptAt = static_cast<int>(keptFrom_ - from);
  const int keptCount = keptEnd_ - keptAt;
  int n = DecodeClasses(text, from, keptFrom_, 0);
  if (n != keptAt) std::memmove(&textClasses_[n], &textClasses_[keptAt], keptCount * sizeof(int));
  textLength_ = DecodeClasses(text, firstEnd, text.size(), n + keptCount);
}

int CompiledPattern::DecodeClasses(std::string_view text, std::size_t from, std::size_t to, int at) {
  const CharClasses& classes = Classes();
  int* out = textClasses_.data() + at;
  for (std::size_t pos = from; pos < to;) *out++ = classes.ClassOf(NextChar(text, pos));
  return static_cast<int>(out - textClasses_.data());
}

// The reversed pattern read from the end: a match after reading j characters is a match of
// the pattern starting j characters before the end. The last such j wins.
int CompiledPattern::LeftmostStart(bool atTextStart) {
  LazyDfa& reverse = Reverse();
  const int* const first = textClasses_.data();
  const int* at = first + textLength_;  // the class after the next one to read
  const int* best = nullptr;            // where the leftmost match so far starts
  int state = reverse.Start(true);      // backward, the text's end is where reading starts
  for (;;) {
    for (; at != first && LazyDfa::IsUnderWay(state); --at) {
      if (LazyDfa::IsMatch(state)) best = at;
      state = reverse.Next(state, at[-1]);
    }
    if (LazyDfa::IsDead(state)) break;
    if (LazyDfa::IsMatch(state)) best = at;
    if (at == first) break;
    const int cls = *--at;
    if (!(LazyDfa::IsIdle(state) && reverse.KeepsIdle(cls))) state = reverse.Next(state, cls);
  }
  if (at == first && atTextStart && LazyDfa::IsMatchAtEnd(state)) best = first;  // ^ holds at the text's start
  return best ? static_cast<int>(best - first) : -1;
}

int CompiledPattern::LongestEnd(int start, bool atTextStart) {
  LazyDfa& anchored = Anchored();
  const int n = textLength_;
  int state = anchored.Start(atTextStart && start == 0);
  int end = start;  // the backward pass saw a match start here; it may be the empty one
  for (int i = start; i < n && !LazyDfa::IsDead(state); ++i) {
    state = anchored.Next(state, textClasses_[i]);
    if (LazyDfa::IsMatch(state) || (i + 1 == n && LazyDfa::IsMatchAtEnd(state))) end = i + 1;
  }
  return end;
}

const CharClasses& CompiledPattern::MakeClasses() {
  classes_ = std::make_unique<CharClasses>(tree_.Sets);
  return *classes_;
}

LazyDfa& CompiledPattern::MakeSearch() {
  const CharClasses& classes = Classes();
  if (!forward_) forward_ = std::make_unique<Nfa>(BuildNfa(tree_, Direction::Forward));
  search_ = std::make_unique<LazyDfa>(*forward_, classes, LazyDfa::Mode::Searching, kAutomatonBudget);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    byteClass_[b] = IsLeadByte(byte) ? -1 : classes.ClassOf(byte);
    if (!IsLeadByte(byte)) {
      skipWidth_[b] = search_->KeepsIdle(classes.ClassOf(byte)) ? 1 : 0;
    } else {
      const int cls = classes.LeadClass(byte);
      skipWidth_[b] = cls >= 0 && search_->KeepsIdle(cls) ? 2 : 0;
    }
  }
  // The ranges serve when every byte from 0x80 on leaves the scan idle in each way it can
  // be read: alone, and as the lead byte of a pair.
  std::array<bool, 128> stops{};
  skipByRanges_ = true;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const bool alone = search_->KeepsIdle(classes.ClassOf(byte));
    if (b < 128) stops[b] = !alone;
    else if (!alone || (IsLeadByte(byte) && skipWidth_[b] != 2)) skipByRanges_ = false;
  }
  skipByRanges_ = skipByRanges_ && stopBytes_.Assign(stops) && stopBytes_.Count > 0;
  return *search_;
}

LazyDfa& CompiledPattern::MakeReverse() {
  backward_ = std::make_unique<Nfa>(BuildNfa(tree_, Direction::Backward));
  reverse_ = std::make_unique<LazyDfa>(*backward_, Classes(), LazyDfa::Mode::Searching, kAutomatonBudget);
  return *reverse_;
}

LazyDfa& CompiledPattern::MakeAnchored() {
  if (!forward_) forward_ = std::make_unique<Nfa>(BuildNfa(tree_, Direction::Forward));
  anchored_ = std::make_unique<LazyDfa>(*forward_, Classes(), LazyDfa::Mode::Anchored, kAutomatonBudget);
  return *anchored_;
}

}  // namespace orv::pattern
