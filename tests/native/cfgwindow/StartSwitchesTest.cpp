/*
 * Checks the start-up switch parser and the single-instance decision through tables of cases.
 * ParseSwitches turns an argument list into two flags and an ordered list of removals.
 * DecideInstance maps debug mode, a live first instance and an existing atom to one InstanceStep.
 * A failing row is identified by its first argument or by its three flags.
 */
#include <gtest/gtest.h>

#include "core/cfgwindow/StartSwitches.h"

namespace orv::cfgwindow {
namespace {

// One parser row: the arguments given, and the flags and removals ParseSwitches must return;
// removals keep argument order and duplicates.
struct SwitchCase {
  std::vector<std::string> args;
  bool debug;
  bool follow;
  std::vector<Removal> removals;
};

TEST(StartSwitches, CaseInsensitiveRemovalsInOrderOthersIgnored) {
  const SwitchCase cases[] = {
      {{}, false, false, {}},
      {{"/debug"}, true, false, {}},
      {{"/Follow", "/DEBUG"}, true, true, {}},
      {{"/delreg"}, false, false, {Removal::kSettings}},
      {{"/DELSND", "/DelReg"}, false, false, {Removal::kSoundEvents, Removal::kSettings}},
      {{"/DELREG", "/DELSND"}, false, false, {Removal::kSettings, Removal::kSoundEvents}},
      {{"/DELREG", "/DELREG"}, false, false, {Removal::kSettings, Removal::kSettings}},
      // Near misses and other arguments do nothing.
      {{"DEBUG", "-debug", "/DEBUGX", "/DEL", "x"}, false, false, {}},
      // Letters beyond ASCII are not folded: a full-width "ＤＥＢＵＧ" is no switch.
      {{"/ＤＥＢＵＧ"}, false, false, {}},
  };
  for (const auto& c : cases) {
    CfgSwitches s = ParseSwitches(c.args);
    // Only the first argument labels a failure; an empty list is labelled (none) because args[0]
    // would be out of range.
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(s.debugMode, c.debug) << label;
    EXPECT_EQ(s.followDefault, c.follow) << label;
    EXPECT_EQ(s.removals, c.removals) << label;
  }
}

// Outside debug mode a live first instance wins whatever the atom. In debug mode the rows expect
// an existing atom to be shared, live or not, and a missing one to be added.
TEST(DecideInstance, ALiveFirstIsBroughtForwardEvenBeforeItsAtomOnlyALeftOverAtomIsTakenOver) {
  const struct {
    bool debug, live, atom;
    InstanceStep step;
  } cases[] = {
      {false, false, false, InstanceStep::kAddAtom},
      {false, true, false, InstanceStep::kBringFirstForward},  // the first has no atom yet
      {false, true, true, InstanceStep::kBringFirstForward},
      {false, false, true, InstanceStep::kTakeOverAtom},  // left over by a crash
      {true, true, true, InstanceStep::kShareAtom},
      {true, false, true, InstanceStep::kShareAtom},
      {true, true, false, InstanceStep::kAddAtom},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecideInstance(c.debug, c.live, c.atom), c.step)
        << "debug=" << c.debug << " live=" << c.live << " atom=" << c.atom;
  }
}

}  // namespace
}  // namespace orv::cfgwindow
