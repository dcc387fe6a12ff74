// The patterns and captions that the pattern benchmark and the instruction count share.
//
// The patterns avoid double-byte characters whose trail byte is a metacharacter to the
// byte engines (0x5B-0x5E, 0x7B-0x7D, 0x7C: "ー" is 0x81 0x5B, "ソ" 0x83 0x5C), which they
// would misread; our engine reads them as characters either way.
#pragma once

#include <string>
#include <vector>

namespace orv::bench {

inline const std::vector<std::string> kAsciiCaptions = {
    "Untitled - Editor",
    "report-2024.txt - Editor",
    "Inbox (3) - Mail - someone@example.com",
    "Calculator",
    "C:\\Windows\\System32\\cmd.exe",
    "Settings",
    "Downloads - File Manager",
    "Budget.xls - Spreadsheet [Read-Only]",
};

inline const std::vector<std::string> kJapaneseCaptions = {
    "無題 - メモ帳",
    "議事録.txt - メモ帳",
    "受信トレイ (3) - メール",
    "電卓",
    "新規作成 - 文書エディター",
    "設定",
    "ダウンロード - エクスプローラー",
    "予算一覧.xls - 表計算 [読み取り専用]",
};

// What a lookup meets in turn on a Japanese desktop: English and Japanese captions mixed,
// some with digits, most fitting nothing.
inline const std::vector<std::string> kMixedCaptions = {
    "Untitled - Editor",
    "無題 - メモ帳",
    "Inbox (3) - Mail - someone@example.com",
    "受信トレイ (12) - メール",
    "C:\\Windows\\System32\\cmd.exe",
    "ダウンロード - エクスプローラー",
    "Budget.xls - Spreadsheet [Read-Only]",
    "新規作成 - 文書エディター",
    "Calculator",
    "予算一覧.xls - 表計算 [読み取り専用]",
    "Downloads - File Manager",
    "設定",
};

struct Case {
  const char* Name;
  const char* Pattern;
  const std::vector<std::string>* Captions;
};

inline const Case kCases[] = {
    {"ascii_literal", "Editor", &kAsciiCaptions},
    {"ascii_anchored", "^Untitled - ", &kAsciiCaptions},
    {"ascii_alternation", "(Editor|Mail|Spreadsheet)$", &kAsciiCaptions},
    {"ascii_set_repeat", "\\([0-9]+\\)", &kAsciiCaptions},
    {"ascii_dot_star", "^.*\\.txt - Editor$", &kAsciiCaptions},
    {"japanese_literal", "メモ帳", &kJapaneseCaptions},
    {"japanese_anchored", "^無題", &kJapaneseCaptions},
    {"japanese_alternation", "(メモ帳|電卓|文書)$", &kJapaneseCaptions},
    {"japanese_dot_star", "^.*\\.txt - メモ帳$", &kJapaneseCaptions},
    // Short literals and a bracketed digit set, over the mixed captions.
    {"mixed_short_literal", "Editor", &kMixedCaptions},
    {"mixed_japanese_short_literal", "メモ帳", &kMixedCaptions},
    {"mixed_digit_set", "[0-9]", &kMixedCaptions},
    {"mixed_digits_in_brackets", "\\([0-9]+\\)", &kMixedCaptions},
};

}  // namespace orv::bench
