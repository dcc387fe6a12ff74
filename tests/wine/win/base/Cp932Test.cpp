#include "win/base/Cp932.h"

#include <gtest/gtest.h>

namespace orv::win {
namespace {

TEST(Cp932, RoundTripsTheProgramsOwnByteStrings) {
  // Narrow literals are CP932: half-width kana are single bytes, 0x5C trail bytes stay.
  const std::string group = "新しいｸﾞﾙｰﾌﾟ";
  const std::wstring wide = WideFromCp932(group);
  EXPECT_EQ(wide, L"新しいｸﾞﾙｰﾌﾟ");
  EXPECT_EQ(Cp932FromWide(wide), group);

  const std::string table = "表示";  // 0x95 0x5C: a trail byte that looks like a backslash
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(table[1]), 0x5C);
  EXPECT_EQ(WideFromCp932(table), L"表示");
}

TEST(Cp932, EmptyAndAsciiPassThrough) {
  EXPECT_EQ(WideFromCp932(""), L"");
  EXPECT_EQ(Cp932FromWide(L""), "");
  EXPECT_EQ(WideFromCp932("Orvandel V3"), L"Orvandel V3");
}

TEST(Cp932, DoesNotDependOnTheSystemCodePage) {
  // Whatever GetACP() says, the conversion is the one of code page 932.
  const std::wstring wide = L"ＭＳ Ｐゴシック";
  EXPECT_EQ(Cp932FromWide(wide), "ＭＳ Ｐゴシック");
}

}  // namespace
}  // namespace orv::win
