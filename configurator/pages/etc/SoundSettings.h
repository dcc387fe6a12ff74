// Opens the Sounds page of the system's sound settings, where the user assigns the sounds
// of the program's events.
#pragma once

#include <windows.h>

namespace orv::configurator {

// Starts the control panel from the system folder with the sound settings on their Sounds
// page; not awaited. False when it could not be started.
bool OpenSoundSettings(HWND owner);

}  // namespace orv::configurator
