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

  // States are handed out as handles: the byte offset of the state's row in the table (rows
  // are padded to 16 bytes), plus its flags in the low four bits. Reading one character is
  // then one mask and one table read, with no second read for the flags; the scan loops are
  // bound by that chain of reads.

  // The state before the first character; atTextStart says whether ^ holds there.
  int Start(bool atTextStart) {
    const int handle = start_[atTextStart ? 1 : 0];
    return handle >= 0 ? handle : BuildStart(atTextStart);
  }

  // The state after reading one character of class cls. Handles from before this call are
  // no longer valid afterwards (the table may have been rebuilt); use the returned one.
  int Next(int state, int cls) {
    // The column's address does not depend on the state: only the mask and the read are
    // on the chain from one character to the next.
    const auto* column = reinterpret_cast<const char*>(next_.data() + cls);
    const int t = *reinterpret_cast<const int*>(column + (static_cast<unsigned>(state) & kRowMask));
    return t >= 0 ? t : Build(state, cls);
  }

  // A match ends here (with a character still to come).
  static bool IsMatch(int state) { return state & kMatch; }
  // A match ends here if the text ends here ($ holds).
  static bool IsMatchAtEnd(int state) { return state & kMatchAtEnd; }
  // No match can come from here whatever follows.
  static bool IsDead(int state) { return state & kDead; }

  // Searching: the state has no match under way, the state where a scan spends most of
  // its time. KeepsIdle(cls) says that a character of that class leaves it there, so a
  // scan can pass over such characters without walking the table.
  static bool IsIdle(int state) { return state & kIdle; }
  // None of the above: a scan only steps on from such a state, so its loops test this one
  // thing per character and look at the rest only when it fails.
  static bool IsPlain(int state) { return (state & (kMatch | kDead | kIdle)) == 0; }
  // Neither dead nor idle: a scan that notes every match on the way steps on from it.
  static bool IsUnderWay(int state) { return (state & (kDead | kIdle)) == 0; }
  bool KeepsIdle(int cls) const { return keepsIdle_[cls] != 0; }

  // Number of table rebuilds so far; lets tests see the budget at work.
  int Rebuilds() const { return rebuilds_; }

 private:
  static constexpr int kMatch = 1, kMatchAtEnd = 2, kDead = 4, kIdle = 8;
  static constexpr unsigned kRowMask = ~15u;
  static constexpr int kRowAlign = 16 / sizeof(int);  // entries a row is padded to a multiple of

  int BuildStart(bool atTextStart);
  int Build(int state, int cls);
  void AddClosure(int from, bool atTextStart, bool atTextEnd, std::vector<int>& out);
  void NewGeneration();
  int Intern(std::vector<int>& set, bool atTextStart);
  void Reset();
  void FindIdleLoops();

  const Nfa& nfa_;
  const CharClasses& classes_;
  const Mode mode_;
  const int classCount_;
  const int rowLength_;  // classCount_ padded to kRowAlign
  std::size_t maxStates_;

  // Per state: its automaton states (Chars, Match and pending EndText ones, sorted).
  // Whether the state is the one at the start of the text is part of its key.
  std::vector<std::vector<int>> sets_;
  std::vector<int> next_;  // [state][class] (rows of rowLength_): handle, or -1 not yet known
  std::unordered_map<std::string, int> index_;  // key -> handle
  int start_[2] = {-1, -1};
  std::vector<int> idleSet_;             // searching: the restart set alone
  std::vector<std::uint8_t> keepsIdle_;  // [class]; a property of the pattern, kept on rebuilds
  int rebuilds_ = 0;

  // Scratch space for building sets without allocating each time.
  std::vector<std::uint32_t> mark_;
  std::uint32_t generation_ = 0;
  std::vector<int> stack_;
  std::vector<int> work_;
  std::string key_;
};

}  // namespace orv::pattern
