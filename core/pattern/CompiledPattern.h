// A compiled caption pattern and its match operation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pattern/ByteScan.h"
#include "core/pattern/CharClasses.h"
#include "core/pattern/LazyDfa.h"
#include "core/pattern/Nfa.h"
#include "core/pattern/PatternShape.h"
#include "core/pattern/PatternSyntax.h"
#include "core/pattern/WordFinder.h"

namespace orv::pattern {

// Where a match lies, in characters: Start is 1-based, Length may be 0 (a* matches the
// empty text before the first character).
struct MatchSpan {
  int Start = 0;
  int Length = 0;
};

class CompiledPattern {
 public:
  // Memory each of the three automata may use before it is rebuilt.
  static constexpr std::size_t kAutomatonBudget = 64 * 1024;

  // Raises ERegExpParser on a malformed pattern. The automata are made when a text first
  // needs them; a plain word needs none.
  explicit CompiledPattern(std::string_view pattern);
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;

  // Finds the leftmost match in text, the longest one starting there. Returns false when
  // there is none. Not const: the automata grow as texts are read.
  bool Find(std::string_view text, MatchSpan& span);

  // The pattern as it was written.
  const std::string& Source() const { return source_; }

  // The automaton that scans for any match; exposed for tests of its budget.
  const LazyDfa& SearchAutomaton() { return Search(); }

 private:
  static constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);

  // The ways to a match; each fills span unless it is null (only whether there is one).
  // FindWord: one word anywhere; FindWords: words tied to an end of the text.
  bool FindWord(std::string_view text, MatchSpan* span) const;
  bool FindWords(std::string_view text, MatchSpan* span) const;
  bool FindAtEnd(std::string_view text, MatchSpan* span);
  bool FindAnywhere(std::string_view text, MatchSpan* span);

  // The byte position where the first match to end ends, reading from the character
  // boundary `from` (no match begins before it), or kNoMatch. With kKeep, the classes of
  // the characters read since the scan last passed over idle ones are kept in
  // textClasses_, from index keptFrom_ - from on, for DecodeAfterMatch.
  template <bool kKeep>
  std::size_t FirstMatchEnd(std::string_view text, std::size_t from);
  // After FirstMatchEnd<true> found a match ending at firstEnd: completes textClasses_ and
  // textLength_ with the text from byte `from` on, decoding only what the scan did not keep.
  void DecodeAfterMatch(std::string_view text, std::size_t from, std::size_t firstEnd);
  // Decodes text from byte `from` to byte `to` into textClasses_ from index `at` on; returns
  // the index after the last.
  int DecodeClasses(std::string_view text, std::size_t from, std::size_t to, int at);
  // Over textClasses_, which begin at the text's start when atTextStart: the index where the
  // leftmost match starts (-1: none), and the end of the longest match from start.
  int LeftmostStart(bool atTextStart);
  int LongestEnd(int start, bool atTextStart);
  // The characters in the longest match that begins at the character boundary `from`, or
  // -1 when none begins there; reads the text directly.
  int LongestFrom(std::string_view text, std::size_t from);
  // With skipByRanges_: the first character boundary at or after pos (one) whose byte is
  // in stopBytes_, or the text's size.
  std::size_t NextStop(std::string_view text, std::size_t pos) const;

  // The automata, made on first use.
  const CharClasses& Classes() { return classes_ ? *classes_ : MakeClasses(); }
  LazyDfa& Search() { return search_ ? *search_ : MakeSearch(); }
  LazyDfa& Reverse() { return reverse_ ? *reverse_ : MakeReverse(); }
  LazyDfa& Anchored() { return anchored_ ? *anchored_ : MakeAnchored(); }
  const CharClasses& MakeClasses();
  LazyDfa& MakeSearch();
  LazyDfa& MakeReverse();
  LazyDfa& MakeAnchored();

  std::string source_;
  PatternTree tree_;
  PatternShape shape_;
  enum class Way : std::uint8_t { Word, Words, AtEnd, Anywhere } way_;
  WordFinder word_;              // shape_.Words[0], searched for when it is the only word
  std::vector<int> wordChars_;   // characters in each of shape_.Words
  WordFinder required_;   // shape_.Required
  int fixedLength_;       // characters in every match, or -1 when they differ

  std::unique_ptr<CharClasses> classes_;
  std::unique_ptr<Nfa> forward_;
  std::unique_ptr<Nfa> backward_;
  std::unique_ptr<LazyDfa> search_;    // forward, restarting anywhere: is there a match at all?
  std::unique_ptr<LazyDfa> reverse_;   // backward, restarting anywhere: where does the leftmost match start?
  std::unique_ptr<LazyDfa> anchored_;  // forward from that start: where does the longest match end?
  // By first byte: 1 a single-byte character, 2 a double-byte character (when a trail
  // byte follows), that leaves search_ idle; 0 anything else.
  std::array<std::uint8_t, 256> skipWidth_{};
  // When the only bytes that can stop that pass are a few ranges of ASCII (every other
  // character, double-byte or not, leaving search_ idle), the pass looks for them
  // 16 bytes at a time instead.
  bool skipByRanges_ = false;
  ByteRanges stopBytes_;
  // By byte: its class when it is a character of its own, -1 for a lead byte.
  std::array<std::int32_t, 256> byteClass_{};
  // Part of the text as character classes, for the backward and longest passes: the first
  // textLength_ entries (the vector only grows, so that decoding allocates nothing).
  std::vector<int> textClasses_;
  int textLength_ = 0;
  std::size_t keptFrom_ = 0;  // FirstMatchEnd<true>: the byte where the kept classes begin
  int keptEnd_ = 0;           // and the index in textClasses_ after the last one
};

}  // namespace orv::pattern
