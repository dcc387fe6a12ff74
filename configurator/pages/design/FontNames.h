// The names of the installed screen fonts, sorted without regard to letter case and
// without duplicates (vertical "@" variants left out).
#pragma once

#include <string>
#include <vector>

namespace orv::configurator {

std::vector<std::wstring> ScreenFontNames();

}  // namespace orv::configurator
