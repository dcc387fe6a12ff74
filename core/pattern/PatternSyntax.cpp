/*
 * Parses a pattern by recursive descent over its decoded code page 932 characters. Alternation
 * calls concatenation, concatenation calls repetition, and repetition calls atom; groups recurse
 * back into alternation. Every character set goes into the tree's Sets list, and leaves refer to
 * it by index. Errors throw ERegExpParser with a 1-based character position.
 */
#include "core/pattern/PatternSyntax.h"

#include <utility>

#include "core/pattern/ERegExpParser.h"

namespace orv::pattern {

bool CharSet::Contains(CharCode c) const {
  bool inRanges = false;
  for (const CharRange& r : Ranges) {
    if (c >= r.Lo && c <= r.Hi) {
      inRanges = true;
      break;
    }
  }
  // Comparing with Negated flips the answer for negated sets, so the empty negated set built for
  // "." holds every code.
  return inRanges != Negated;
}

namespace {

// Recursive descent over the decoded characters. Positions in errors are indexes into
// chars_ plus one, so they count characters, not bytes.
class Parser {
 public:
  explicit Parser(std::string_view pattern) {
    for (std::size_t pos = 0; pos < pattern.size();) chars_.push_back(NextChar(pattern, pos));
  }

  PatternTree Parse() {
    tree_.Root = ParseAlternation();
    if (!AtEnd()) Fail(PatternErrorKind::UnmatchedClose, i_);  // only ")" stops a branch here
    return std::move(tree_);
  }

 private:
  bool AtEnd() const { return i_ >= chars_.size(); }
  // Metacharacters are ASCII; a double-byte character's code is never equal to one.
  bool Peek(char c) const { return !AtEnd() && chars_[i_] == static_cast<unsigned char>(c); }
  [[noreturn]] void Fail(PatternErrorKind kind, std::size_t index) const {
    throw ERegExpParser(kind, static_cast<int>(index) + 1);
  }

  PatternNode ParseAlternation() {
    PatternNode first = ParseConcat();
    if (!Peek('|')) return first;
    PatternNode alt{NodeKind::Alternate, -1, {}};
    alt.Children.push_back(std::move(first));
    while (Peek('|')) {
      const std::size_t bar = i_++;
      // An empty side fails at the bar itself: "|a", "a|" and the second bar of "a||b".
      if (alt.Children.back().Kind == NodeKind::Empty) Fail(PatternErrorKind::EmptyAlternative, bar);
      alt.Children.push_back(ParseConcat());
      if (alt.Children.back().Kind == NodeKind::Empty) Fail(PatternErrorKind::EmptyAlternative, bar);
    }
    return alt;
  }

  PatternNode ParseConcat() {
    PatternNode cat{NodeKind::Concat, -1, {}};
    while (!AtEnd() && !Peek('|') && !Peek(')')) cat.Children.push_back(ParseRepeat());
    // An empty sequence becomes an Empty node, which groups and alternatives reject but a whole
    // empty pattern keeps as its root. A single atom is returned unwrapped.
    if (cat.Children.empty()) return PatternNode{};
    if (cat.Children.size() == 1) return std::move(cat.Children.front());
    return cat;
  }

  static bool IsQuantifier(NodeKind k) {
    return k == NodeKind::Star || k == NodeKind::Plus || k == NodeKind::Optional;
  }

  PatternNode ParseRepeat() {
    PatternNode atom = ParseAtom();
    for (;;) {
      NodeKind q;
      if (Peek('*')) q = NodeKind::Star;
      else if (Peek('+')) q = NodeKind::Plus;
      else if (Peek('?')) q = NodeKind::Optional;
      else return atom;
      ++i_;
      if (IsQuantifier(atom.Kind)) {
        // X** X+? X?+ ... all mean X* except X++ (X+) and X?? (X?); merging keeps the tree
        // flat however many quantifiers are stacked.
        if (atom.Kind != q) atom.Kind = NodeKind::Star;
      } else {
        PatternNode rep{q, -1, {}};
        rep.Children.push_back(std::move(atom));
        atom = std::move(rep);
      }
    }
  }

