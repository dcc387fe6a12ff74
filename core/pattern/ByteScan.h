// Byte searches under the matchers' hot loops, 16 bytes at a time where the processor is
// known to have SSE2 (every x86_64), with a plain loop elsewhere (the i686 edition). Both
// forms give the same answers; the portable ones are callable on their own so that tests
// hold one against the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orv::pattern {

// A set of ASCII bytes given as up to kMaxRanges inclusive ranges.
struct ByteRanges {
  static constexpr int kMaxRanges = 3;
  int Count = 0;
  std::array<std::uint8_t, kMaxRanges> Low{}, High{};
  // Per range, the bytes the block search adds and compares with, 16 of each.
  alignas(16) std::uint8_t Shift[kMaxRanges][16]{}, Limit[kMaxRanges][16]{};

  bool Has(std::uint8_t b) const {
    for (int i = 0; i < Count; ++i)
      if (b >= Low[i] && b <= High[i]) return true;
    return false;
  }
  // Makes the ranges of the bytes marked in member (only 0x00-0x7F are looked at);
  // false when they need more than kMaxRanges.
  bool Assign(const std::array<bool, 128>& member);
};

// The first index in [from, size) whose byte is in ranges, or size.
std::size_t FindInRanges(const char* text, std::size_t from, std::size_t size, const ByteRanges& ranges);
std::size_t FindInRangesPortable(const char* text, std::size_t from, std::size_t size, const ByteRanges& ranges);

// Two bytes a given distance apart: Second lies Offset bytes after First. Callers make
// Second the rarer byte (the portable search looks for it first).
struct BytePair {
  BytePair() = default;
  BytePair(char first, std::size_t offset, char second);
  char First = 0, Second = 0;
  std::size_t Offset = 0;
  alignas(16) char FirstBlock[16]{}, SecondBlock[16]{};  // each byte 16 times
};

// The first index at in [from, size - pair.Offset) where the pair lies, or size.
std::size_t FindPair(const char* text, std::size_t from, std::size_t size, const BytePair& pair);
std::size_t FindPairPortable(const char* text, std::size_t from, std::size_t size, const BytePair& pair);

}  // namespace orv::pattern
