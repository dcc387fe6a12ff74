/*
 * Finds the first byte of a text that lies in a few ASCII ranges, or the first place where two
 * given bytes stand a fixed distance apart. Both searches return size when nothing is found.
 * ByteRanges and BytePair prepare 16-byte blocks for SSE2 comparisons. Without SSE2, the public
 * finders use the portable byte loops.
 */
#include "core/pattern/ByteScan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv::pattern {

// Makes one range per run of consecutive members, lowest first. Returns false as soon as a further
// run would exceed kMaxRanges. E.g. members 'a'..'z' give Low 97 and High 122.
bool ByteRanges::Assign(const std::array<bool, 128>& member) {
  Count = 0;
  for (int b = 0; b < 128;) {
    if (!member[b]) {
      ++b;
      continue;
    }
    if (Count == kMaxRanges) return false;
    Low[Count] = static_cast<std::uint8_t>(b);
    while (b < 128 && member[b]) ++b;
    High[Count] = static_cast<std::uint8_t>(b - 1);
    for (int i = 0; i < 16; ++i) {
      // For 'a'..'z', Shift is 31 and Limit is 25 − 127 = −102 as a signed byte. 'z' (122) shifts
      // to 153, read as −103, which is below the limit. '{' (123) gives −102, which is not.
      Shift[Count][i] = static_cast<std::uint8_t>(0x80 - Low[Count]);
      Limit[Count][i] = static_cast<std::uint8_t>(High[Count] - Low[Count] - 127);
    }
    ++Count;
  }
  return true;
}

// Sixteen copies of each byte let one SSE2 comparison test a whole block.
BytePair::BytePair(char first, std::size_t offset, char second) : First(first), Second(second), Offset(offset) {
  for (int i = 0; i < 16; ++i) {
    FirstBlock[i] = first;
    SecondBlock[i] = second;
  }
}

std::size_t FindInRangesPortable(const char* text, std::size_t from, std::size_t size, const ByteRanges& ranges) {
  for (std::size_t i = from; i < size; ++i)
    if (ranges.Has(static_cast<std::uint8_t>(text[i]))) return i;
  return size;
}

std::size_t FindPairPortable(const char* text, std::size_t from, std::size_t size, const BytePair& pair) {
  const std::size_t offset = pair.Offset;
  // memchr for the second byte, the rarer one by the callers' choice.
  for (std::size_t pos = from + offset; pos < size; ++pos) {
    const void* hit = std::memchr(text + pos, pair.Second, size - pos);
    if (!hit) break;
    pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
    if (text[pos - offset] == pair.First) return pos - offset;
  }
  return size;
}

#if defined(__SSE2__)

namespace {

// A byte x lies in [low, high] exactly when x - low, read as unsigned, is at most
// high - low; SSE2 compares only signed bytes, so both sides are moved down by 0x80.
template <int kCount>
inline int RangeMask(__m128i block, const __m128i* shift, const __m128i* limit) {
  __m128i hit = _mm_cmplt_epi8(_mm_add_epi8(block, shift[0]), limit[0]);
  for (int i = 1; i < kCount; ++i) hit = _mm_or_si128(hit, _mm_cmplt_epi8(_mm_add_epi8(block, shift[i]), limit[i]));
  return _mm_movemask_epi8(hit);
}

template <int kCount>
std::size_t FindIn(const char* text, std::size_t from, std::size_t size, const ByteRanges& ranges) {
  // size − from cannot wrap, since FindInRanges has already returned when from >= size.
  if (size - from < 16) {
    // Too short for a block: byte by byte, each range one subtraction and one comparison.
    for (std::size_t i = from; i < size; ++i) {
      const auto b = static_cast<std::uint8_t>(text[i]);
      for (int r = 0; r < kCount; ++r)
        if (static_cast<std::uint8_t>(b - ranges.Low[r]) <= static_cast<std::uint8_t>(ranges.High[r] - ranges.Low[r]))
          return i;
    }
    return size;
  }
  __m128i shift[kCount], limit[kCount];
  for (int i = 0; i < kCount; ++i) {
    shift[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(ranges.Shift[i]));
    limit[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(ranges.Limit[i]));
  }
  std::size_t at = from;
  for (; at + 16 <= size; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    if (const int mask = RangeMask<kCount>(block, shift, limit)) return at + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  if (at == size) return size;
  // The last 16 bytes, of which those before `at` were read already and held no hit.
  const std::size_t last = size - 16;
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + last));
  const unsigned mask = static_cast<unsigned>(RangeMask<kCount>(block, shift, limit)) >> (at - last);
  return mask ? at + static_cast<std::size_t>(__builtin_ctz(mask)) : size;
}

inline int PairMask(const char* at, std::size_t offset, __m128i first, __m128i second) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset));
  return _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, first), _mm_cmpeq_epi8(y, second)));
}

inline std::size_t LowestBit(unsigned mask) { return static_cast<std::size_t>(__builtin_ctz(mask)); }

}  // namespace

std::size_t FindInRanges(const char* text, std::size_t from, std::size_t size, const ByteRanges& ranges) {
  if (from >= size) return size;
  switch (ranges.Count) {
    case 0: return size;
    case 1: return FindIn<1>(text, from, size, ranges);
    case 2: return FindIn<2>(text, from, size, ranges);
    default: return FindIn<3>(text, from, size, ranges);
  }
}

std::size_t FindPair(const char* text, std::size_t from, std::size_t size, const BytePair& pair) {
  const std::size_t offset = pair.Offset;
  // A hit's second byte must lie before size, so a hit starts below size − offset. The test is
  // ordered so that this subtraction cannot wrap.
  if (offset >= size || from >= size - offset) return size;
  const std::size_t end = size - offset;  // hits begin before this
  if (end < 16) {
    for (std::size_t at = from; at < end; ++at)  // the rarer byte first: fewer mispredicted branches
      if (text[at + offset] == pair.Second && text[at] == pair.First) return at;
    return size;
  }
  const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(pair.FirstBlock));
  const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(pair.SecondBlock));
  std::size_t at = from;
  // PairMask loads 16 bytes at at and at at + offset; at + 16 ≤ end keeps the second load within
  // size.
  for (; at + 16 <= end; at += 16)
    if (const int mask = PairMask(text + at, offset, a, b)) return at + LowestBit(static_cast<unsigned>(mask));
  if (at == end) return size;
  // The last block that fits, of which the places before `at` were tried already.
  const std::size_t last = end - 16;
  const unsigned mask = static_cast<unsigned>(PairMask(text + last, offset, a, b)) >> (at - last);
  return mask ? at + LowestBit(mask) : size;
}

#else

std::size_t FindInRanges(const char* text, std::size_t from, std::size_t size, const ByteRanges& ranges) {
  return FindInRangesPortable(text, from, size, ranges);
}

std::size_t FindPair(const char* text, std::size_t from, std::size_t size, const BytePair& pair) {
  return FindPairPortable(text, from, size, pair);
}

#endif

}  // namespace orv::pattern
