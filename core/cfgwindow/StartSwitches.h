// The configurator's command line: "/DEBUG", "/FOLLOW", "/DELREG" and "/DELSND", in any
// letter case; other arguments are ignored. The removals run in the order given.
#pragma once

#include <string>
#include <vector>

namespace orv::cfgwindow {

enum class Removal { kSettings, kSoundEvents };

struct CfgSwitches {
  bool debugMode = false;
  bool followDefault = false;
  std::vector<Removal> removals;  // in argument order; not empty: end without a window
};

CfgSwitches ParseSwitches(const std::vector<std::string>& arguments);

}  // namespace orv::cfgwindow
