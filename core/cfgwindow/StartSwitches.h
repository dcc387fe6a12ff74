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

// How a start deals with another configurator. A live one is told by a mark it holds while
// it runs (its atom alone cannot tell: the atom is added before the window exists, and it
// outlives a configurator that ended abnormally).
enum class InstanceStep {
  kAddAtom,            // nobody else: add the atom and open
  kTakeOverAtom,       // a left-over atom, no live configurator: hold it and open
  kBringFirstForward,  // a live configurator: wait for its window, bring it forward, end
  kShareAtom,          // /DEBUG beside another: hold the found atom and open all the same
};
InstanceStep DecideInstance(bool debugMode, bool liveFirst, bool atomFound);

}  // namespace orv::cfgwindow
