// The engines the caption-pattern benchmark times side by side, behind one small interface:
// compile a pattern, then find the leftmost match in a text. Every engine reports the
// match's span, which is what our TAWKStr::Match delivers; a peer that only answered
// "matches or not" would be timed doing less work.
//
// Where the peers' meanings differ from ours, and how they are set to agree on the cases:
// - RE2 (Latin-1) and PCRE2 (no UTF) read bytes, not code page 932 characters: a pattern
//   character may match the trail byte of one caption character and the lead byte of the
//   next, "." takes half a double-byte character, and a trail byte "\" (0x5C) in a pattern
//   is an escape to them. The cases use no such pattern characters and the agreement check
//   below would catch a caption where a peer's match split a character.
// - "." does not match a newline in either peer unless told (RE2 dot_nl, PCRE2_DOTALL); ours
//   matches any character. "$" in PCRE2 also matches before a final newline unless
//   PCRE2_DOLLAR_ENDONLY is set. Both are set.
// - PCRE2 takes the first alternative that matches (Perl order), ours and RE2 (with
//   longest_match) the longest match at the leftmost start; on the cases the spans agree.
#pragma once

#include <cstddef>
#include <memory>
#include <regex>
#include <string>
#include <string_view>

#include "core/pattern/AWKStr.h"

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;
namespace re2 {
class RE2;
}

namespace orv::bench {

// A match in bytes: [Begin, End).
struct ByteSpan {
  bool Found = false;
  std::size_t Begin = 0;
  std::size_t End = 0;
  bool operator==(const ByteSpan& o) const {
    return Found == o.Found && (!Found || (Begin == o.Begin && End == o.End));
  }
};

class OursEngine {
 public:
  static constexpr const char* kName = "ours";
  explicit OursEngine(const std::string& pattern) { matcher_.SetRegExp(pattern); }
  // The timed call: the 1-based start and the length, in characters.
  int Find(std::string_view text) {
    int start, length;
    return matcher_.Match(text, start, length);
  }
  ByteSpan Span(std::string_view text);  // the same match, converted to bytes

 private:
  pattern::TAWKStr matcher_;
};

class Re2Engine {
 public:
  static constexpr const char* kName = "re2";
  explicit Re2Engine(const std::string& pattern);
  ~Re2Engine();
  int Find(std::string_view text);  // the match's byte start + 1, or 0
  ByteSpan Span(std::string_view text);

 private:
  std::unique_ptr<re2::RE2> re_;
};

class Pcre2JitEngine {
 public:
  static constexpr const char* kName = "pcre2_jit";
  explicit Pcre2JitEngine(const std::string& pattern);
  ~Pcre2JitEngine();
  Pcre2JitEngine(const Pcre2JitEngine&) = delete;
  Pcre2JitEngine& operator=(const Pcre2JitEngine&) = delete;
  int Find(std::string_view text);
  ByteSpan Span(std::string_view text);

 private:
  pcre2_real_code_8* code_ = nullptr;
  pcre2_real_match_data_8* data_ = nullptr;
};

class StdRegexEngine {
 public:
  static constexpr const char* kName = "std_regex";
  explicit StdRegexEngine(const std::string& pattern) : re_(pattern, std::regex::awk) {}
  int Find(std::string_view text);
  ByteSpan Span(std::string_view text);

 private:
  std::regex re_;
};

}  // namespace orv::bench
