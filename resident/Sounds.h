// The resident's sound events, played by alias from the application's own sound scheme
// (registered by the configurator): asynchronously, never the default sound when an event
// has none, so a missing sound is silent. Each call goes to the trace with its result.
#pragma once

namespace orv::resident {

// Sound event aliases of the drags and of snap-all.
inline constexpr char kSoundMoveStart[] = "MoveResizeStart";
inline constexpr char kSoundMoveStill[] = "MoveResizeStill";
inline constexpr char kSoundMoveEnd[] = "MoveResizeEnd";
inline constexpr char kSoundAllPosSnap[] = "AllPosSnap";
inline constexpr char kSoundAllSizeSnap[] = "AllSizeSnap";
inline constexpr char kSoundDesktopRefresh[] = "DesktopRefresh";

// Plays the alias asynchronously; false when it could not be started.
bool PlayEventSound(const char* alias);
// Plays the alias in a loop unless another sound still plays (then false: try again).
bool PlayLoopingSound(const char* alias);
// Stops whatever this program plays.
void StopSounds();

}  // namespace orv::resident
