// The order and the decisions of startup registration, backup and uninstall, with a host
// that answers the dialogs from a script and records what was done.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/cfgpages/EtcCommands.h"

namespace orv::cfgpages {
namespace {

// Every host call is answered from the public fields set before the command runs and is appended
// to log, so a test can compare the whole sequence of steps at once.
struct ScriptedHost : EtcCommandHost {
  std::deque<bool> answers;  // the replies to the confirmations, in order
  bool shortcutSaves = true;
  BackupWrite backup = BackupWrite::Saved;
  std::vector<std::string> log;
  std::string lastError;  // the last error's whole text

  bool Confirm(const std::string& text) override {
    // Only the text before the first '\r' is logged, so a confirmation's log line is matched by
    // the kConfirm constants and a message's by FirstLine; an error's full text is also kept in
    // lastError.
    log.push_back("confirm " + text.substr(0, text.find('\r')));
    // When the script runs out, the answer is no, so a command that asks more often than a test
    // scripted takes its declining path instead of reading an empty deque.
    bool answer = answers.empty() ? false : answers.front();
    if (!answers.empty()) answers.pop_front();
    return answer;
  }
  void Inform(const std::string& text) override {
    log.push_back("inform " + text.substr(0, text.find('\r')));
  }
  void ReportError(const std::string& text) override {
    log.push_back("error " + text.substr(0, text.find('\r')));
    lastError = text;
  }
  bool CreateStartupShortcut(std::string& linkPath) override {
    // linkPath is filled in before the outcome is returned, whether or not shortcutSaves is set.
    linkPath = "C:\\Startup\\ｵﾙﾊﾞﾝﾃﾞﾙ.lnk";
    log.push_back("create shortcut");
    return shortcutSaves;
  }
  // Each list holds what a deletion could not remove and is returned as is; empty lists mean every
  // removal went through.
  std::vector<std::string> shortcutLeft, settingsLeft, soundsLeft;  // refused removals
  std::vector<std::string> DeleteStartupShortcut() override {
    log.push_back("delete shortcut");
    return shortcutLeft;
  }
  // The time is fixed, so every backup in these tests writes kFile, whose name is made of
  // two-digit fields of this time.
  LocalTime Now() override { return {2026, 12, 16, 14, 30, 5}; }
  BackupWrite WriteBackup(const std::string& fileName) override {
    log.push_back("write " + fileName);
    return backup;
  }
  std::vector<std::string> DeleteSettings() override {
    log.push_back("delete settings");
    return settingsLeft;
  }
  std::vector<std::string> DeleteSoundEvents() override {
    log.push_back("delete sounds");
    return soundsLeft;
  }
  void CloseWithoutSaving() override { log.push_back("close"); }
};

// Each confirmation as ScriptedHost logs it.
const std::string kConfirmStartup = "confirm " + MessageText(kMsgStartupConfirm);
const std::string kConfirmBackup = "confirm " + MessageText(kMsgBackupConfirm);
const std::string kConfirmUninstall = "confirm " + MessageText(kMsgUninstallConfirm);
const std::string kFile = "OrvanData261216143005.REG";

// The logged part of a formatted message, with name filling it; the empty default is for messages
// that name nothing.
std::string FirstLine(unsigned id, const std::string& name = "") {
  std::string t = FormatMessageText(id, name);
  return t.substr(0, t.find('\r'));
}

// A confirmed registration creates the shortcut and then informs; a failed save ends with the
// error instead; a declined confirmation stops before any shortcut is made.
TEST(StartupRegistration, DoneOnlyWhenTheShortcutWasSaved) {
  ScriptedHost ok;
  ok.answers = {true};
  RegisterStartup(ok);
  EXPECT_EQ(ok.log, (std::vector<std::string>{kConfirmStartup, "create shortcut",
                                              "inform " + FirstLine(kMsgStartupDone)}));
  ScriptedHost failing;
  failing.answers = {true};
  failing.shortcutSaves = false;
  RegisterStartup(failing);
  EXPECT_EQ(failing.log.back(), "error " + FirstLine(kMsgStartupFailed));
  ScriptedHost cancelled;
  cancelled.answers = {false};
  RegisterStartup(cancelled);
  EXPECT_EQ(cancelled.log, std::vector<std::string>{kConfirmStartup});
}

// Each case gives the write's result, what BackupSettings returns and the final log line; the
// confirmation and the write of kFile come first in every case, even when no settings are found.
TEST(Backup, DoneMessageOnlyForAFileThatHoldsTheSettings) {
  const struct { BackupWrite write; BackupOutcome outcome; std::string last; } cases[] = {
      {BackupWrite::Saved, BackupOutcome::Saved, "inform " + FirstLine(kMsgBackupDone, kFile)},
      {BackupWrite::Failed, BackupOutcome::Failed, "error " + FirstLine(kMsgBackupFailed, kFile)},
      {BackupWrite::NoSettings, BackupOutcome::NothingToSave,
       "error " + FirstLine(kMsgBackupNoSettings)},
  };
  for (const auto& c : cases) {
    ScriptedHost host;
    host.answers = {true};
    host.backup = c.write;
    EXPECT_EQ(BackupSettings(host), c.outcome);
    EXPECT_EQ(host.log, (std::vector<std::string>{kConfirmBackup, "write " + kFile, c.last}));
  }
}

TEST(Uninstall, CancelFirstChangesNothing) {
  ScriptedHost host;
  host.answers = {false};
  EXPECT_FALSE(Uninstall(host));
  EXPECT_EQ(host.log, std::vector<std::string>{kConfirmUninstall});
}

// The answers are yes to uninstalling and no to the backup: no write is logged, yet all three
// deletions run and the window closes.
TEST(Uninstall, DecliningTheBackupStillUninstalls) {
  ScriptedHost host;
  host.answers = {true, false};
  EXPECT_TRUE(Uninstall(host));
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          kConfirmUninstall, kConfirmBackup, "delete shortcut", "delete settings",
                          "delete sounds", "inform " + FirstLine(kMsgUninstallDone), "close"}));
}

