#include "core/settings/EstablishCtrl.h"

#include <utility>

namespace orv::settings {

TEstablishCtrl::TEstablishCtrl(store::RegistryOpener openRegistry)
    : FOpenRegistry(std::move(openRegistry)), FGroupCtrl(std::make_unique<TEstablishGroupCtrl>()) {}

TEstablishCtrl::~TEstablishCtrl() = default;

void TEstablishCtrl::NewGroupTree() {
  // The old tree goes first so that the new one starts with every number free.
  FGroupCtrl.reset();
  FGroupCtrl = std::make_unique<TEstablishGroupCtrl>();
}

}  // namespace orv::settings
