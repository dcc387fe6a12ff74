/*
 * Deletes either the stored settings or the sound events, through a TEstablishCfgCtrl made on the
 * user registry. Any removal other than kSettings goes to the sound events. Problems are only
 * traced: nothing is shown to the user and nothing is returned.
 */
#include "configurator/Removals.h"

#include "core/settings/EstablishCfgCtrl.h"
#include "win/base/Trace.h"
#include "win/registry/UserRegistry.h"

namespace orv::configurator {

void RunRemoval(orv::cfgwindow::Removal removal) {
  orv::settings::TEstablishCfgCtrl establish(&orv::win::OpenUserRegistry);
  bool settings = removal == orv::cfgwindow::Removal::kSettings;
  orv::store::StoreResult result =
      settings ? establish.DeleteSettings() : establish.DeleteSoundEvents();
  orv::win::TraceLine(settings ? "configurator: removed the settings"
                               : "configurator: removed the sound events");
  for (const auto& problem : result.problems) {
    orv::win::TraceLine("configurator: removal " + orv::store::ProblemTraceText(problem));
  }
}

}  // namespace orv::configurator
