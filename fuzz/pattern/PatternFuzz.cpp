// Compiler and matcher on arbitrary bytes. Input: one byte giving the pattern's length,
// the pattern, then the text. Checks: no crash or hang (the sanitizers and libFuzzer's
// time-out), error positions within the pattern, matches within the text, the same answer
// when asked twice (the automata grow between the calls), and, for short inputs, the same
// answer as the slow reference matcher; the block searches under the matcher give the same
// answers as their portable forms on the text, with ranges and a byte pair taken from the
// pattern.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ReferenceMatcher.h"
#include "core/pattern/ByteScan.h"
#include "core/pattern/CompiledPattern.h"
#include "core/pattern/Cp932Char.h"
#include "core/pattern/ERegExpParser.h"

using namespace orv::pattern;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBlockSearches(std::string_view pattern, std::string_view text) {
  std::array<bool, 128> member{};
  for (char c : pattern) member[static_cast<unsigned char>(c) & 0x7F] = true;
  ByteRanges ranges;
  if (ranges.Assign(member)) {
    for (std::size_t from = 0; from <= text.size(); from += 7)
      Check(FindInRanges(text.data(), from, text.size(), ranges) ==
            FindInRangesPortable(text.data(), from, text.size(), ranges));
  }
  if (pattern.size() >= 2) {
    const BytePair pair(pattern[0], pattern.size() - 1, pattern.back());
    for (std::size_t from = 0; from <= text.size(); from += 7)
      Check(FindPair(text.data(), from, text.size(), pair) == FindPairPortable(text.data(), from, text.size(), pair));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t patternSize = data[0] < size - 1 ? data[0] : size - 1;
  const std::string_view pattern(reinterpret_cast<const char*>(data + 1), patternSize);
  const std::string_view text(reinterpret_cast<const char*>(data + 1 + patternSize), size - 1 - patternSize);
  const int patternChars = static_cast<int>(CharCount(pattern));
  const int textChars = static_cast<int>(CharCount(text));

  CheckBlockSearches(pattern, text);
  try {
    CompiledPattern compiled(pattern);
    MatchSpan first, second;
    const bool found = compiled.Find(text, first);
    Check(compiled.Find(text, second) == found);
    if (found) {
      Check(first.Start == second.Start && first.Length == second.Length);
      Check(first.Start >= 1 && first.Length >= 0 && first.Start - 1 + first.Length <= textChars);
    }
    if (patternChars <= 16 && textChars <= 24) {
      MatchSpan want;
      Check(orv::pattern::testing::ReferenceFind(ParsePattern(pattern), text, want) == found);
      Check(!found || (want.Start == first.Start && want.Length == first.Length));
    }
  } catch (const ERegExpParser& e) {
    Check(e.ErrorPos() >= 1 && e.ErrorPos() <= patternChars + 1);
  }
  return 0;
}
