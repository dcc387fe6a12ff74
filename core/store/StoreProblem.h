// What went wrong while the settings were read or written. A problem never stops a load:
// the value concerned counts as missing and the rest is read. The programs show the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/store/Registry.h"

namespace orv::store {

enum class ProblemKind {
  kWrongType,     // a value of another type than the field's
  kTooLong,       // a value longer than its field
  kWrongSize,       // a REG_DWORD value that is not 4 bytes long
  kOutOfRange,      // a number outside the values its setting can take
  kKeyUnreadable,   // the sub-keys of a key could not be listed
  kTooDeep,         // groups nested deeper than the registry allows
  kGroupNotStored,  // a group without a number (beyond 32 groups) was left out of a save
  kWriteFailed,     // a key could not be created or a value not written
  kKeyNotCreated,   // a key that only has to exist (a sound event's) could not be created
  kDeleteFailed,    // a key or value could not be removed
};

struct StoreProblem {
  ProblemKind kind;
  std::string keyPath;    // absolute, e.g. "\Software\Quorvane\Orvandel\Groups\0"
  std::string valueName;  // empty when the problem concerns the key itself
  uint32_t foundType = 0;   // kWrongType: the type found
  uint32_t wantedType = 0;  // kWrongType: the type of the field
  size_t foundSize = 0;     // kTooLong, kWrongSize: the size found
  size_t fieldSize = 0;     // kTooLong, kWrongSize: the size of the field
};

// The outcome of one store operation: Ok() when everything was read or written.
struct StoreResult {
  std::vector<StoreProblem> problems;
  bool failed = false;  // a save did not complete (the previously stored data is kept)

  bool Ok() const { return problems.empty() && !failed; }
};

// One ASCII line for a trace: "key\\value": what was wrong, the names quoted as
// QuoteForTrace does.
std::string ProblemTraceText(const StoreProblem& problem);
// One line in Japanese (code page 932) for a message box or a status bar, in the form
// 'key\value' の設定に失敗しました.
std::string ProblemUserText(const StoreProblem& problem);

// More lines would make a message box taller than the screen; the trace has them all.
inline constexpr size_t kProblemsShown = 10;

// The heading both programs show load problems under.
inline constexpr char kLoadProblemsHeading[] = "設定の一部を読み込めなかったため、既定値を使います。";

// Up to kProblemsShown of `lines`, each followed by `lineBreak`, then "ほか N 件" and a
// `lineBreak` for the rest.
std::string ShownLines(const std::vector<std::string>& lines, const std::string& lineBreak);

// The text of a message box listing problems (code page 932): `heading`, an empty line,
// then one line per problem up to kProblemsShown, and "ほか N 件" for the rest.
std::string ProblemListText(const std::string& heading, const std::vector<StoreProblem>& problems);

}  // namespace orv::store
