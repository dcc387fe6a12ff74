#include "core/pattern/CharClasses.h"

namespace orv::pattern {

CharClasses::CharClasses(const std::vector<CharSet>& sets) {
  // Every range start and every code just past a range end begins a class.
  std::vector<std::uint32_t> cuts{0};
  for (const CharSet& set : sets) {
    for (const CharRange& r : set.Ranges) {
      cuts.push_back(r.Lo);
      cuts.push_back(static_cast<std::uint32_t>(r.Hi) + 1);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (std::uint32_t c : cuts)
    if (c <= kMaxCharCode) starts_.push_back(static_cast<CharCode>(c));

  auto search = [this](std::uint32_t c) {
    return static_cast<std::uint16_t>(std::upper_bound(starts_.begin(), starts_.end(), c) - starts_.begin() - 1);
  };
  for (std::uint32_t c = 0; c < 256; ++c) byteClass_[c] = search(c);
  // Classes are intervals of codes, so a lead byte whose first and last code share a class
  // has one class for all its codes.
  for (std::uint32_t lead = 1; lead < 256; ++lead) {
    const std::uint16_t first = search(lead << 8), last = search((lead << 8) | 0xFF);
    if (first == last) {
      leadClass_[lead] = first;
      continue;
    }
    leadClass_[lead] = -static_cast<std::int32_t>(trailRows_.size() / 256) - 1;
    // Walk the row and the class starts together instead of searching for each code.
    std::size_t cls = first;
    for (std::uint32_t code = lead << 8; code <= ((lead << 8) | 0xFF); ++code) {
      while (cls + 1 < starts_.size() && starts_[cls + 1] <= code) ++cls;
      trailRows_.push_back(static_cast<std::uint16_t>(cls));
    }
  }

  // All codes of a class agree on every set, so its first code stands for it.
  member_.resize(sets.size() * starts_.size());
  for (std::size_t s = 0; s < sets.size(); ++s)
    for (std::size_t k = 0; k < starts_.size(); ++k)
      member_[s * starts_.size() + k] = sets[s].Contains(starts_[k]) ? 1 : 0;
}

}  // namespace orv::pattern
