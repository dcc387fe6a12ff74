// The removal switches "/DELREG" and "/DELSND": all stored settings, or the sound-event
// registration, go from the registry; the configurator then ends without a window.
#pragma once

#include "core/cfgwindow/StartSwitches.h"

namespace orv::configurator {

void RunRemoval(orv::cfgwindow::Removal removal);

}  // namespace orv::configurator
