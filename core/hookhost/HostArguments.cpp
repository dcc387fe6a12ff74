/*
 * Reads and writes the hook host's two parameters. The text is split into words at spaces and
 * tabs, and each word is read as at most 16 hex digits. The pair is checked before it becomes
 * HostArguments. HostArgumentText writes the values back in lowercase hex with one space between
 * them, which ParseHostArguments reads again.
 */
#include "core/hookhost/HostArguments.h"

#include <vector>

namespace orv::hookhost {
namespace {

// Runs of blanks of any length separate words, and leading or trailing blanks give no empty word;
// e.g. L" 1f\t 2 " gives L"1f" and L"2".
std::vector<std::wstring_view> Words(std::wstring_view text) {
  std::vector<std::wstring_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != L' ' && text[i] != L'\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<std::uint64_t> Hex(std::wstring_view word) {
  // Sixteen hex digits fill exactly 64 bits, so the sum below cannot overflow. No sign, "0x"
  // prefix or other character is accepted.
  if (word.empty() || word.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  for (wchar_t c : word) {
    unsigned digit;
    if (c >= L'0' && c <= L'9') digit = c - L'0';
    else if (c >= L'a' && c <= L'f') digit = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F') digit = c - L'A' + 10;
    else return std::nullopt;
    value = value * 16 + digit;
  }
  return value;
}

std::wstring ToHex(std::uint64_t value) {
  static const wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring text;
  do {
    // Digits are put in front, lowest first; the do-while gives "0" for 0 rather than an empty
    // text.
    text.insert(text.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return text;
}

}  // namespace

std::optional<HostArguments> ParseHostArguments(std::wstring_view parameters) {
  const auto words = Words(parameters);
  if (words.size() != 2) return std::nullopt;
  const auto window = Hex(words[0]);
  const auto process = Hex(words[1]);
  // The range check is what makes the cast below lossless; e.g. "100000000" is refused.
  if (!window || !process || *window == 0 || *window > 0xFFFFFFFFu || *process == 0) return std::nullopt;
  return HostArguments{static_cast<std::uint32_t>(*window), *process};
}

std::wstring HostArgumentText(const HostArguments& arguments) {
  return ToHex(arguments.residentWindow) + L" " + ToHex(arguments.residentProcess);
}

}  // namespace orv::hookhost
