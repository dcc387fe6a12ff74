/*
 * Builds the backup file's name from a local time and finds message texts by number in a fixed
 * table. FormatMessageText and ConfirmationText both go through MessageText, so an unknown number
 * gives an empty text: the formatted form is then empty too, and a confirmation is just the line
 * break and the question.
 */
#include "core/cfgpages/BackupFile.h"

#include <cstdio>

namespace orv::cfgpages {

std::string BackupFileName(const LocalTime& now) {
  char stamp[32];
  // Each field is cut to two digits with % 100; the year goes through (y % 100 + 100) % 100 so it
  // stays in 0..99 even when negative. For example, 2024-03-05 09:07:02 gives "240305090702".
  std::snprintf(stamp, sizeof stamp, "%02d%02d%02d%02d%02d%02d", (now.year % 100 + 100) % 100,
                now.month % 100, now.day % 100, now.hour % 100, now.minute % 100,
                now.second % 100);
  return std::string("OrvanData") + stamp + ".REG";
}

namespace {

struct MessageRow {
  unsigned id;
  const char* text;
};

// "\r" is the line break of the message boxes.
const MessageRow kMessages[] = {
    {kMsgBackupDone,
     "設定情報を %s に保存しました。\r保存ファイルをダブルクリックすることで設定を復元できます。"},
    {kMsgAreYouSure, "よろしいですか？"},
    {kMsgStartupConfirm, "スタートメニューにO-Vandelを登録します。"},
    {kMsgUninstallConfirm, "スタートメニューからO-Vandelを削除し、また設定情報も削除します。"},
    {kMsgStartupDone, "スタートメニューのスタートアップグループに登録しました。"},
    {kMsgUninstallDone,
     "設定値などを削除しました。\r当画面終了後O-Vandelも終了させた後、ファイルを削除してください。"},
    {kMsgBackupConfirm, "設定情報を起動ディレクトリに保存します。"},
    {kMsgStartupFailed,
     "スタートアップに登録できませんでした。\rショートカット %s を作成できません。"},
    {kMsgBackupFailed,
     "設定情報を %s に保存できませんでした。\r起動ディレクトリに書き込めるか確認してください。"},
    {kMsgUninstallWithoutBackup,
     "設定情報のバックアップができませんでした。\rバックアップなしで設定情報を削除しますか？"},
    {kMsgBackupNoSettings, "保存する設定情報がありません。"},
    {kMsgUninstallIncomplete,
     "次のものを削除できませんでした。\r%s当画面は設定を保存せずに終了します。"},
};

}  // namespace

// Linear search in table order: the first row with the number wins, and no match gives an empty
// string.
std::string MessageText(unsigned id) {
  for (const MessageRow& row : kMessages)
    if (row.id == id) return row.text;
  return {};
}

std::string FormatMessageText(unsigned id, const std::string& name) {
  std::string text = MessageText(id);
  // Only the first "%s" is replaced. A text without one, including the empty text of an unknown
  // number, comes back unchanged.
  size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return text;
}

std::string ConfirmationText(unsigned id) {
  // "\r" is the message boxes' line break, so the question always stands on its own line.
  return MessageText(id) + "\r" + MessageText(kMsgAreYouSure);
}

}  // namespace orv::cfgpages
