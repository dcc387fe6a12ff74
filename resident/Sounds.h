// The resident's sound events, played by alias from the application's own sound scheme
// (registered by the configurator). A missing sound is silent.
#pragma once

namespace orv::resident {

// Plays the alias asynchronously; false when it could not be started.
bool PlayEventSound(const char* alias);

}  // namespace orv::resident
