// What the page edits accept, what they save, and the preview's arithmetic.
#include <gtest/gtest.h>

#include "core/cfgpages/PageValues.h"
#include "core/cfgpages/PosViewStyle.h"

namespace orv::cfgpages {
namespace {

// An optional sign and decimal digits must fill the whole text within int range: leading zeros
// pass, while a space, a stray letter or one past 2147483647 fails.
TEST(ParseWhole, OnlyWholeDecimalNumbers) {
  const struct { const char* text; std::optional<int> value; } cases[] = {
      {"20", 20},          {"-5", -5},   {"+7", 7},      {"007", 7},
      {"", std::nullopt},  {"-", std::nullopt},  {"abc", std::nullopt},
      {"1a", std::nullopt}, {" 5", std::nullopt}, {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWhole(c.text), c.value) << '"' << c.text << '"';
}

// An index below 0 or at or beyond the count falls back to 0; for example, 4 of 4 items gives 0.
TEST(ItemIndexOrFirst, OutOfRangeSelectsTheFirstItem) {
  EXPECT_EQ(ItemIndexOrFirst(3, 4), 3);
  EXPECT_EQ(ItemIndexOrFirst(4, 4), 0);
  EXPECT_EQ(ItemIndexOrFirst(255, 2), 0);
  EXPECT_EQ(ItemIndexOrFirst(-1, 8), 0);
  EXPECT_EQ(ItemIndexOrFirst(7, 8), 7);
}

TEST(GridEditValue, SavesTheLastValidValueWhateverTheTextSays) {
  // Each row: the stored value, then the texts typed one after another; what the edit
  // saves and shows once left.
  const struct { int stored; std::vector<const char*> typed; int saved; } cases[] = {
      {5, {"2", "20"}, 20},
      {5, {"1"}, 5},          // below the range
      {5, {"500"}, 5},        // above
      {5, {"abc"}, 5},
      {5, {"0"}, 5},          // the value a resident would divide by
      {5, {"-5"}, 5},
      {5, {"3", "30", "300"}, 300},
      {5, {"3", "30", "300", "30", "3", ""}, 3},  // typed back down, then cleared
      {0, {}, 2},             // a stored 0 is raised to the range
      {9000, {}, 300},
  };
  // By these cases the range is 2 to 300. Each typed text that parses within it becomes the value
  // and every other text leaves it as it was, so typing down to "3" and then clearing the edit
  // saves 3.
  for (const auto& c : cases) {
    GridEditValue edit(c.stored);
    for (const char* text : c.typed) edit.TextChanged(text);
    EXPECT_EQ(edit.Checked(), c.saved) << "stored " << c.stored;
    EXPECT_EQ(edit.TextOnExit(), std::to_string(c.saved));
  }
}

// By these cases font sizes run from 1 to 50 and smoothness from 1 to 255. Text that does not
// parse gives the spin's value, and a replacement comes only when the shown text differs from the
// value, as with "012".
TEST(ClampEditText, ReplacesTheTextAtOnce) {
  const struct { const char* text; int spin; SpinRange range; int value; const char* shown; } cases[] = {
      {"12", 9, kFontSizeRange, 12, nullptr},
      {"0", 9, kFontSizeRange, 1, "1"},
      {"60", 9, kFontSizeRange, 50, "50"},
      {"", 9, kFontSizeRange, 9, "9"},
      {"x", 14, kFontSizeRange, 14, "14"},
      {"012", 9, kFontSizeRange, 12, "12"},
      {"255", 30, kSmoothRange, 255, nullptr},
      {"256", 30, kSmoothRange, 255, "255"},
      {"-3", 30, kSmoothRange, 1, "1"},
  };
  for (const auto& c : cases) {
    ClampedEdit r = ClampEditText(c.text, c.spin, c.range);
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.replacement, c.shown ? std::optional<std::string>(c.shown) : std::nullopt)
        << c.text;
  }
}

// The preview uses the smaller of the smoothness and the pixel count.
TEST(Preview, StepsNeverExceedThePixels) {
  EXPECT_EQ(PreviewSteps(255, 200), 200);  // the saved smoothness stays 255
  EXPECT_EQ(PreviewSteps(30, 200), 30);
  EXPECT_EQ(PreviewSteps(200, 200), 200);
  EXPECT_EQ(PreviewSteps(30, 0), 0);
}

// By these cases the frame adds 10 to the width and height: 190 and 12 become 200 and 22, left
// (400-200)/2 = 100, top (121-22)/2 = 49; with 401 and 13, top is (120-23)/2 = 48.
TEST(Preview, FrameCentredTruncatingTowardZero) {
  FramePlacement f = CentrePreviewFrame(400, 121, 190, 12);
  EXPECT_EQ(std::make_tuple(f.left, f.top, f.width, f.height), std::make_tuple(100, 49, 200, 22));
  f = CentrePreviewFrame(400, 121, 401, 12);  // wider than the area
  EXPECT_EQ(f.left, -5);                      // (400 - 411) / 2 = -5.5 -> -5
  f = CentrePreviewFrame(401, 120, 190, 13);
  EXPECT_EQ(std::make_tuple(f.left, f.top), std::make_tuple(100, 48));
}

TEST(PosViewStyle, BevelsOfEachStyleAndOutOfRangeValues) {
  EXPECT_EQ(LookOfStyle(0).outer, Bevel::Raised);
  EXPECT_EQ(LookOfStyle(1).outer, Bevel::Lowered);
  EXPECT_EQ(LookOfStyle(2).inner, Bevel::Lowered);
  EXPECT_EQ(LookOfStyle(2).bevelWidth, 1);
  EXPECT_EQ(LookOfStyle(3).outer, Bevel::None);
  EXPECT_EQ(LookOfStyle(3).bevelWidth, 0);
  // A style outside 0 to 3 returns the very object of style 0, which the address comparison
  // checks.
  EXPECT_EQ(&LookOfStyle(4), &LookOfStyle(0));
  EXPECT_EQ(&LookOfStyle(-1), &LookOfStyle(0));
}

}  // namespace
}  // namespace orv::cfgpages
