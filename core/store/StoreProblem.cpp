/*
 * Turns store problems into text: one ASCII trace line and one code page 932 line for the user,
 * each naming the key or key\value concerned and what was wrong. The user lines are then gathered
 * into a message box text, cut after kProblemsShown lines with a count of the rest.
 */
#include "core/store/StoreProblem.h"

#include "core/text/TraceText.h"

namespace orv::store {

namespace {

// Names the common registry value types; any other type number is shown as "type " followed by its
// decimal value.
std::string TypeName(uint32_t type) {
  switch (type) {
    case kRegNone: return "REG_NONE";
    case kRegSz: return "REG_SZ";
    case kRegExpandSz: return "REG_EXPAND_SZ";
    case kRegBinary: return "REG_BINARY";
    case kRegDword: return "REG_DWORD";
    case kRegMultiSz: return "REG_MULTI_SZ";
    default: return "type " + std::to_string(type);
  }
}

// The key path alone for a problem about the key itself, otherwise the key path, a backslash and
// the value name.
std::string Where(const StoreProblem& p) {
  return p.valueName.empty() ? p.keyPath : p.keyPath + "\\" + p.valueName;
}

}  // namespace

std::string ProblemTraceText(const StoreProblem& p) {
  std::string what;
  switch (p.kind) {
    case ProblemKind::kWrongType:
      // kWrongType reads both type fields and the two size cases both size fields; every other
      // kind carries only its kind and the place.
      what = TypeName(p.foundType) + " where " + TypeName(p.wantedType) + " belongs, ignored";
      break;
    case ProblemKind::kTooLong:
      what = std::to_string(p.foundSize) + " bytes, longer than its " +
             std::to_string(p.fieldSize) + "-byte field, ignored";
      break;
    case ProblemKind::kWrongSize:
      what = std::to_string(p.foundSize) + " bytes where " + std::to_string(p.fieldSize) +
             " belong, ignored";
      break;
    case ProblemKind::kOutOfRange:
      what = "value out of range, ignored";
      break;
    case ProblemKind::kKeyUnreadable:
      what = "sub-keys cannot be read, skipped";
      break;
    case ProblemKind::kTooDeep:
      what = "groups nested too deeply, deeper ones skipped";
      break;
    case ProblemKind::kGroupNotStored:
      what = "group without a number (more than 32 groups), not saved";
      break;
    case ProblemKind::kWriteFailed:
      what = "cannot be written";
      break;
    case ProblemKind::kKeyNotCreated:
      what = "key cannot be created, skipped";
      break;
    case ProblemKind::kDeleteFailed:
      what = "cannot be deleted";
      break;
  }
  // Key and value names come from the registry and group names from the user: quoted, so
  // that the line stays ASCII whatever they hold.
  return orv::text::QuoteForTrace(Where(p)) + ": " + what;
}

std::string ProblemUserText(const StoreProblem& p) {
  std::string what;
  switch (p.kind) {
    case ProblemKind::kWrongType:
      what = "のﾃﾞｰﾀ型が不正なため無視しました (" + TypeName(p.foundType) + ")";
      break;
    case ProblemKind::kTooLong:
      what = "のﾃﾞｰﾀが長すぎるため無視しました (" + std::to_string(p.foundSize) + " ﾊﾞｲﾄ)";
      break;
    case ProblemKind::kWrongSize:
      what = "のﾃﾞｰﾀの長さが不正なため無視しました (" + std::to_string(p.foundSize) + " ﾊﾞｲﾄ)";
      break;
    case ProblemKind::kOutOfRange:
      what = "の値が範囲外のため無視しました";
      break;
    case ProblemKind::kKeyUnreadable:
      what = "のｻﾌﾞｷｰを読めませんでした";
      break;
    case ProblemKind::kTooDeep:
      what = "のｸﾞﾙｰﾌﾟの階層が深すぎるため、それより下を読みませんでした";
      break;
    case ProblemKind::kGroupNotStored:
      what = "ｸﾞﾙｰﾌﾟが32を超えたため、番号のないｸﾞﾙｰﾌﾟを保存できませんでした";
      break;
    case ProblemKind::kWriteFailed:
      what = "の設定に失敗しました";
      break;
    case ProblemKind::kDeleteFailed:
      what = "の削除に失敗しました";
      break;
    case ProblemKind::kKeyNotCreated:
      // A key that cannot be created gets a sentence of its own with the path inside it, so it
      // returns here instead of taking the common quoted-path-then-text form below.
      return "ｷｰ '" + Where(p) + "' の作成に失敗しました";
  }
  return "'" + Where(p) + "' " + what;
}

std::string ShownLines(const std::vector<std::string>& lines, const std::string& lineBreak) {
  std::string text;
  // Example: 13 lines with kProblemsShown = 10 give the first 10, each followed by lineBreak, then
  // "ほか 3 件" for the three left out.
  for (size_t i = 0; i < lines.size() && i < kProblemsShown; ++i) text += lines[i] + lineBreak;
  if (lines.size() > kProblemsShown) {
    text += "ほか " + std::to_string(lines.size() - kProblemsShown) + " 件" + lineBreak;
  }
  return text;
}

std::string ProblemListText(const std::string& heading, const std::vector<StoreProblem>& problems) {
  std::vector<std::string> lines;
  for (const StoreProblem& problem : problems) lines.push_back(ProblemUserText(problem));
  // Two CRLFs after the heading leave the empty line under it, and every problem line also ends in
  // CRLF.
  return heading + "\r\n\r\n" + ShownLines(lines, "\r\n");
}

}  // namespace orv::store
