/*
 * Fits remembers patterns that failed to compile and refuses them without compiling them again, so
 * each bad text reaches the reporter at most once. Good patterns are set on the single TAWKStr,
 * whose cache keeps them.
 */
#include "core/lookup/CaptionMatcher.h"

#include "core/pattern/CompiledPattern.h"

namespace orv::lookup {

bool TCaptionMatcher::Fits(std::string_view pattern, std::string_view caption) {
  if (FBadPatterns.find(pattern) != FBadPatterns.end()) return false;
  try {
    FAWKStr.SetRegExp(pattern);
  } catch (const pattern::ERegExpParser& error) {
    FBadPatterns.emplace(pattern);
    if (FReporter) FReporter(pattern, error);
    return false;
  }
  int start = 0, length = 0;
  // A positive result is a 1-based position, so any match gives more than 0.
  return FAWKStr.Match(caption, start, length) > 0;
}

TCaptionMatcher& SharedCaptionMatcher() {
  static TCaptionMatcher matcher;
  return matcher;
}

std::optional<pattern::ERegExpParser> CheckCaptionPattern(std::string_view pattern) {
  try {
    pattern::CompiledPattern compiled(pattern);
  } catch (const pattern::ERegExpParser& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace orv::lookup
