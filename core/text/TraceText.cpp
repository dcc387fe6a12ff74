/*
 * Turns any byte string into a double-quoted, ASCII-only literal for trace lines; each byte is
 * escaped or kept on its own.
 */
#include "core/text/TraceText.h"

namespace orv::text {

std::string QuoteForTrace(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() + 2);
  out.push_back('"');
  for (unsigned char c : bytes) {
    if (c == '\\' || c == '"') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      out += "\\x";
      // High nibble first, then the low one: byte 0x0A gives \x0A.
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace orv::text
