// The automata against the reference matcher on generated patterns and texts, with an
// alphabet that mixes ASCII, double-byte characters whose trail byte is "\" or "[", and
// half-width kana; and against patterns whose full automaton is too big to keep.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferenceMatcher.h"
#include "core/pattern/CompiledPattern.h"
#include "core/pattern/ERegExpParser.h"

namespace orv::pattern {
namespace {

std::string Generate(std::mt19937& rng, const std::vector<std::string>& tokens, int maxLen) {
  std::string s;
  const int len = std::uniform_int_distribution<int>(0, maxLen)(rng);
  for (int i = 0; i < len; ++i) s += tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(rng)];
  return s;
}

void ExpectSameAsReference(CompiledPattern& compiled, const PatternTree& tree, const std::string& pattern,
                           const std::string& text) {
  MatchSpan want, got;
  const bool wantFound = testing::ReferenceFind(tree, text, want);
  const bool gotFound = compiled.Find(text, got);
  ASSERT_EQ(gotFound, wantFound) << "/" << pattern << "/ in \"" << text << "\"";
  if (wantFound) {
    EXPECT_EQ(got.Start, want.Start) << "/" << pattern << "/ in \"" << text << "\"";
    EXPECT_EQ(got.Length, want.Length) << "/" << pattern << "/ in \"" << text << "\"";
  }
}

TEST(PatternOracleTest, GeneratedPatternsAgreeWithReference) {
  // "＜" is 0x81 0x83 and "ャ" 0x83 0x83: a text "＜ャ" holds the bytes of "ャ" out of step.
  const std::vector<std::string> textChars = {"a", "b", "\\", "ソ", "ア", "ｱ", "-", "あ", "＜", "ャ"};
  const std::vector<std::string> patternTokens = {
      "a", "b", "ソ", "ア", "ｱ", "\\\\", ".", "[ab]", "[^a]", "[ぁ-ん]", "[ソ]", "*", "+", "?",
      "|", "(", ")", "^", "$", "\\ア", "ャ", "ab", ".*"};
  std::mt19937 rng(20240611);
  int compiledCount = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string pattern = Generate(rng, patternTokens, 8);
    PatternTree tree;
    try {
      tree = ParsePattern(pattern);
    } catch (const ERegExpParser&) {
      continue;
    }
    ++compiledCount;
    CompiledPattern compiled(pattern);
    for (int t = 0; t < 12; ++t) ExpectSameAsReference(compiled, tree, pattern, Generate(rng, textChars, 10));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(compiledCount, 500);  // the generator must mostly produce valid patterns to mean anything
}

// Patterns whose first characters are a few ranges of ASCII are searched for 16 bytes at a
// time: the texts are longer than a block, and "ア" (0x83 0x41) and "ソ" (0x83 0x5C) carry
// ASCII stop bytes as trail bytes, "\x83" before a digit stands alone.
TEST(PatternOracleTest, BlockSearchedSetsAgreeWithReference) {
  const std::vector<std::string> textChars = {"a", "A", "B", "1", "9", " ", "ア", "ソ", "あ", "ｱ", "\x83", "[", "\\"};
  const std::vector<std::string> patterns = {"[0-9]",    "[0-9]+",  "[A-C]",    "\\([0-9]+\\)", "[A\\\\]",
                                             "[1A ][a9]", "[0-9]ア", "(1|B)+a?", "[ -/]"};
  std::mt19937 rng(2212);
  for (const std::string& pattern : patterns) {
    CompiledPattern compiled(pattern);
    const PatternTree tree = ParsePattern(pattern);
    for (int t = 0; t < 400; ++t) ExpectSameAsReference(compiled, tree, pattern, Generate(rng, textChars, 40));
    if (HasFatalFailure()) return;
  }
}

TEST(PatternOracleTest, AutomatonRebuiltPastBudgetStaysCorrect) {
  // "a" twelve characters before a "c", which only some texts have, at their end: reading
  // up to there, the searching automaton must remember which of the last twelve characters
  // were "a", 2^12 states, far beyond its budget, so its table is dropped and rebuilt.
  std::string pattern = "a";
  for (int i = 0; i < 11; ++i) pattern += "(a|b)";
  const std::string endTied = pattern + "$";  // read from the end, with the backward automaton
  pattern += "c";
  std::mt19937 rng(7);
  CompiledPattern compiled(pattern);
  const PatternTree tree = ParsePattern(pattern);
  for (int t = 0; t < 40; ++t)
    ExpectSameAsReference(compiled, tree, pattern, Generate(rng, {"a", "b"}, 400) + (t % 2 ? "c" : ""));
  EXPECT_GT(compiled.SearchAutomaton().Rebuilds(), 0);

  CompiledPattern compiledEndTied(endTied);
  const PatternTree endTiedTree = ParsePattern(endTied);
  for (int t = 0; t < 40; ++t)
    ExpectSameAsReference(compiledEndTied, endTiedTree, endTied, Generate(rng, {"a", "b"}, 400));
}

}  // namespace
}  // namespace orv::pattern
