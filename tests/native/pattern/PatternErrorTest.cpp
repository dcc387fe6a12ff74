// Malformed patterns: the kind of error and its position in characters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/pattern/AWKStr.h"
#include "core/pattern/PatternSyntax.h"

namespace orv::pattern {
namespace {

// Pos is the 1-based character position the error points at, as the cases show: ")" alone is 1 and
// "ab)c" is 3.
struct ErrorCase {
  std::string Pattern;
  PatternErrorKind Kind;
  int Pos;
};

// Names a failing case by its pattern between slashes instead of by the struct's bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << "/" << c.Pattern << "/"; }

class PatternError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PatternError, RaisesWithCharacterPosition) {
  const ErrorCase& c = GetParam();
  TAWKStr matcher;
  try {
    matcher.SetRegExp(c.Pattern);
    FAIL() << "compiled";
  } catch (const ERegExpParser& e) {
    EXPECT_EQ(e.Kind(), c.Kind);
    EXPECT_EQ(e.ErrorPos(), c.Pos);
    // The message text must carry the position as well, not only ErrorPos().
    EXPECT_NE(std::string(e.what()).find(std::to_string(c.Pos)), std::string::npos) << e.what();
  }
}

using K = PatternErrorKind;
// TooDeep points at the "(" one beyond kMaxGroupDepth, so nesting of exactly the limit is allowed,
// as the next test checks.
INSTANTIATE_TEST_SUITE_P(All, PatternError, ::testing::Values(
    ErrorCase{")", K::UnmatchedClose, 1},
    ErrorCase{"ab)c", K::UnmatchedClose, 3},
    ErrorCase{"(ab", K::UnclosedGroup, 1},
    ErrorCase{"あ(い", K::UnclosedGroup, 2},       // counted in characters, not bytes
    ErrorCase{"((a)", K::UnclosedGroup, 1},
    ErrorCase{"()", K::EmptyGroup, 2},
    ErrorCase{"a|", K::EmptyAlternative, 2},
    ErrorCase{"|a", K::EmptyAlternative, 1},
    ErrorCase{"あい||う", K::EmptyAlternative, 3},
    ErrorCase{"(a|)", K::EmptyAlternative, 3},
    ErrorCase{"*a", K::NothingToRepeat, 1},
    ErrorCase{"メモ|+", K::NothingToRepeat, 4},
    ErrorCase{"(?)", K::NothingToRepeat, 2},
    ErrorCase{"[abc", K::UnclosedSet, 1},
    ErrorCase{"ア[", K::UnclosedSet, 2},
    ErrorCase{"[]", K::UnclosedSet, 1},            // "]" first is a member, so no end
    ErrorCase{"[a\\", K::UnclosedSet, 1},
    ErrorCase{"[z-a]", K::ReversedRange, 2},
    ErrorCase{"漢[ん-ぁ]", K::ReversedRange, 3},
    ErrorCase{"abc\\", K::TrailingBackslash, 4},
    ErrorCase{"表\\", K::TrailingBackslash, 2},   // 0x5C trail of 表 is no escape
    ErrorCase{std::string(kMaxGroupDepth + 1, '(') + "a" + std::string(kMaxGroupDepth + 1, ')'),
              K::TooDeep, kMaxGroupDepth + 1}));

TEST(PatternErrorTest, DeepestAllowedNestingCompilesAndMatches) {
  TAWKStr matcher;
  matcher.SetRegExp(std::string(kMaxGroupDepth, '(') + "a" + std::string(kMaxGroupDepth, ')'));
  int start, length;
  // The one-character match is found at 2 in "ba", so the deepest nesting still matches through
  // all its groups.
  EXPECT_EQ(matcher.Match("ba", start, length), 2);
}

// After a failed SetRegExp the previous pattern "a" is not kept: Match returns 0 with start and
// length 0 on a text "a" would fit.
TEST(PatternErrorTest, FailedPatternLeavesNothingToMatchWith) {
  TAWKStr matcher;
  matcher.SetRegExp("a");
  EXPECT_THROW(matcher.SetRegExp("a("), ERegExpParser);
  int start = -1, length = -1;
  EXPECT_EQ(matcher.Match("a", start, length), 0);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, 0);
  // RegExp() reports the failed text, not the last one that compiled.
  EXPECT_EQ(matcher.RegExp(), "a(");
}

}  // namespace
}  // namespace orv::pattern
