// The texts a problem is shown with: the trace line stays ASCII whatever the registry and
// the user's group names hold, and the user's line is the store's own message form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/StorePaths.h"
#include "core/store/StoreProblem.h"

namespace orv::store {
namespace {

struct TextCase {
  StoreProblem problem;
  const char* trace;
  const char* user;
};

// Each case is checked against a fixed trace line and a fixed user line. The trace is also scanned
// byte by byte, so no byte outside printable ASCII may survive, even when the key or value name
// holds non-ASCII bytes or a newline.
TEST(ProblemText, TraceIsAsciiAndUserLineHasTheStoresWording) {
  const std::string settings = kSettingsKey;
  const std::string groups = kGroupsKey;
  StoreProblem wrongType{ProblemKind::kWrongType, settings, "SnapGridW"};
  wrongType.foundType = kRegSz;
  wrongType.wantedType = kRegDword;
  // The trace strings are C++ literals: each doubled backslash is one backslash of output. So the
  // trace shows every path backslash doubled again, and a byte outside ASCII appears as a
  // backslash-x escape in the text.
  const TextCase cases[] = {
      {wrongType,
       "\"\\\\Software\\\\Quorvane\\\\Orvandel\\\\Settings\\\\SnapGridW\": REG_SZ where REG_DWORD "
       "belongs, ignored",
       "'\\Software\\Quorvane\\Orvandel\\Settings\\SnapGridW' のﾃﾞｰﾀ型が不正なため無視しました "
       "(REG_SZ)"},
      {{ProblemKind::kWriteFailed, settings, "ViewPos"},
       "\"\\\\Software\\\\Quorvane\\\\Orvandel\\\\Settings\\\\ViewPos\": cannot be written",
       "'\\Software\\Quorvane\\Orvandel\\Settings\\ViewPos' の設定に失敗しました"},
      {{ProblemKind::kDeleteFailed, groups, ""},
       "\"\\\\Software\\\\Quorvane\\\\Orvandel\\\\Groups\": cannot be deleted",
       "'\\Software\\Quorvane\\Orvandel\\Groups' の削除に失敗しました"},
      {{ProblemKind::kKeyNotCreated, "\\AppEvents\\Schemes\\Apps\\Orvan\\MoveResizeEnd", ""},
       "\"\\\\AppEvents\\\\Schemes\\\\Apps\\\\Orvan\\\\MoveResizeEnd\": key cannot be created, "
       "skipped",
       "ｷｰ '\\AppEvents\\Schemes\\Apps\\Orvan\\MoveResizeEnd' の作成に失敗しました"},
      // A group name is the user's text; a key name may hold anything the registry takes.
      {{ProblemKind::kGroupNotStored, groups, "ｸﾞﾙｰﾌﾟ\n"},
       "\"\\\\Software\\\\Quorvane\\\\Orvandel\\\\Groups\\\\\\xB8\\xDE\\xD9\\xB0\\xCC\\xDF\\x0A\": "
       "group without a number (more than 32 groups), not saved",
       "'\\Software\\Quorvane\\Orvandel\\Groups\\ｸﾞﾙｰﾌﾟ\n' ｸﾞﾙｰﾌﾟが32を超えたため、番号のないｸﾞﾙｰﾌﾟを"
       "保存できませんでした"},
      {{ProblemKind::kKeyUnreadable, groups + "\\新", ""},
       "\"\\\\Software\\\\Quorvane\\\\Orvandel\\\\Groups\\\\\\x90V\": sub-keys cannot be read, "
       "skipped",
       "'\\Software\\Quorvane\\Orvandel\\Groups\\新' のｻﾌﾞｷｰを読めませんでした"},
  };
  for (const TextCase& c : cases) {
    const std::string trace = ProblemTraceText(c.problem);
    // Labels any failure below with the produced trace, so a mismatch names its case.
    SCOPED_TRACE(trace);
    EXPECT_EQ(trace, c.trace);
    // This holds whether char is signed or not. A high byte is either negative or at least 0x80,
    // so it fails one of the two bounds either way. The streamed int shows which byte it was.
    for (char ch : trace) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << static_cast<int>(ch);
    EXPECT_EQ(ProblemUserText(c.problem), c.user);
  }
}

// ProblemListText gives the heading, a blank line, then at most ten user lines, each ending in
// CRLF. Past ten it adds a count of the rest: with 12 problems, ten lines follow and then the
// count 12 - 10 = 2.
TEST(ProblemText, ListShowsTenLinesThenHowManyMore) {
  // Builds n unreadable-key problems whose key paths differ only in the trailing number 0 to n-1.
  auto problems = [](size_t n) {
    std::vector<StoreProblem> list;
    for (size_t i = 0; i < n; ++i) {
      StoreProblem problem;
      problem.kind = ProblemKind::kKeyUnreadable;
      problem.keyPath = std::string(kGroupsKey) + "\\" + std::to_string(i);
      list.push_back(problem);
    }
    return list;
  };
  // line(i) builds i + 1 problems and keeps the last one, so it yields the user text of the
  // problem numbered i, plus CRLF.
  auto line = [&](size_t i) { return ProblemUserText(problems(i + 1).back()) + "\r\n"; };
  std::string ten = "見出し\r\n\r\n";
  for (size_t i = 0; i < 10; ++i) ten += line(i);
  EXPECT_EQ(ProblemListText("見出し", problems(10)), ten);
  EXPECT_EQ(ProblemListText("見出し", problems(12)), ten + "ほか 2 件\r\n");
  // A single problem gives one line, with no count after it.
  EXPECT_EQ(ProblemListText("見出し", problems(1)), "見出し\r\n\r\n" + line(0));
}

}  // namespace
}  // namespace orv::store
