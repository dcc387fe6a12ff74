// The backup file's name and the message texts around it.
#include <gtest/gtest.h>

#include "core/cfgpages/BackupFile.h"

namespace orv::cfgpages {
namespace {

TEST(BackupFileName, TwoDigitFieldsOfTheLocalTime) {
  EXPECT_EQ(BackupFileName({2026, 12, 16, 9, 5, 7}), "OrvanData261216090507.REG");
  EXPECT_EQ(BackupFileName({2000, 1, 1, 0, 0, 0}), "OrvanData000101000000.REG");
  EXPECT_EQ(BackupFileName({1999, 12, 31, 23, 59, 59}), "OrvanData991231235959.REG");
  // Within one second the name is the same: the second backup replaces the first.
  EXPECT_EQ(BackupFileName({2026, 3, 4, 5, 6, 7}), BackupFileName({2026, 3, 4, 5, 6, 7}));
}

TEST(Messages, DoneMessageNamesTheFileAndConfirmationsAsk) {
  std::string done = FormatMessageText(kMsgBackupDone, "OrvanData261216090507.REG");
  EXPECT_EQ(done.find("%s"), std::string::npos);
  EXPECT_EQ(done.rfind("設定情報を OrvanData261216090507.REG に保存しました。\r", 0), 0u);
  EXPECT_EQ(ConfirmationText(kMsgStartupConfirm),
            std::string("スタートメニューにO-Vandelを登録します。\rよろしいですか？"));
  EXPECT_EQ(MessageText(1), "");
}

}  // namespace
}  // namespace orv::cfgpages
