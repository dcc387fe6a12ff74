// The byte search under plain words: it looks for the word's least common byte, which is
// seldom its first, so hits must still be reported at the word's start, the first one
// first, up to a word that ends the text. Narrow literals are CP932 bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/pattern/WordFinder.h"

namespace orv::pattern {
namespace {

struct FindCase {
  const char* Word;
  std::string Text;
  std::size_t From;
  std::size_t Want;  // byte position, npos: none
};

class WordFinderFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(WordFinderFind, FindsFirstHitAtOrAfterFrom) {
  const FindCase& c = GetParam();
  EXPECT_EQ(WordFinder(c.Word).Find(c.Text, c.From), c.Want) << c.Word << " in " << c.Text << " from " << c.From;
}

constexpr std::size_t kNone = std::string::npos;

INSTANTIATE_TEST_SUITE_P(All, WordFinderFind, ::testing::Values(
    FindCase{"Editor", "Untitled - Editor", 0, 11},  // the word ends the text
    FindCase{"Editor", "Untitled - Edito", 0, kNone},
    FindCase{"xab", "xaxab", 0, 2},                  // a partial hit first
    FindCase{"aa", "aaa", 1, 1},                     // overlapping hits, from the second
    FindCase{"aa", "aaa", 2, kNone},
    FindCase{"a", "ba", 0, 1},
    FindCase{"a", "ba", 2, kNone},
    FindCase{"", "ab", 1, 1},
    FindCase{"", "ab", 3, kNone},
    FindCase{"メモ帳", "メモメモ帳", 0, 4},           // the rare byte is the last
    FindCase{"メモ帳", "メモ帳", 1, kNone},
    FindCase{"ャ", "＜ャ", 0, 1}));                  // bytes out of step count: boundaries are the caller's

}  // namespace
}  // namespace orv::pattern
