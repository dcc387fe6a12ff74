// Finds a fixed byte string in a text by looking for its first and its least common byte
// together (FindPair) and comparing the rest where both turn up. Which byte is least common
// is guessed from what captions hold: the lead bytes of kana and punctuation (0x81-0x83) and lower-case
// ASCII are everywhere, trail bytes and capitals are spread thin.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "core/pattern/ByteScan.h"

namespace orv::pattern {

class WordFinder {
 public:
  WordFinder() = default;
  // word holds whole code page 932 characters (the rarity guess reads it that way).
  explicit WordFinder(std::string word);

  const std::string& Word() const { return word_; }

  // The first byte position at or after `from` where the word's bytes lie, whether or not
  // that is a character boundary; npos when there is none.
  std::size_t Find(std::string_view text, std::size_t from = 0) const;

 private:
  std::string word_;
  std::size_t rare_ = 0;  // index of the least common byte
  BytePair pair_;         // the first byte and the rarest (the last when the first is rarest)
};

// Inline: a lookup calls it for every caption, and most calls end in the first FindPair.
inline std::size_t WordFinder::Find(std::string_view text, std::size_t from) const {
  const std::size_t n = word_.size();
  if (n == 0) return from <= text.size() ? from : std::string_view::npos;
  if (text.size() < n || from > text.size() - n) return std::string_view::npos;
  const char* const base = text.data();
  if (n == 1) {
    const void* hit = std::memchr(base + from, word_[0], text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : std::string_view::npos;
  }
  // Where the pair lies, the rest is compared byte by byte: words are short, and most
  // places differ in the next byte.
  const std::size_t size = text.size() - (n - 1 - pair_.Offset);  // the pair's last place ends here
  for (std::size_t pos = from;;) {
    const std::size_t at = FindPair(base, pos, size, pair_);
    if (at == size) break;
    std::size_t i = 1;
    while (i < n && base[at + i] == word_[i]) ++i;
    if (i == n) return at;
    pos = at + 1;
  }
  return std::string_view::npos;
}

}  // namespace orv::pattern
