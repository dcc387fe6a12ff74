// The maintenance commands of the other-settings page as steps over what the page can do:
// startup registration, backup and uninstall. The page supplies the dialogs, the shortcut,
// the file and the registry; the order of the steps and the decisions live here.
#pragma once

#include <string>
#include <vector>

#include "core/cfgpages/BackupFile.h"

namespace orv::cfgpages {

enum class BackupWrite { Saved, NoSettings, Failed };
enum class BackupOutcome { Declined, Saved, NothingToSave, Failed };

class EtcCommandHost {
 public:
  virtual ~EtcCommandHost() = default;
  // A confirmation box with OK and Cancel; true for OK.
  virtual bool Confirm(const std::string& text) = 0;
  virtual void Inform(const std::string& text) = 0;
  virtual void ReportError(const std::string& text) = 0;

  // Creates the Startup-folder shortcut; true only when the shortcut file was saved.
  // `linkPath` names the shortcut (for the error message) whether or not it worked.
  virtual bool CreateStartupShortcut(std::string& linkPath) = 0;
  // Each removal returns what it could not remove, one line each naming it (nothing when
  // everything went or was not there).
  virtual std::vector<std::string> DeleteStartupShortcut() = 0;

  virtual LocalTime Now() = 0;
  // Writes the settings tree into `fileName` in the program's folder and checks the file.
  virtual BackupWrite WriteBackup(const std::string& fileName) = 0;

  virtual std::vector<std::string> DeleteSettings() = 0;
  virtual std::vector<std::string> DeleteSoundEvents() = 0;
  // Clears save-on-close and closes the configurator.
  virtual void CloseWithoutSaving() = 0;
};

// Confirm, create the shortcut, then the done message or a clear error.
void RegisterStartup(EtcCommandHost& host);

// Confirm, write the backup, then the done message only when the file holds the settings.
BackupOutcome BackupSettings(EtcCommandHost& host);

// Confirm, offer the backup, then remove the shortcut, the settings and the sound events and
// close without saving. A backup the user asked for that failed (while there were settings
// to save) is followed by one more question before anything is deleted. What could not be
// removed is named in an error instead of the done message; the window closes all the
// same. Returns whether the removal was done.
bool Uninstall(EtcCommandHost& host);

}  // namespace orv::cfgpages
