// Thompson automaton of a parsed pattern: the states are the pattern's characters and
// assertions joined by empty moves, so its size is linear in the pattern's length and
// simulating it never backtracks.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pattern/PatternSyntax.h"

namespace orv::pattern {

struct NfaState {
  enum class Kind : std::uint8_t {
    Chars,      // consumes one character of set Set, then goes to Out
    Split,      // empty moves to Out and Out1
    BeginText,  // empty move to Out, only at the start of the text
    EndText,    // empty move to Out, only at the end of the text
    Match,
  };
  Kind kind = Kind::Match;
  int Set = -1;
  int Out = -1;
  int Out1 = -1;
};

struct Nfa {
  std::vector<NfaState> States;
  int Start = -1;
};

// Backward builds the automaton of the reversed pattern, read from the end of the text to
// its start: concatenations run the other way and ^ and $ swap their roles.
enum class Direction { Forward, Backward };

Nfa BuildNfa(const PatternTree& tree, Direction direction);

}  // namespace orv::pattern
