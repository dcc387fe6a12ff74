// A compiled caption pattern and its match operation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/pattern/CharClasses.h"
#include "core/pattern/LazyDfa.h"
#include "core/pattern/Nfa.h"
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

  // Raises ERegExpParser on a malformed pattern.
  explicit CompiledPattern(std::string_view pattern);
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;

  // Finds the leftmost match in text, the longest one starting there. Returns false when
  // there is none. Not const: the automata grow as texts are read.
  bool Find(std::string_view text, MatchSpan& span);

  // The pattern as it was written.
  const std::string& Source() const { return source_; }

  // The automaton that scans for any match; exposed for tests of its budget.
  const LazyDfa& SearchAutomaton() const { return search_; }

 private:
  static constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);
  // The byte position where the first match to end ends, or kNoMatch.
  std::size_t FirstMatchEnd(std::string_view text);
  int LeftmostStart();
  int LongestEnd(int start);

  std::string source_;
  PatternTree tree_;
  CharClasses classes_;
  Nfa forward_;
  Nfa backward_;
  LazyDfa search_;    // forward, restarting anywhere: is there a match at all?
  LazyDfa reverse_;   // backward, restarting anywhere: where does the leftmost match start?
  LazyDfa anchored_;  // forward from that start: where does the longest match end?
  int fixedLength_;  // characters in every match, or -1 when they differ
  // By first byte: 1 a single-byte character, 2 a double-byte character (when a trail
  // byte follows), that leaves search_ idle; 0 anything else.
  std::array<std::uint8_t, 256> skipWidth_{};
  std::vector<int> textClasses_;  // the text as character classes, for the second and third pass
};

}  // namespace orv::pattern
