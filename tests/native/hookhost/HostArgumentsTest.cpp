/*
 * Round-trips the two host arguments through their text form, two lowercase hex numbers split by a
 * space, and checks which strings the parser refuses.
 */
#include "core/hookhost/HostArguments.h"

#include <gtest/gtest.h>

namespace orv::hookhost {
namespace {

TEST(HostArguments, RoundTripAndRejects) {
  const HostArguments given{0x1234abcd, 0x1f4};
  const auto back = ParseHostArguments(HostArgumentText(given));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->residentWindow, 0x1234abcdu);
  EXPECT_EQ(back->residentProcess, 0x1f4u);
  EXPECT_EQ(HostArgumentText(given), L"1234abcd 1f4");

  const auto spaced = ParseHostArguments(L"  A0\t  FFFFFFFF00000004 ");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(spaced->residentWindow, 0xA0u);
  EXPECT_EQ(spaced->residentProcess, 0xFFFFFFFF00000004u);

  // The window field is refused past 32 bits (100000000) while the process field takes 64, and
  // zero in either field is refused.
  for (const wchar_t* bad : {L"", L"12", L"12 34 56", L"0 34", L"12 0", L"1x 34", L"100000000 4",
                             L"12 11112222333344445", L"-1 4"}) {
    EXPECT_FALSE(ParseHostArguments(bad)) << "accepted: [" << std::wstring(bad).size() << "]";
  }
}

}  // namespace
}  // namespace orv::hookhost
