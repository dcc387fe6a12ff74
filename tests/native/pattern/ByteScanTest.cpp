// The block searches under the matchers against a byte-by-byte reading, on texts of every
// length around the 16-byte block, from every starting place; the portable forms (what the
// i686 edition runs) against the same reading.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "core/pattern/ByteScan.h"

namespace orv::pattern {
namespace {

std::size_t NaiveInRanges(const std::string& text, std::size_t from, const ByteRanges& ranges) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (ranges.Has(static_cast<std::uint8_t>(text[i]))) return i;
  return text.size();
}

std::size_t NaivePair(const std::string& text, std::size_t from, const BytePair& pair) {
  for (std::size_t i = from; i + pair.Offset < text.size(); ++i)
    if (text[i] == pair.First && text[i + pair.Offset] == pair.Second) return i;
  return text.size();
}

// Bytes that sit on both sides of every range edge used below, and high bytes, whose
// signed reading a block comparison could get wrong.
std::string RandomText(std::mt19937& rng, std::size_t length) {
  static const char kBytes[] = "/09:@ACDZ[az{\x7f\x80\x81\x83\x9f\xe0\xfc\xff";
  std::string text;
  for (std::size_t i = 0; i < length; ++i)
    text += kBytes[std::uniform_int_distribution<std::size_t>(0, sizeof kBytes - 2)(rng)];
  return text;
}

TEST(ByteScanTest, RangesFoundAsByteByByte) {
  std::array<bool, 128> digits{}, three{}, whole{};
  for (int b = '0'; b <= '9'; ++b) digits[b] = true;
  for (int b : {0x30, 0x41, 0x42, 0x43, 0x44, 0x7f}) three[b] = true;  // 0, A-D, DEL
  whole.fill(true);
  std::mt19937 rng(22);
  for (const auto* member : {&digits, &three, &whole}) {
    ByteRanges ranges;
    ASSERT_TRUE(ranges.Assign(*member));
    for (std::size_t length = 0; length <= 50; ++length) {
      for (int round = 0; round < 20; ++round) {
        const std::string text = RandomText(rng, length);
        for (std::size_t from = 0; from <= length; ++from) {
          const std::size_t want = NaiveInRanges(text, from, ranges);
          ASSERT_EQ(FindInRanges(text.data(), from, text.size(), ranges), want) << text << " from " << from;
          ASSERT_EQ(FindInRangesPortable(text.data(), from, text.size(), ranges), want) << text << " from " << from;
        }
      }
    }
  }
}

TEST(ByteScanTest, MoreThanThreeRangesRefused) {
  std::array<bool, 128> member{};
  for (int b : {'a', 'c', 'e', 'g'}) member[b] = true;
  ByteRanges ranges;
  EXPECT_FALSE(ranges.Assign(member));
}

TEST(ByteScanTest, PairsFoundAsByteByByte) {
  std::mt19937 rng(23);
  for (const BytePair& pair : {BytePair('A', 1, '0'), BytePair('\x83', 1, '\x81'), BytePair('z', 5, '\xff'),
                               BytePair('C', 17, 'C')}) {
    for (std::size_t length = 0; length <= 50; ++length) {
      for (int round = 0; round < 20; ++round) {
        const std::string text = RandomText(rng, length);
        for (std::size_t from = 0; from <= length; ++from) {
          const std::size_t want = NaivePair(text, from, pair);
          ASSERT_EQ(FindPair(text.data(), from, text.size(), pair), want) << text << " from " << from;
          ASSERT_EQ(FindPairPortable(text.data(), from, text.size(), pair), want) << text << " from " << from;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orv::pattern
