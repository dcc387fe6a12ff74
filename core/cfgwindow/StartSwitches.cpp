/*
 * Turns the configurator's arguments into switches and picks how a start deals with another
 * configurator. ParseSwitches upper-cases each argument and compares it whole against four
 * switches. DecideInstance combines the debug switch with whether a live configurator and an atom
 * were found.
 */
#include "core/cfgwindow/StartSwitches.h"

#include <cctype>

namespace orv::cfgwindow {
namespace {

// Upper-cases ASCII letters only: a double-byte character's trail byte is never touched.
std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

CfgSwitches ParseSwitches(const std::vector<std::string>& arguments) {
  CfgSwitches switches;
  for (const std::string& argument : arguments) {
    // Only whole matches count: "/debug" and "/Debug" set debugMode, "/DEBUGX" sets nothing. A
    // repeated "/DELREG" adds kSettings twice.
    std::string upper = AsciiUpper(argument);
    if (upper == "/DEBUG") {
      switches.debugMode = true;
    } else if (upper == "/FOLLOW") {
      switches.followDefault = true;
    } else if (upper == "/DELREG") {
      switches.removals.push_back(Removal::kSettings);
    } else if (upper == "/DELSND") {
      switches.removals.push_back(Removal::kSoundEvents);
    }
  }
  return switches;
}

InstanceStep DecideInstance(bool debugMode, bool liveFirst, bool atomFound) {
  // /DEBUG never brings another configurator forward, even a live one.
  if (debugMode) return atomFound ? InstanceStep::kShareAtom : InstanceStep::kAddAtom;
  if (liveFirst) return InstanceStep::kBringFirstForward;
  // Without /DEBUG, a live configurator wins over any atom. For example, (false, false, true)
  // gives kTakeOverAtom.
  return atomFound ? InstanceStep::kTakeOverAtom : InstanceStep::kAddAtom;
}

}  // namespace orv::cfgwindow
