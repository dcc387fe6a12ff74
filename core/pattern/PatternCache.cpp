#include "core/pattern/PatternCache.h"

namespace orv::pattern {

TPatternCache::TPatternCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

std::shared_ptr<CompiledPattern> TPatternCache::Get(std::string_view pattern) {
  auto found = index_.find(pattern);
  if (found == index_.end()) {
    Entry entry{std::string(pattern), nullptr, std::nullopt};
    ++compilations_;
    try {
      entry.Compiled = std::make_shared<CompiledPattern>(pattern);
    } catch (const ERegExpParser& e) {
      entry.Error = e;
    }
    if (order_.size() >= capacity_) {
      index_.erase(order_.back().Pattern);
      order_.pop_back();
    }
    order_.push_front(std::move(entry));
    found = index_.emplace(order_.front().Pattern, order_.begin()).first;
  } else if (found->second != order_.begin()) {
    order_.splice(order_.begin(), order_, found->second);
  }
  const Entry& entry = *found->second;
  if (entry.Error) throw *entry.Error;
  return entry.Compiled;
}

}  // namespace orv::pattern
