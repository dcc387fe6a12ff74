// Partition of all character codes into classes that no set of a pattern tells apart, so
// that the automaton's tables have one column per class instead of one per character.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/pattern/Cp932Char.h"
#include "core/pattern/PatternSyntax.h"

namespace orv::pattern {

class CharClasses {
 public:
  explicit CharClasses(const std::vector<CharSet>& sets);

  int Count() const { return static_cast<int>(starts_.size()); }

  // Single-byte characters, the bulk of most captions, take one table read.
  int ClassOf(CharCode c) const {
    if (c < 256) return byteClass_[c];
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), c) - starts_.begin()) - 1;
  }

  bool SetHasClass(int set, int cls) const { return member_[set * starts_.size() + cls] != 0; }

 private:
  std::vector<CharCode> starts_;  // first code of each class, ascending, starts_[0] == 0
  std::array<std::uint16_t, 256> byteClass_{};
  std::vector<std::uint8_t> member_;  // [set][class]
};

}  // namespace orv::pattern
