// How the program is aware of the display scale, for the start-up trace: asked of the
// system at run time (the functions exist on Windows 10 1607 and later; older systems and
// Wine versions without them are described by what the process says about itself).
#pragma once

#include <string>

namespace orv::win {

// "per-monitor v2", "per-monitor", "system", "unaware", "unaware (gdi scaled)" or
// "unknown": the awareness the calling thread runs with.
std::string DescribeDpiAwareness();

}  // namespace orv::win
