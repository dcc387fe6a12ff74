// Compiled patterns kept by their text, so that a lookup which tries the same stored
// patterns for every window event compiles each only once. Patterns that do not compile
// are kept too, with their error, so they are not parsed again on every event either.
// Bounded: when the cache is full, the least recently used pattern goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/pattern/CompiledPattern.h"
#include "core/pattern/ERegExpParser.h"

namespace orv::pattern {

class TPatternCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 256;

  explicit TPatternCache(std::size_t capacity = kDefaultCapacity);
  TPatternCache(const TPatternCache&) = delete;
  TPatternCache& operator=(const TPatternCache&) = delete;

  // The compiled pattern; raises ERegExpParser for a malformed one.
  std::shared_ptr<CompiledPattern> Get(std::string_view pattern);

  std::size_t Size() const { return entries_.size(); }
  // Number of compilations so far (cache misses); lets tests see that hits compile nothing.
  std::size_t Compilations() const { return compilations_; }

 private:
  struct Entry {
    std::string Pattern;  // the key views this string, so the entry never moves
    std::shared_ptr<CompiledPattern> Compiled;
    std::optional<ERegExpParser> Error;
    std::uint64_t LastUse = 0;
  };

  void EvictLeastRecentlyUsed();

  std::size_t capacity_;
  std::size_t compilations_ = 0;
  std::uint64_t clock_ = 0;
  // A hit only stamps its entry; the search for the oldest happens on a miss into a full
  // cache, which a program with fewer distinct patterns than the capacity never makes.
  std::unordered_map<std::string_view, std::unique_ptr<Entry>> entries_;
};

}  // namespace orv::pattern
