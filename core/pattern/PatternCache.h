// Compiled patterns kept by their text, so that a lookup which tries the same stored
// patterns for every window event compiles each only once. Patterns that do not compile
// are kept too, with their error, so they are not parsed again on every event either.
// Bounded: the least recently used pattern goes when the cache is full.
#pragma once

#include <cstddef>
#include <list>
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

  std::size_t Size() const { return order_.size(); }
  // Number of compilations so far (cache misses); lets tests see that hits compile nothing.
  std::size_t Compilations() const { return compilations_; }

 private:
  struct Entry {
    std::string Pattern;
    std::shared_ptr<CompiledPattern> Compiled;
    std::optional<ERegExpParser> Error;
  };

  std::size_t capacity_;
  std::size_t compilations_ = 0;
  std::list<Entry> order_;  // most recently used first; nodes never move, so keys stay valid
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace orv::pattern
