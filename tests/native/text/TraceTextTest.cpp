#include "core/text/TraceText.h"

#include <gtest/gtest.h>

namespace {

struct QuoteCase {
  std::string bytes;
  std::string quoted;
};

TEST(QuoteForTrace, KeepsPrintableAsciiAndEscapesTheRest) {
  const QuoteCase cases[] = {
      {"", "\"\""},
      {"Untitled - Editor", "\"Untitled - Editor\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\t\n\x7f", "\"\\x09\\x0A\\x7F\""},
      // A CP932 double-byte character whose trail byte is 0x5C stays one escaped pair.
      {"\x95\x5c", "\"\\x95\\\\\""},
      {std::string("\0x", 2), "\"\\x00x\""},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::text::QuoteForTrace(c.bytes), c.quoted) << c.quoted;
}

}  // namespace
