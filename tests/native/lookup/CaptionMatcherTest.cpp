// The configurator's check before it stores a caption as a pattern.
#include <gtest/gtest.h>

#include "core/lookup/CaptionMatcher.h"

namespace orv::lookup {
namespace {

TEST(CaptionMatcherTest, CheckCaptionPatternGivesErrorPositionOrNothing) {
  EXPECT_FALSE(CheckCaptionPattern("^無題 - メモ帳$").has_value());
  EXPECT_FALSE(CheckCaptionPattern("").has_value());
  const auto error = CheckCaptionPattern("無題 - メモ帳)");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->ErrorPos(), 9);  // characters, not bytes
  EXPECT_EQ(error->Kind(), pattern::PatternErrorKind::UnmatchedClose);
}

TEST(CaptionMatcherTest, SharedMatcherIsOneObject) {
  EXPECT_EQ(&SharedCaptionMatcher(), &SharedCaptionMatcher());
  EXPECT_TRUE(SharedCaptionMatcher().Fits("モ.", "メモ帳"));
  EXPECT_FALSE(SharedCaptionMatcher().Fits("^モ", "メモ帳"));
}

}  // namespace
}  // namespace orv::lookup
