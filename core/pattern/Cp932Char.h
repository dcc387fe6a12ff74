// Characters of code page 932 text. A caption or pattern is a byte string in which a lead
// byte followed by a trail byte forms one double-byte character; every other byte is a
// character of its own. Patterns and captions are both read with this one rule, so that a
// trail byte 0x5C ("\") or 0x5B ("[") inside a double-byte character is never taken for
// syntax or for a character of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orv::pattern {

// Single-byte characters are 0x00-0xFF; a double-byte character is (lead << 8) | trail,
// which is always 0x8140 or above, so the two kinds never collide.
using CharCode = std::uint16_t;

constexpr CharCode kMaxCharCode = 0xFFFF;

constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr bool IsTrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Reads the character that starts at text[pos] and moves pos past it. A lead byte at the
// end of the text, or one followed by a byte that cannot be a trail byte, stands alone:
// broken text from another program must still be read one whole character at a time.
inline CharCode NextChar(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (IsLeadByte(lead) && pos + 1 < text.size()) {
    const auto trail = static_cast<unsigned char>(text[pos + 1]);
    if (IsTrailByte(trail)) {
      pos += 2;
      return static_cast<CharCode>((lead << 8) | trail);
    }
  }
  pos += 1;
  return lead;
}

// Moves pos (a character boundary) over whole characters until it reaches `to` or passes
// it (when `to` falls inside a character); returns the number of characters passed. Runs of
// ASCII go eight bytes at a time: captions are mostly ASCII or mostly double-byte, and a
// match's position costs this count.
inline std::size_t SkipChars(std::string_view text, std::size_t& pos, std::size_t to) {
  std::size_t count = 0;
  while (pos < to) {
    if (pos + 8 <= to) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + pos, 8);
      if ((word & 0x8080808080808080ull) == 0) {
        pos += 8;
        count += 8;
        continue;
      }
    }
    NextChar(text, pos);
    ++count;
  }
  return count;
}

// Number of characters in a byte string.
inline std::size_t CharCount(std::string_view text) {
  std::size_t pos = 0;
  return SkipChars(text, pos, text.size());
}

// Whether a character starts at byte pos of text (the end counts as a start). Bytes that
// cannot be lead bytes end a character, so only the run of lead bytes just before pos is
// read: the first of them begins a character, and they pair off from there.
inline bool IsCharBoundary(std::string_view text, std::size_t pos) {
  std::size_t leads = 0;
  while (leads < pos && IsLeadByte(static_cast<unsigned char>(text[pos - leads - 1]))) ++leads;
  if (leads % 2 == 0) return true;
  // The last lead byte before pos begins a character: pos is inside it when a trail follows.
  return pos >= text.size() || !IsTrailByte(static_cast<unsigned char>(text[pos]));
}

}  // namespace orv::pattern
