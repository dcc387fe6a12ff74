// Deterministic automaton built lazily from a Thompson automaton: each state is a set of
// automaton states, made the first time a text leads there, and each transition is worked
// out once and then read from a table. Reading a text costs one table read per character
// once the states it needs exist, and at most one set construction (linear in the
// pattern) per character before that, so matching is linear in the text for every
// pattern. The table is bounded: when it outgrows its budget it is dropped and rebuilt
// from the state at hand, which keeps memory fixed even for patterns whose full automaton
// would be exponential.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/pattern/CharClasses.h"
#include "core/pattern/Nfa.h"

namespace orv::pattern {

class LazyDfa {
 public:
  // Searching automata restart the pattern at every character, so that a match may begin
  // anywhere; anchored ones only try it where the scan starts.
  enum class Mode { Anchored, Searching };

  LazyDfa(const Nfa& nfa, const CharClasses& classes, Mode mode, std::size_t budgetBytes);
  LazyDfa(const LazyDfa&) = delete;
  LazyDfa& operator=(const LazyDfa&) = delete;

  // The state before the first character; atTextStart says whether ^ holds there.
  int Start(bool atTextStart);

  // The state after reading one character of class cls. The id of `state` is no longer
  // valid afterwards (the table may have been rebuilt); use the returned one.
  int Next(int state, int cls) {
    const int t = next_[static_cast<std::size_t>(state) * classCount_ + cls];
    return t >= 0 ? t : Build(state, cls);
  }

  // A match ends here (with a character still to come).
  bool IsMatch(int state) const { return info_[state] & kMatch; }
  // A match ends here if the text ends here ($ holds).
  bool IsMatchAtEnd(int state) const { return info_[state] & kMatchAtEnd; }
  // No match can come from here whatever follows.
  bool IsDead(int state) const { return info_[state] & kDead; }

  // Number of table rebuilds so far; lets tests see the budget at work.
  int Rebuilds() const { return rebuilds_; }

 private:
  static constexpr std::uint8_t kMatch = 1, kMatchAtEnd = 2, kDead = 4;

  int Build(int state, int cls);
  void AddClosure(int from, bool atTextStart, bool atTextEnd, std::vector<int>& out);
  void NewGeneration();
  int Intern(std::vector<int>& set, bool atTextStart);
  void Reset();

  const Nfa& nfa_;
  const CharClasses& classes_;
  const Mode mode_;
  const int classCount_;
  std::size_t maxStates_;

  // Per state: its automaton states (Chars, Match and pending EndText ones, sorted) and the
  // flags above. Whether the state is the one at the start of the text is part of its key.
  std::vector<std::vector<int>> sets_;
  std::vector<std::uint8_t> info_;
  std::vector<int> next_;  // [state][class], -1 not yet known
  std::unordered_map<std::string, int> index_;
  int start_[2] = {-1, -1};
  int rebuilds_ = 0;

  // Scratch space for building sets without allocating each time.
  std::vector<std::uint32_t> mark_;
  std::uint32_t generation_ = 0;
  std::vector<int> stack_;
  std::vector<int> work_;
  std::string key_;
};

}  // namespace orv::pattern
