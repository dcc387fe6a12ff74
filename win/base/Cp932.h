// The boundary between the programs' code page 932 byte strings and the wide Win32 API.
// Conversions name code page 932 explicitly so that nothing depends on the system locale.
#pragma once

#include <string>
#include <string_view>

namespace orv::win {

constexpr unsigned kCp932 = 932;

std::wstring WideFromCp932(std::string_view text);
std::string Cp932FromWide(std::wstring_view text);

}  // namespace orv::win
