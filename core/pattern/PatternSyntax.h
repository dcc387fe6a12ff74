// The parsed form of a caption pattern.
//
// Syntax (one character = one CP932 character, single- or double-byte):
//   c        the character itself
//   .        any one character
//   [...]    one character of the set; [^...] one character not in it; a-b is a range of
//            character codes; "]" first and "-" first or last stand for themselves
//   \c       escape: \t \n \r \f \v \a \b and octal \ooo give control characters, any other
//            character stands for itself (so \. \[ \\ are literal)
//   X* X+ X? zero or more, one or more, zero or one X; stacked ones merge (X+? is X*)
//   X|Y      either; (X) groups
//   ^ $      start and end of the text
// Case and width are compared as they stand: "a" is not "A", and "Ａ" is neither.
#pragma once

#include <string_view>
#include <vector>

#include "core/pattern/Cp932Char.h"

namespace orv::pattern {

struct CharRange {
  CharCode Lo;
  CharCode Hi;  // inclusive
};

struct CharSet {
  std::vector<CharRange> Ranges;
  bool Negated = false;

  bool Contains(CharCode c) const;
};

enum class NodeKind {
  Empty,      // matches the empty string (only a whole empty pattern)
  Chars,      // one character of Sets[SetIndex]
  BeginText,  // ^
  EndText,    // $
  Concat,     // Children in order
  Alternate,  // one of Children
  Star,       // Children[0] zero or more times
  Plus,       // one or more times
  Optional,   // zero or one time
};

struct PatternNode {
  NodeKind Kind = NodeKind::Empty;
  int SetIndex = -1;
  std::vector<PatternNode> Children;
};

struct PatternTree {
  PatternNode Root;
  std::vector<CharSet> Sets;
};

// Groups may nest this deep; deeper nesting is refused so that compiling cannot exhaust
// the stack on a hostile pattern.
constexpr int kMaxGroupDepth = 200;

// Parses a pattern; a malformed one raises ERegExpParser.
PatternTree ParsePattern(std::string_view pattern);

}  // namespace orv::pattern
