// A compiled caption pattern and its match operation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pattern/CharClasses.h"
#include "core/pattern/LazyDfa.h"
#include "core/pattern/Nfa.h"
#include "core/pattern/PatternShape.h"
#include "core/pattern/PatternSyntax.h"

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

  // The three ways to a match; each fills span unless it is null (only whether there is one).
  bool FindLiteral(std::string_view text, MatchSpan* span) const;
  bool FindAtEnd(std::string_view text, MatchSpan* span);
  bool FindAnywhere(std::string_view text, MatchSpan* span);

  // The byte position where the first match to end ends, reading from the character
  // boundary `from` (no match begins before it), or kNoMatch.
  std::size_t FirstMatchEnd(std::string_view text, std::size_t from);
  // Decodes text from byte `from` on into textClasses_.
  void DecodeClasses(std::string_view text, std::size_t from);
  // Over textClasses_, which begin at the text's start when atTextStart: the index where the
  // leftmost match starts (-1: none), and the end of the longest match from start.
  int LeftmostStart(bool atTextStart);
  int LongestEnd(int start, bool atTextStart);

  const CharClasses& Classes();
  LazyDfa& Search();
  LazyDfa& Reverse();
  LazyDfa& Anchored();

  std::string source_;
  PatternTree tree_;
  PatternShape shape_;
  int literalChars_ = 0;  // characters in shape_.Literal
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
  std::vector<int> textClasses_;  // part of the text as character classes, for the backward and longest passes
};

}  // namespace orv::pattern
