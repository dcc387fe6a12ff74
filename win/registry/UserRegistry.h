// The settings store's registry interface over the Windows registry below
// HKEY_CURRENT_USER. Names and REG_SZ data cross the boundary in code page 932.
#pragma once

#include <memory>

#include "core/store/Registry.h"

namespace orv::win {

// The access object for one store operation; the opener of TEstablishCtrl:
//   orv::settings::TEstablishCtrl establish(&orv::win::OpenUserRegistry);
std::unique_ptr<store::Registry> OpenUserRegistry();

}  // namespace orv::win