// The third answer comes after the failed write: a no keeps everything, so Uninstall returns false
// and the question is the last thing logged, while a yes goes on to close.
TEST(Uninstall, FailedBackupAsksOnceMoreBeforeDeleting) {
  ScriptedHost keep;
  keep.answers = {true, true, false};
  keep.backup = BackupWrite::Failed;
  EXPECT_FALSE(Uninstall(keep));
  EXPECT_EQ(keep.log.back(), "confirm " + FirstLine(kMsgUninstallWithoutBackup));

  ScriptedHost go;
  go.answers = {true, true, true};
  go.backup = BackupWrite::Failed;
  EXPECT_TRUE(Uninstall(go));
  EXPECT_EQ(go.log.back(), "close");
}

TEST(Uninstall, SavedBackupThenEverythingGoes) {
  ScriptedHost host;
  host.answers = {true, true};
  EXPECT_TRUE(Uninstall(host));
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          kConfirmUninstall, kConfirmBackup, "write " + kFile,
                          "inform " + FirstLine(kMsgBackupDone, kFile), "delete shortcut",
                          "delete settings", "delete sounds",
                          "inform " + FirstLine(kMsgUninstallDone), "close"}));
}

// With the shortcut and the sounds refused, the incomplete error takes the place of the done
// message; its full text lists each leftover followed by '\r', the shortcut's before the sounds'.
TEST(Uninstall, RefusedDeletionsAreNamedInsteadOfDoneAndTheWindowStillCloses) {
  ScriptedHost host;
  host.answers = {true, false};
  host.shortcutLeft = {"ｼｮｰﾄｶｯﾄ C:\\Startup\\ｵﾙﾊﾞﾝﾃﾞﾙ.lnk"};
  host.soundsLeft = {"'\\AppEvents\\Schemes\\Apps\\Orvan' の削除に失敗しました"};
  EXPECT_TRUE(Uninstall(host));
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          kConfirmUninstall, kConfirmBackup, "delete shortcut", "delete settings",
                          "delete sounds", "error " + FirstLine(kMsgUninstallIncomplete), "close"}));
  EXPECT_EQ(host.lastError, FormatMessageText(kMsgUninstallIncomplete,
                                              host.shortcutLeft[0] + "\r" + host.soundsLeft[0] + "\r"));
  EXPECT_EQ(host.lastError.find(FirstLine(kMsgUninstallDone)), std::string::npos);

  // Many keys left: ten named, the rest counted.
  ScriptedHost many;
  many.answers = {true, false};
  for (int i = 0; i < 12; ++i) many.settingsLeft.push_back("key " + std::to_string(i));
  EXPECT_TRUE(Uninstall(many));
  // Twelve keys: key 0 to key 9 are named, then the count 12 - 10 = 2 follows key 9 directly, and
  // key 10 never appears.
  EXPECT_NE(many.lastError.find("key 9\rほか 2 件\r"), std::string::npos) << many.lastError;
  EXPECT_EQ(many.lastError.find("key 10"), std::string::npos);
  EXPECT_EQ(many.log.back(), "close");
}

}  // namespace
}  // namespace orv::cfgpages
