// Matching of stored caption patterns against window captions for the entry lookup.
//
// Patterns come from the settings, so one that does not compile can reach the resident
// (an older configurator, an edited registry). It must not stop every lookup of every
// window event: such a pattern fits no caption, and its problem is reported once per
// pattern text through the reporter the program sets (the resident points it at its trace).
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/pattern/AWKStr.h"
#include "core/pattern/ERegExpParser.h"

namespace orv::lookup {

class TCaptionMatcher {
 public:
  using ProblemReporter =
      std::function<void(std::string_view pattern, const pattern::ERegExpParser& error)>;

  TCaptionMatcher() = default;
  TCaptionMatcher(const TCaptionMatcher&) = delete;
  TCaptionMatcher& operator=(const TCaptionMatcher&) = delete;

  // Replaces the reporter; an empty one reports nowhere. Patterns reported before are not
  // reported again.
  void SetProblemReporter(ProblemReporter reporter) { FReporter = std::move(reporter); }

  // Whether the pattern matches anywhere in the caption.
  bool Fits(std::string_view pattern, std::string_view caption);

  const pattern::TAWKStr& Matcher() const { return FAWKStr; }

 private:
  pattern::TAWKStr FAWKStr;
  std::set<std::string, std::less<>> FBadPatterns;  // reported already; tried no more
  ProblemReporter FReporter;
};

// The one matcher that serves all lookups of the program, made on first use.
TCaptionMatcher& SharedCaptionMatcher();

// For the configurator, before it stores a caption as a pattern: the error that compiling
// it raises, or nothing when it compiles. ErrorPos is what the user is told.
std::optional<pattern::ERegExpParser> CheckCaptionPattern(std::string_view pattern);

}  // namespace orv::lookup
