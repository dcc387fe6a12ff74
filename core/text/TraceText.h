// Formatting of the resident's trace lines: ASCII only, so that any debug viewer shows
// them intact whatever the code page.
#pragma once

#include <string>
#include <string_view>

namespace orv::text {

// Quotes a byte string for a trace line: printable ASCII stays, backslash and the double
// quote are escaped, every other byte becomes \xNN. "A\"B" -> "\"A\\\"B\"".
std::string QuoteForTrace(std::string_view bytes);

}  // namespace orv::text
