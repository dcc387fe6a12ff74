#include "core/pattern/WordFinder.h"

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
  if (word_.size() >= 2) {
    const std::size_t second = rare_ != 0 ? rare_ : word_.size() - 1;
    pair_ = BytePair(word_[0], second, word_[second]);
  }
}

}  // namespace orv::pattern
