// The caption-pattern matcher: set a pattern through RegExp, then Match texts against it.
// One object serves all lookups of a program; compiled patterns are kept in its cache, so
// setting a pattern it has seen before costs a hash lookup. Not for use from two threads.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/pattern/CompiledPattern.h"
#include "core/pattern/ERegExpParser.h"
#include "core/pattern/PatternCache.h"

namespace orv::pattern {

class TAWKStr {
 public:
  explicit TAWKStr(std::size_t cacheCapacity = TPatternCache::kDefaultCapacity);

  // Compiles the pattern and makes it the one Match uses. A malformed pattern raises
  // ERegExpParser and leaves no pattern set: Match then finds nothing until a good one is
  // set, rather than quietly going on with the previous one.
  void SetRegExp(std::string_view pattern);
  std::string_view RegExp() const { return compiled_ ? compiled_->Source() : failed_; }

  // Returns the 1-based character position of the leftmost match in text, or 0 when there
  // is none. start and length receive the match (1-based start, length in characters);
  // they are 0 when there is no match.
  int Match(std::string_view text, int& start, int& length);

  const TPatternCache& Cache() const { return cache_; }

 private:
  TPatternCache cache_;
  std::shared_ptr<CompiledPattern> compiled_;
  std::string failed_;  // the text of the last pattern that did not compile, while no other is set
};

}  // namespace orv::pattern
