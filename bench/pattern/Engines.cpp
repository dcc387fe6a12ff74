/*
 * Puts each peer engine behind the same two calls the benchmark uses. Find returns the leftmost
 * match's 1-based start, in bytes for the peers and in characters for ours, or 0 when nothing
 * matches. Span returns the same match as a byte range. OursEngine converts the character start
 * and length reported by TAWKStr::Match into bytes by walking code page 932 characters with
 * pattern::NextChar. Each constructor compiles the pattern once, and the peers throw
 * std::runtime_error when it is rejected.
 */
#include "Engines.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <re2/re2.h>

#include <stdexcept>

#include "core/pattern/Cp932Char.h"

namespace orv::bench {
namespace {

// Byte offset of the character with this 0-based index.
std::size_t ByteOffset(std::string_view text, int chars) {
  std::size_t pos = 0;
  // Stops at the end of the text, so a count beyond the last character yields text.size(); in
  // "Untitled - Editor", 11 characters give offset 11.
  for (int i = 0; i < chars && pos < text.size(); ++i) pattern::NextChar(text, pos);
  return pos;
}

re2::RE2::Options Re2Options() {
  re2::RE2::Options o;
  o.set_encoding(re2::RE2::Options::EncodingLatin1);
  // Leftmost-longest matching, so that RE2 agrees with ours; with Latin-1 each byte is read as one
  // character.
  o.set_longest_match(true);
  o.set_dot_nl(true);
  o.set_log_errors(false);
  return o;
}

}  // namespace

ByteSpan OursEngine::Span(std::string_view text) {
  int start, length;
  if (matcher_.Match(text, start, length) == 0) return {};
  // Match reports a 1-based start, so start - 1 characters precede the match; the end comes from
  // walking length characters on from there, e.g. "Editor" in "Untitled - Editor" gives [11, 17).
  const std::size_t begin = ByteOffset(text, start - 1);
  return {true, begin, begin + ByteOffset(text.substr(begin), length)};
}

Re2Engine::Re2Engine(const std::string& pattern) : re_(std::make_unique<re2::RE2>(pattern, Re2Options())) {
  if (!re_->ok()) throw std::runtime_error("re2: " + re_->error());
}

Re2Engine::~Re2Engine() = default;

int Re2Engine::Find(std::string_view text) {
  re2::StringPiece match;
  if (!re_->Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), re2::RE2::UNANCHORED, &match, 1))
    return 0;
  return static_cast<int>(match.data() - text.data()) + 1;
}

ByteSpan Re2Engine::Span(std::string_view text) {
  re2::StringPiece match;
  if (!re_->Match(re2::StringPiece(text.data(), text.size()), 0, text.size(), re2::RE2::UNANCHORED, &match, 1))
    return {};
  const auto begin = static_cast<std::size_t>(match.data() - text.data());
  return {true, begin, begin + match.size()};
}

Pcre2JitEngine::Pcre2JitEngine(const std::string& pattern) {
  int error;
  PCRE2_SIZE offset;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                        PCRE2_DOTALL | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
  if (!code_) throw std::runtime_error("pcre2: pattern does not compile");
  if (pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) != 0) throw std::runtime_error("pcre2: no JIT");
  // Sized from the compiled pattern and reused by every Find; Span reads the offsets that its own
  // Find call leaves in it.
  data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
}

Pcre2JitEngine::~Pcre2JitEngine() {
  pcre2_match_data_free(data_);
  pcre2_code_free(code_);
}

int Pcre2JitEngine::Find(std::string_view text) {
  if (pcre2_jit_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data_, nullptr) < 0)
    return 0;
  return static_cast<int>(pcre2_get_ovector_pointer(data_)[0]) + 1;
}

ByteSpan Pcre2JitEngine::Span(std::string_view text) {
  if (Find(text) == 0) return {};
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
  return {true, ov[0], ov[1]};
}

int StdRegexEngine::Find(std::string_view text) {
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_search(text.begin(), text.end(), m, re_)) return 0;
  return static_cast<int>(m.position(0)) + 1;
}

ByteSpan StdRegexEngine::Span(std::string_view text) {
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_search(text.begin(), text.end(), m, re_)) return {};
  const auto begin = static_cast<std::size_t>(m.position(0));
  return {true, begin, begin + static_cast<std::size_t>(m.length(0))};
}

}  // namespace orv::bench
