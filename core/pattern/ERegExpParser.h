// The error raised when a caption pattern does not compile.
#pragma once

#include <stdexcept>
#include <string>

namespace orv::pattern {

enum class PatternErrorKind {
  UnmatchedClose,    // ")" without its "("
  UnclosedGroup,     // "(" without its ")"
  EmptyGroup,        // "()"
  EmptyAlternative,  // "|" with nothing on one side
  NothingToRepeat,   // "*", "+" or "?" at the start of a pattern, group or alternative
  UnclosedSet,       // "[" without its "]"
  ReversedRange,     // "[z-a]"
  TrailingBackslash, // "\" as the last character
  TooDeep,           // groups nested beyond what the engine accepts
};

// ErrorPos is the 1-based position, in characters, of the character at fault (a
// double-byte character counts as one): the "(" or "[" left open, the ")" without its
// "(", the "|" with an empty side, the lone "\" at the end. The configurator shows it to the user as "%d文字目にエラーがあります。".
class ERegExpParser : public std::runtime_error {
 public:
  ERegExpParser(PatternErrorKind kind, int errorPos);

  PatternErrorKind Kind() const { return kind_; }
  int ErrorPos() const { return errorPos_; }

 private:
  PatternErrorKind kind_;
  int errorPos_;
};

}  // namespace orv::pattern
