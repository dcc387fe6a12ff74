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

  // One table read for a single-byte character; two for a double-byte one, whose lead
  // byte tells whether all characters with that lead share one class (the usual case) or
  // which row of trail-byte classes to read.
  int ClassOf(CharCode c) const {
    if (c < 256) return byteClass_[c];
    const int byLead = leadClass_[c >> 8];
    if (byLead >= 0) return byLead;
    return trailRows_[static_cast<std::size_t>(-byLead - 1) * 256 + (c & 0xFF)];
  }

  // The class shared by every double-byte character with this lead byte, or -1 when the
  // trail byte decides.
  int LeadClass(unsigned char lead) const { return leadClass_[lead] >= 0 ? leadClass_[lead] : -1; }

  bool SetHasClass(int set, int cls) const { return member_[set * starts_.size() + cls] != 0; }

 private:
  std::vector<CharCode> starts_;  // first code of each class, ascending, starts_[0] == 0
  std::array<std::uint16_t, 256> byteClass_{};
  std::array<std::int32_t, 256> leadClass_{};  // class, or -(row + 1) into trailRows_
  std::vector<std::uint16_t> trailRows_;
  std::vector<std::uint8_t> member_;  // [set][class]
};

}  // namespace orv::pattern
