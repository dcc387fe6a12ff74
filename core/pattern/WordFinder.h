// Finds a fixed byte string in a text by looking for its least common byte with memchr and
// comparing the rest where that byte turns up. Which byte is least common is guessed from
// what captions hold: the lead bytes of kana and punctuation (0x81-0x83) and lower-case
// ASCII are everywhere, trail bytes and capitals are spread thin.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
  std::size_t rare_ = 0;  // index of the byte memchr looks for
};

}  // namespace orv::pattern
