// Matching by example: ASCII and CP932 captions, anchors, alternation, sets and escapes.
// Narrow literals are CP932 bytes (the build compiles them with -fexec-charset=CP932).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/pattern/AWKStr.h"

namespace orv::pattern {
namespace {

struct MatchCase {
  const char* Pattern;
  std::string Text;
  int Start;  // 1-based character position, 0: no match
  int Length;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << "/" << c.Pattern << "/ in \"" << c.Text << "\"";
}

class PatternMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PatternMatch, FindsLeftmostLongestMatchCountedInCharacters) {
  const MatchCase& c = GetParam();
  TAWKStr matcher;
  matcher.SetRegExp(c.Pattern);
  int start = -1, length = -1;
  EXPECT_EQ(matcher.Match(c.Text, start, length), c.Start);
  EXPECT_EQ(start, c.Start);
  EXPECT_EQ(length, c.Length);
}

INSTANTIATE_TEST_SUITE_P(Ascii, PatternMatch, ::testing::Values(
    MatchCase{"Editor", "Untitled - Editor", 12, 6},
    MatchCase{"^Untitled", "Untitled - Editor", 1, 8},
    MatchCase{"^Untitled", "Editor - Untitled", 0, 0},
    MatchCase{"Editor$", "Editor - Untitled", 0, 0},
    MatchCase{"Untitled$", "Editor - Untitled", 10, 8},
    MatchCase{"editor", "Untitled - Editor", 0, 0},  // case counts
    MatchCase{"a|b", "xxb", 3, 1},
    MatchCase{"(ab)+", "xababab", 2, 6},
    MatchCase{"colou?r", "color", 1, 5},
    MatchCase{"(a|ab)(c|bcd)", "abcd", 1, 4},  // the longest at the leftmost start
    MatchCase{"x*$", "abxx", 3, 2},            // the empty match at 1 fails $
    MatchCase{"a*", "bbb", 1, 0},              // the empty match before the text
    MatchCase{"", "abc", 1, 0},
    MatchCase{"^$", "", 1, 0},
    MatchCase{"^$", "a", 0, 0},
    MatchCase{"$^", "", 1, 0},
    MatchCase{"a^b", "ab", 0, 0},
    MatchCase{".", "", 0, 0},
    MatchCase{"\\.", "a.b", 2, 1},
    MatchCase{"[]a]+", "x]a]", 2, 3},  // "]" first is a member
    MatchCase{"[a-]", "b-", 2, 1},     // "-" last is a member
    MatchCase{"[^a-z]", "abc1", 4, 1},
    MatchCase{"[\\]]", "a]", 2, 1},
    MatchCase{"\\t", "a\tb", 2, 1},
    MatchCase{"\\101", "xA", 2, 1},  // octal
    MatchCase{"a**", "baa", 1, 0},   // stacked quantifiers
    MatchCase{"(a+)+b", "aaab", 1, 4},
    MatchCase{"(^a|b)+", "aab", 1, 1}));

INSTANTIATE_TEST_SUITE_P(DoubleByte, PatternMatch, ::testing::Values(
    MatchCase{"あ.う", "あいう", 1, 3},                    // "." takes a whole character
    MatchCase{"^..$", "あい", 1, 2},
    MatchCase{"[ぁ-ん]+", "メモ帳 - あいう", 7, 3},        // range of double-byte codes
    MatchCase{"[^ぁ-ん]+", "あいアイ", 3, 2},
    MatchCase{"帳+", "メモ帳帳帳", 3, 3},                  // "+" repeats the whole character
    MatchCase{"(メモ|ノート)帳", "ノート帳", 1, 4},
    MatchCase{"ソ", "ソフト", 1, 1},                        // trail byte 0x5C in the pattern
    MatchCase{"\\\\", "ソフト", 0, 0},                     // ... and in the text: not a "\"
    MatchCase{"\\\\", "C:\\ソ", 3, 1},
    MatchCase{"[ソ]", "\\", 0, 0},
    MatchCase{"[表]", "一覧表", 3, 1},
    MatchCase{"表示", "表示設定", 1, 2},
    MatchCase{"\\表", "表", 1, 1},                         // escaping a double-byte character
    MatchCase{"ａ", "a", 0, 0},                            // width counts
    MatchCase{"a", "ａ", 0, 0},
    MatchCase{"[A-Z]", "Ａ", 0, 0},
    MatchCase{"ｱ+", "ｱｱｱ", 1, 3},                          // half-width kana are single bytes
    MatchCase{"\x82$", "a\x82", 2, 1},                     // lone lead byte at the end
    MatchCase{". ", "\x82 ", 1, 2},                        // lead byte with no trail after it
    MatchCase{"@", "\x82@", 0, 0}));                       // 0x40 is the trail of a character

// Plain words, patterns tied to the end of the text and words that every match needs are
// found by byte searches and by reading part of the text; "＜" is 0x81 0x83 and "ャ" 0x83
// 0x83, so "＜ャ" holds the bytes of "ャ" out of step at its second byte.
INSTANTIATE_TEST_SUITE_P(Shortcuts, PatternMatch, ::testing::Values(
    MatchCase{"ャ", "＜ャ", 2, 1},                 // the out-of-step hit comes first
    MatchCase{"ャ", "＜\x83", 0, 0},               // ... and is the only one
    MatchCase{"ャ$", "＜ャ", 2, 1},
    MatchCase{"ャ$", "＜\x83", 0, 0},
    MatchCase{"^＜ャ$", "＜ャ", 1, 2},
    MatchCase{"^ャ", "＜ャ", 0, 0},
    MatchCase{"(ャ|abc)$", "＜ャ", 2, 1},          // the end a match can reach begins inside "＜"
    MatchCase{"(ャ|abc)$", "xabc", 2, 3},
    MatchCase{"ャ[a-z]+", "＜ャab", 2, 3},          // the word that begins every match
    MatchCase{"^.*ャ$", "＜ャ", 1, 2},
    MatchCase{"^.*ャ$", "＜\x83", 0, 0},
    MatchCase{".*$", "あい", 1, 2},
    MatchCase{"^.*(a|bc)$", "xxbc", 1, 4},
    MatchCase{"^.*a+$", "baa", 1, 3},
    MatchCase{"(Editor|Mail)$", "Mail - Editor", 8, 6},
    MatchCase{"(Editor|Mail)$", "Editor - Mail", 10, 4},
    MatchCase{"(a|aa)*b", "caab", 2, 3},
    MatchCase{"(a|aa)*b", "aaa", 0, 0},             // the "b" every match needs is missing
    MatchCase{"\\([0-9]+\\)", "Inbox (x) (12)", 11, 4},
    MatchCase{"表示", "一覧表示", 3, 2}));

// Where matches differ in length, the forward scan keeps the classes it reads for the
// backward pass that places the start; what it passed over idle, and the text after the
// first match end, are decoded afterwards. "表" is 0x95 0x5C and "ソ" 0x83 0x5C.
INSTANTIATE_TEST_SUITE_P(KeptClasses, PatternMatch, ::testing::Values(
    MatchCase{"(a|aa)*b", "あいxaab", 4, 3},        // passed over idle before the match
    MatchCase{"(a|aa)*b", "aaxyzaab", 6, 3},        // a kept run given up, kept again later
    MatchCase{"(a|aa)*b", "xaabyyあ", 2, 3},        // text after the first match end
    MatchCase{"(a|aa)*b", "aaaaaaab", 1, 8},
    MatchCase{"(ソ|ソソ)*b", "表ソソb", 2, 3},       // double-byte characters kept whole
    MatchCase{"\\\\*b", "ソb", 2, 1},           // the trail byte of "ソ" is no "\\"
    MatchCase{"(a|bc)+d?", "ソbcad", 2, 4},
    MatchCase{"(a|aa)?b$", "xyあaab", 4, 3},       // tied to the end: only its last bytes
    MatchCase{"(あ|ああ)?b$", "ああb", 1, 3}));

}  // namespace
}  // namespace orv::pattern
