// The entry that decides options, fixing and following for a window: over the whole group
// tree, any of the four reflect actions, no caption required.
#pragma once

#include <windows.h>

#include <string>

#include "core/settings/EstablishCtrl.h"

namespace orv::resident {

const orv::settings::TEstablishWindowInfo* FindAnyEntry(const orv::settings::TEstablishCtrl& settings,
                                                        const std::string& caption,
                                                        const std::string& className);
// The same for a window, by its caption and class read now.
const orv::settings::TEstablishWindowInfo* FindAnyEntry(const orv::settings::TEstablishCtrl& settings,
                                                        HWND wnd);

}  // namespace orv::resident
