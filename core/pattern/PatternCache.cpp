/*
 * Keeps one entry per distinct pattern text. A miss compiles the pattern, storing either the
 * result or its parse error, and first evicts the least recently used entry if the cache is full.
 * Every Get stamps its entry with a rising clock, then rethrows the stored error or returns the
 * shared compiled pattern.
 */
#include "core/pattern/PatternCache.h"

namespace orv::pattern {

// A capacity of zero becomes one, so a miss always has room after evicting.
TPatternCache::TPatternCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

std::shared_ptr<CompiledPattern> TPatternCache::Get(std::string_view pattern) {
  auto found = entries_.find(pattern);
  if (found == entries_.end()) {
    auto entry = std::make_unique<Entry>();
    entry->Pattern.assign(pattern);
    ++compilations_;
    try {
      entry->Compiled = std::make_shared<CompiledPattern>(pattern);
    } catch (const ERegExpParser& e) {
      entry->Error = e;
    }
    if (entries_.size() >= capacity_) EvictLeastRecentlyUsed();
    const std::string_view key = entry->Pattern;
    found = entries_.emplace(key, std::move(entry)).first;
  }
  Entry& entry = *found->second;
  entry.LastUse = ++clock_;
  // A stored error is thrown again, as a copy, on every later lookup of the same text.
  if (entry.Error) throw *entry.Error;
  return entry.Compiled;
}

void TPatternCache::EvictLeastRecentlyUsed() {
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second->LastUse < oldest->second->LastUse) oldest = it;
  entries_.erase(oldest);
}

}  // namespace orv::pattern
