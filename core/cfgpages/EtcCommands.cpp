/*
 * Runs the three maintenance commands as fixed sequences of calls on an EtcCommandHost, taking
 * every dialog text from the message table. Uninstall calls BackupSettings itself, so its
 * confirmation and result boxes appear inside the uninstall flow.
 */
#include "core/cfgpages/EtcCommands.h"

#include "core/store/StoreProblem.h"

namespace orv::cfgpages {

void RegisterStartup(EtcCommandHost& host) {
  if (!host.Confirm(ConfirmationText(kMsgStartupConfirm))) return;
  std::string linkPath;
  // The host fills linkPath even on failure, so the error can name the shortcut.
  if (host.CreateStartupShortcut(linkPath))
    host.Inform(MessageText(kMsgStartupDone));
  else
    host.ReportError(FormatMessageText(kMsgStartupFailed, linkPath));
}

BackupOutcome BackupSettings(EtcCommandHost& host) {
  if (!host.Confirm(ConfirmationText(kMsgBackupConfirm))) return BackupOutcome::Declined;
  // The name is made once, so the written file and both messages name the same file.
  std::string fileName = BackupFileName(host.Now());
  switch (host.WriteBackup(fileName)) {
    case BackupWrite::Saved:
      host.Inform(FormatMessageText(kMsgBackupDone, fileName));
      return BackupOutcome::Saved;
    case BackupWrite::NoSettings:
      host.ReportError(MessageText(kMsgBackupNoSettings));
      return BackupOutcome::NothingToSave;
    case BackupWrite::Failed:
      // Failed leaves the switch and reaches the shared error below.
      break;
  }
  host.ReportError(FormatMessageText(kMsgBackupFailed, fileName));
  return BackupOutcome::Failed;
}

bool Uninstall(EtcCommandHost& host) {
  if (!host.Confirm(ConfirmationText(kMsgUninstallConfirm))) return false;
  // Only a failed write asks again; a declined backup or one with nothing to save goes straight on
  // to deletion.
  if (BackupSettings(host) == BackupOutcome::Failed &&
      !host.Confirm(MessageText(kMsgUninstallWithoutBackup)))
    return false;
  std::vector<std::string> left = host.DeleteStartupShortcut();
  // What is left from all three removals is joined in order: shortcut, settings, sound events.
  for (const auto& more : {host.DeleteSettings(), host.DeleteSoundEvents()})
    left.insert(left.end(), more.begin(), more.end());
  if (left.empty())
    host.Inform(MessageText(kMsgUninstallDone));
  else
    host.ReportError(FormatMessageText(kMsgUninstallIncomplete, store::ShownLines(left, "\r")));
  // Reached whether or not everything was removed.
  host.CloseWithoutSaving();
  return true;
}

}  // namespace orv::cfgpages
