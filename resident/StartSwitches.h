// The resident's command line. Each parameter is upper-cased and compared whole; unknown
// parameters are ignored; the order of "/S", "/Z" and "/E" is kept because they run as
// they are read.
#pragma once

#include <string>
#include <vector>

namespace orv::resident {

enum class ImmediateAction { SnapAllPositions, SnapAllSizes, RefreshDesktop };

struct StartSwitches {
  bool close = false;                      // "/CLOSE"
  bool paused = false;                     // "/P"
  bool reflectAll = false;                 // "/F", run after all parameters were read
  std::vector<ImmediateAction> immediate;  // "/S", "/Z", "/E" in the order given
};

// Parameters without the program name.
StartSwitches ParseStartSwitches(const std::vector<std::wstring>& parameters);

// ASCII letters upper-cased; everything else kept (the switches are ASCII).
std::wstring UpperCased(std::wstring text);

}  // namespace orv::resident
