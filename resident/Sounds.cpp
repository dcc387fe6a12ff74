#include "resident/Sounds.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "resident/ResidentTrace.h"

namespace orv::resident {
namespace {

// PlaySound rather than sndPlaySound: with SND_APPLICATION it looks the alias up under the
// program's own key of the sound scheme on every system.
constexpr DWORD kEventFlags = SND_ALIAS | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT | SND_APPLICATION;
// Looping, and refused while another sound still plays (SND_NOSTOP).
constexpr DWORD kLoopFlags = kEventFlags | SND_LOOP | SND_NOSTOP;

bool Play(const char* alias, DWORD flags) {
  const bool played = ::PlaySoundA(alias, nullptr, flags) != FALSE;
  TraceWith([&] {
    return std::string("sound ") + alias + ((flags & SND_LOOP) ? " loop" : "") +
           " result=" + (played ? "1" : "0");
  });
  return played;
}

}  // namespace

bool PlayEventSound(const char* alias) { return Play(alias, kEventFlags); }

bool PlayLoopingSound(const char* alias) { return Play(alias, kLoopFlags); }

void StopSounds() {
  ::PlaySoundA(nullptr, nullptr, 0);
  Trace("sound stop");
}

}  // namespace orv::resident
