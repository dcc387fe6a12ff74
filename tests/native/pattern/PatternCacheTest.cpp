// The compiled-pattern cache behind TAWKStr: hits compile nothing, failures are kept,
// the least recently used pattern goes first.
#include <gtest/gtest.h>

#include "core/pattern/AWKStr.h"

namespace orv::pattern {
namespace {

TEST(PatternCacheTest, SwitchingBetweenKnownPatternsCompilesEachOnce) {
  TAWKStr matcher;
  int start, length;
  for (int round = 0; round < 3; ++round) {
    matcher.SetRegExp("^メモ帳");
    EXPECT_EQ(matcher.Match("メモ帳 - 無題", start, length), 1);
    matcher.SetRegExp("無題$");
    EXPECT_EQ(matcher.Match("メモ帳 - 無題", start, length), 7);
  }
  EXPECT_EQ(matcher.Cache().Compilations(), 2u);
}

TEST(PatternCacheTest, MalformedPatternIsKeptAndRaisesEveryTime) {
  TAWKStr matcher;
  for (int round = 0; round < 3; ++round) {
    try {
      matcher.SetRegExp("ウィンドウ(");
      FAIL() << "compiled";
    } catch (const ERegExpParser& e) {
      EXPECT_EQ(e.ErrorPos(), 6);
    }
  }
  EXPECT_EQ(matcher.Cache().Compilations(), 1u);
}

TEST(PatternCacheTest, EvictsLeastRecentlyUsedWhenFull) {
  TAWKStr matcher(2);
  matcher.SetRegExp("a");
  matcher.SetRegExp("b");
  matcher.SetRegExp("a");  // "b" is now the oldest
  matcher.SetRegExp("c");  // ... and goes
  EXPECT_EQ(matcher.Cache().Size(), 2u);
  EXPECT_EQ(matcher.Cache().Compilations(), 3u);
  matcher.SetRegExp("a");
  EXPECT_EQ(matcher.Cache().Compilations(), 3u);
  matcher.SetRegExp("b");
  EXPECT_EQ(matcher.Cache().Compilations(), 4u);
  int start, length;
  EXPECT_EQ(matcher.Match("xb", start, length), 2);  // the recompiled pattern works
}

}  // namespace
}  // namespace orv::pattern
