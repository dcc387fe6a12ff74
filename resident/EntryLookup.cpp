/*
 * Looks up the settings entry for a window by handing its caption and class to the shared entry
 * search, starting at the root of the group tree; the overload taking a window reads both from it
 * first and then delegates.
 */
#include "resident/EntryLookup.h"

#include "core/lookup/FindEntry.h"
#include "win/window/WindowHelpers.h"

namespace orv::resident {

const orv::settings::TEstablishWindowInfo* FindAnyEntry(const orv::settings::TEstablishCtrl& settings,
                                                        const std::string& caption,
                                                        const std::string& className) {
  // Passed to the search and then dropped: callers get only the entry.
  std::int32_t priority = 0;
  return orv::lookup::FindEntry(settings.GroupCtrl().Root(), caption, className,
                                orv::lookup::kRefActionsAnyUse, false, priority);
}

const orv::settings::TEstablishWindowInfo* FindAnyEntry(const orv::settings::TEstablishCtrl& settings,
                                                        HWND wnd) {
  std::string caption, className;
  orv::win::GetCaptionClass(wnd, caption, className);
  return FindAnyEntry(settings, caption, className);
}

}  // namespace orv::resident
