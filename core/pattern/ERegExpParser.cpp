/*
 * Builds the exception's message from a fixed text for each error kind plus the 1-based character
 * position, and keeps both kind and position so callers can read them back.
 */
#include "core/pattern/ERegExpParser.h"

namespace orv::pattern {
namespace {

const char* Describe(PatternErrorKind kind) {
  switch (kind) {
    case PatternErrorKind::UnmatchedClose: return "対応する ( がない ) があります";
    case PatternErrorKind::UnclosedGroup: return "( が閉じていません";
    case PatternErrorKind::EmptyGroup: return "( ) の中が空です";
    case PatternErrorKind::EmptyAlternative: return "| の前か後ろが空です";
    case PatternErrorKind::NothingToRepeat: return "*, +, ? の前に繰り返す文字がありません";
    case PatternErrorKind::UnclosedSet: return "[ が閉じていません";
    case PatternErrorKind::ReversedRange: return "[ ] の範囲の始めが終わりより大きい";
    case PatternErrorKind::TrailingBackslash: return "\\ の後に文字がありません";
    case PatternErrorKind::TooDeep: return "( の入れ子が深すぎます";
  }
  // Reached only for a value outside the listed kinds, which then gets an empty description.
  return "";
}

}  // namespace

ERegExpParser::ERegExpParser(PatternErrorKind kind, int errorPos)
    : std::runtime_error(std::string("正規表現の構文エラー: ") + Describe(kind) + " (" +
                         std::to_string(errorPos) + "文字目)"),
      kind_(kind),
      errorPos_(errorPos) {}

}  // namespace orv::pattern
