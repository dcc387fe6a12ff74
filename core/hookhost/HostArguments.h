// The hook host's parameters: the resident's window and the handle of the resident's
// process that the host inherits, as two hexadecimal numbers separated by a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv::hookhost {

struct HostArguments {
  std::uint32_t residentWindow = 0;   // the handle's value (window handles are 32-bit values)
  std::uint64_t residentProcess = 0;  // the inherited handle's value
};

// The parameters after the program name; nothing when they are not exactly two non-zero
// hexadecimal numbers, the first within 32 bits.
std::optional<HostArguments> ParseHostArguments(std::wstring_view parameters);

// The parameters as the resident gives them.
std::wstring HostArgumentText(const HostArguments& arguments);

}  // namespace orv::hookhost
