#include "core/pattern/WordFinder.h"

#include <cstring>
#include <utility>

#include "core/pattern/Cp932Char.h"

namespace orv::pattern {
namespace {

// How often a byte turns up in captions, roughly: higher is more common.
int Commonness(unsigned char b, bool isTrail) {
  if (b >= 0x81 && b <= 0x83) return 6;  // kana and punctuation leads; also common as trail bytes
  if (isTrail) return 1;
  if (b == ' ' || b == 'e' || b == 't' || b == 'a' || b == 'o' || b == 'i' || b == 'n' || b == 's' || b == 'r')
    return 5;
  if (b >= 'a' && b <= 'z') return 4;
  if (IsLeadByte(b)) return 3;  // kanji leads
  if ((b >= '0' && b <= '9') || b == '-' || b == '.') return 3;
  return 2;  // capitals, other punctuation, half-width kana
}

}  // namespace

WordFinder::WordFinder(std::string word) : word_(std::move(word)) {
  int best = 100;
  for (std::size_t pos = 0; pos < word_.size();) {
    const std::size_t at = pos;
    const bool pair = NextChar(word_, pos) >= 0x100;
    for (std::size_t i = at; i < pos; ++i) {
      const int c = Commonness(static_cast<unsigned char>(word_[i]), pair && i > at);
      if (c < best) {
        best = c;
        rare_ = i;
      }
    }
  }
}

std::size_t WordFinder::Find(std::string_view text, std::size_t from) const {
  const std::size_t n = word_.size();
  if (n == 0) return from <= text.size() ? from : std::string_view::npos;
  if (text.size() < n || from > text.size() - n) return std::string_view::npos;
  const char* const base = text.data();
  if (n == 1) {
    const void* hit = std::memchr(base + from, word_[0], text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : std::string_view::npos;
  }
  const char rare = word_[rare_];
  const std::size_t last = text.size() - n + rare_;  // the rare byte of the last place the word fits
  for (std::size_t pos = from + rare_; pos <= last;) {
    const void* hit = std::memchr(base + pos, rare, last - pos + 1);
    if (!hit) break;
    const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - base) - rare_;
    if (std::memcmp(base + at, word_.data(), n) == 0) return at;
    pos = at + rare_ + 1;
  }
  return std::string_view::npos;
}

}  // namespace orv::pattern
