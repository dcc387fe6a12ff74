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

  // One walk up through the codes and the class starts together: single bytes, then each
  // lead byte's codes. Classes are intervals of codes, so a lead byte whose codes hold no
  // class start after its first has one class for all of them. Codes whose first byte is
  // no lead byte are never read from a text and get no row.
  const std::size_t n = starts_.size();
  std::size_t cls = 0;
  auto classAt = [&](std::uint32_t code) {
    while (cls + 1 < n && starts_[cls + 1] <= code) ++cls;
    return static_cast<std::uint16_t>(cls);
  };
  for (std::uint32_t c = 0; c < 256; ++c) byteClass_[c] = classAt(c);
  for (std::uint32_t lead = 1; lead < 256; ++lead) {
    const std::uint32_t first = lead << 8;
    leadClass_[lead] = classAt(first);
    if (!IsLeadByte(static_cast<unsigned char>(lead)) || cls + 1 >= n || starts_[cls + 1] > (first | 0xFF)) continue;
    const std::size_t row = trailRows_.size();
    trailRows_.resize(row + 256);
    for (std::uint32_t code = first; code <= (first | 0xFF);) {  // one fill per class in the row
      const std::uint16_t c = classAt(code);
      const std::uint32_t next = cls + 1 < n ? std::min<std::uint32_t>(starts_[cls + 1], (first | 0xFF) + 1) : (first | 0xFF) + 1;
      std::fill(trailRows_.begin() + static_cast<std::ptrdiff_t>(row + (code - first)),
                trailRows_.begin() + static_cast<std::ptrdiff_t>(row + (next - first)), c);
      code = next;
    }
    leadClass_[lead] = -static_cast<std::int32_t>(row / 256) - 1;
  }

  // All codes of a class agree on every set, so its first code stands for it.
  member_.resize(sets.size() * starts_.size());
  for (std::size_t s = 0; s < sets.size(); ++s)
    for (std::size_t k = 0; k < starts_.size(); ++k)
      member_[s * starts_.size() + k] = sets[s].Contains(starts_[k]) ? 1 : 0;
}

}  // namespace orv::pattern