  PatternNode ParseAtom() {
    const std::size_t at = i_;
    if (Peek('(')) {
      ++i_;
      // Depth is checked before descending, so recursion stays bounded, and the error points at
      // the "(" that went too deep.
      if (++depth_ > kMaxGroupDepth) Fail(PatternErrorKind::TooDeep, at);
      PatternNode inner = ParseAlternation();
      if (!Peek(')')) Fail(PatternErrorKind::UnclosedGroup, at);
      // Here i_ is at the ")", so "a()" reports position 3.
      if (inner.Kind == NodeKind::Empty) Fail(PatternErrorKind::EmptyGroup, i_);
      ++i_;
      --depth_;
      // A group leaves no node of its own; its inner tree is returned directly.
      return inner;
    }
    // Reached only at the start of the pattern, after "(" or after "|", since ParseRepeat consumes
    // every quantifier that follows an atom.
    if (Peek('*') || Peek('+') || Peek('?')) Fail(PatternErrorKind::NothingToRepeat, at);
    if (Peek('[')) return ParseSet();
    if (Peek('.')) {
      ++i_;
      return CharsNode(CharSet{{}, true});
    }
    // "^" and "$" are assertions wherever they appear, not only at the ends.
    if (Peek('^')) {
      ++i_;
      return PatternNode{NodeKind::BeginText, -1, {}};
    }
    if (Peek('$')) {
      ++i_;
      return PatternNode{NodeKind::EndText, -1, {}};
    }
    CharCode c;
    if (Peek('\\')) {
      if (i_ + 1 >= chars_.size()) Fail(PatternErrorKind::TrailingBackslash, at);
      ++i_;
      c = ReadEscape();
    } else {
      // Any other character, double-byte ones included, stands for itself.
      c = chars_[i_++];
    }
    return CharsNode(CharSet{{CharRange{c, c}}, false});
  }

  // At the character after a backslash; consumes the escape.
  CharCode ReadEscape() {
    const CharCode c = chars_[i_++];
    switch (c) {
      case 't': return '\t';
      case 'n': return '\n';
      case 'r': return '\r';
      case 'f': return '\f';
      case 'v': return '\v';
      case 'a': return '\a';
      case 'b': return '\b';
      default: break;
    }
    // Any other escaped character stands for itself, so "\(" and "\." give the metacharacter
    // literally.
    if (c < '0' || c > '7') return c;
    CharCode value = c - '0';
    // At most three octal digits in all: "\101" gives 65, and "\1019" reads 101 and leaves 9 as
    // the next character.
    for (int digits = 1; digits < 3 && !AtEnd() && chars_[i_] >= '0' && chars_[i_] <= '7'; ++digits)
      value = static_cast<CharCode>(value * 8 + (chars_[i_++] - '0'));
    return value;  // codes above 0377 match no character
  }

  PatternNode ParseSet() {
    const std::size_t open = i_++;
    CharSet set;
    // Only right after "[" does "^" negate; anywhere else in a set it is a member.
    if (Peek('^')) {
      ++i_;
      set.Negated = true;
    }
    for (bool first = true;; first = false) {
      if (AtEnd()) Fail(PatternErrorKind::UnclosedSet, open);
      // A "]" in first place, after any "^", is a member, so "[]a]" holds "]" and "a".
      if (!first && Peek(']')) {
        ++i_;
        break;
      }
      const std::size_t loAt = i_;
      const CharCode lo = ReadSetChar(open);
      // A "-" forms a range only when something other than "]" follows, so "[a-]" holds "a" and
      // "-".
      if (Peek('-') && i_ + 1 < chars_.size() && chars_[i_ + 1] != ']') {
        ++i_;
        const CharCode hi = ReadSetChar(open);
        // Codes are compared, so "[z-a]" fails at position 2, and every double-byte character
        // ranks above every single byte.
        if (hi < lo) Fail(PatternErrorKind::ReversedRange, loAt);
        set.Ranges.push_back(CharRange{lo, hi});
      } else {
        set.Ranges.push_back(CharRange{lo, lo});
      }
    }
    return CharsNode(std::move(set));
  }

  CharCode ReadSetChar(std::size_t open) {
    // Only the backslash is special inside a set; ".", "(" and "*" are plain members.
    if (!Peek('\\')) return chars_[i_++];
    ++i_;
    // A backslash at the very end leaves the set unclosed, so the error is UnclosedSet at the "[".
    if (AtEnd()) Fail(PatternErrorKind::UnclosedSet, open);
    return ReadEscape();
  }

  PatternNode CharsNode(CharSet set) {
    tree_.Sets.push_back(std::move(set));
    // Every call adds a new set, even when an equal one already exists.
    return PatternNode{NodeKind::Chars, static_cast<int>(tree_.Sets.size()) - 1, {}};
  }

  std::vector<CharCode> chars_;
  std::size_t i_ = 0;
  int depth_ = 0;
  PatternTree tree_;
};

}  // namespace

PatternTree ParsePattern(std::string_view pattern) { return Parser(pattern).Parse(); }

}  // namespace orv::pattern
