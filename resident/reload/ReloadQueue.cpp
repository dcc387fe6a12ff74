#include "resident/reload/ReloadQueue.h"

#include <string>

#include "resident/ResidentTrace.h"

namespace orv::resident {

ReloadQueue::ReloadQueue(HWND window)
    : window_(window), busy_([this](const orv::reentry::DeferredMessage& m) {
        ::PostMessageW(window_, m.message, m.wParam, m.lParam);
      }) {}

bool ReloadQueue::DeferReload(UINT message, WPARAM wParam, LPARAM lParam) {
  // Not while an operation uses the group tree: it comes back when the operation ends.
  if (busy_.DeferIfBusy(message, wParam, lParam)) {
    reloadPending_ = true;
    Trace("command reload deferred");
    return true;
  }
  reloadPending_ = false;
  return false;
}

bool ReloadQueue::QueueReflectAllBehindReload(UINT message, WPARAM wParam, LPARAM lParam) {
  // The configurator's "save and reflect" sends the reload and then reflect-all: a reload
  // that had to wait must still come first, so that the new entries are applied.
  if (busy_.DeferIfBusy(message, wParam, lParam)) {
    Trace("command reflectall deferred");
    return true;
  }
  if (!reloadPending_) return false;
  // The deferred reload is already posted: this goes behind it.
  ::PostMessageW(window_, message, wParam, lParam);
  Trace("command reflectall queued behind reload");
  return true;
}

bool ReloadQueue::DeferCommandWhileBusy(UINT message, WPARAM wParam, LPARAM lParam,
                                        const char* name) {
  if (!busy_.DeferIfBusy(message, wParam, lParam)) return false;
  TraceWith([&] { return std::string("command ") + name + " deferred"; });
  return true;
}

}  // namespace orv::resident
