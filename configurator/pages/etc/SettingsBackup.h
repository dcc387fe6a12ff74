// The settings backup file: the settings tree written in the registry editor's export
// format beside the program, then read back and compared, so that "saved" is only said of a
// file that holds the settings.
#pragma once

#include <string>

#include "core/cfgpages/EtcCommands.h"

namespace orv::configurator {

// Writes HKEY_CURRENT_USER\Software\Quorvane\Orvandel with all sub-keys into `filePath`
// (UTF-16 with a byte-order mark, as the registry editor writes it). A second backup of the
// same name replaces the first.
cfgpages::BackupWrite WriteSettingsBackup(const std::wstring& filePath);

// The local time for the backup's name.
cfgpages::LocalTime LocalNow();

}  // namespace orv::configurator
