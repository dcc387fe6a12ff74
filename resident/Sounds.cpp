#include "resident/Sounds.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "resident/ResidentTrace.h"

namespace orv::resident {

bool PlayEventSound(const char* alias) {
  // PlaySound rather than sndPlaySound: with SND_APPLICATION it looks the alias up under
  // the program's own key of the sound scheme on every system.
  const BOOL played = ::PlaySoundA(
      alias, nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT | SND_APPLICATION);
  TraceWith([&] { return std::string("sound ") + alias; });
  return played != FALSE;
}

}  // namespace orv::resident
