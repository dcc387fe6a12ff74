// The settings backup: its file name, made from the local time, and the text of the
// configurator's messages about the maintenance commands of the other-settings page.
#pragma once

#include <string>

namespace orv::cfgpages {

struct LocalTime {
  int year, month, day, hour, minute, second;
};

// "OrvanData" + YYMMDDhhnnss + ".REG": two backups within one second share the name.
std::string BackupFileName(const LocalTime& now);

// Message numbers of the configurator's string table.
enum MessageId : unsigned {
  kMsgBackupDone = 65312,          // "%s" = the backup file name without its folder
  kMsgAreYouSure = 65338,          // second line of every confirmation
  kMsgStartupConfirm = 65339,
  kMsgUninstallConfirm = 65340,
  kMsgStartupDone = 65341,
  kMsgUninstallDone = 65342,
  kMsgBackupConfirm = 65343,
  kMsgStartupFailed = 65344,       // "%s" = the shortcut's path
  kMsgBackupFailed = 65345,        // "%s" = the backup file name without its folder
  kMsgUninstallWithoutBackup = 65346,
  kMsgBackupNoSettings = 65347,
  kMsgUninstallIncomplete = 65348,  // "%s" = what is left, one line each
};

// The text of a message (code page 932); "%s" marks where a name goes. Empty for an
// unknown number.
std::string MessageText(unsigned id);

// The text with its "%s" replaced by `name`.
std::string FormatMessageText(unsigned id, const std::string& name);

// A confirmation: the command's sentence, a line break and "よろしいですか？".
std::string ConfirmationText(unsigned id);

}  // namespace orv::cfgpages
