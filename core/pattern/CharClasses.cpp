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

  for (int c = 0; c < 256; ++c) {
    byteClass_[c] = static_cast<std::uint16_t>(
        std::upper_bound(starts_.begin(), starts_.end(), c) - starts_.begin() - 1);
  }

  // All codes of a class agree on every set, so its first code stands for it.
  member_.resize(sets.size() * starts_.size());
  for (std::size_t s = 0; s < sets.size(); ++s)
    for (std::size_t k = 0; k < starts_.size(); ++k)
      member_[s * starts_.size() + k] = sets[s].Contains(starts_[k]) ? 1 : 0;
}

}  // namespace orv::pattern
