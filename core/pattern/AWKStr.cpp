/*
 * SetRegExp does nothing when the pattern is the one already set. Otherwise it drops the current
 * pattern before asking the cache, so a throwing pattern leaves none set and only failed_ records
 * it.
 */
#include "core/pattern/AWKStr.h"

namespace orv::pattern {

TAWKStr::TAWKStr(std::size_t cacheCapacity) : cache_(cacheCapacity) {}

void TAWKStr::SetRegExp(std::string_view pattern) {
  if (compiled_ && pattern == compiled_->Source()) return;
  compiled_.reset();
  try {
    compiled_ = cache_.Get(pattern);
  } catch (const ERegExpParser&) {
    failed_.assign(pattern);
    throw;
  }
  failed_.clear();
}

int TAWKStr::Match(std::string_view text, int& start, int& length) {
  MatchSpan span;
  if (!compiled_ || !compiled_->Find(text, span)) {
    start = length = 0;
    return 0;
  }
  start = span.Start;
  length = span.Length;
  return span.Start;
}

}  // namespace orv::pattern
