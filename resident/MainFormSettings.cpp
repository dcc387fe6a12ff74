// Loading the settings and telling the user what could not be read.
#include <string>

#include "core/store/StoreProblem.h"
#include "core/text/TraceText.h"
#include "resident/MainForm.h"
#include "resident/ResidentTrace.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"

namespace orv::resident {
namespace {

// Recursive: returns how many groups lie below `group`, without counting `group` itself, and adds
// the entries of `group` and every descendant to `entries`. For example, a root with 2 entries and
// one subgroup holding 3 gives 1, and `entries` rises by 5. The caller must start `entries` at 0.
int CountGroups(const orv::settings::TEstablishGroupInfo& group, int& entries) {
  int groups = 0;
  entries += group.EntryCount();
  for (int i = 0; i < group.GroupCount(); ++i) {
    groups += 1 + CountGroups(*group.Groups(i), entries);
  }
  return groups;
}

}  // namespace

// Every load is traced, but only the start's result is kept, for ShowLoadProblems to show once the
// loop runs. It is moved only after the report has read it.
void MainForm::LoadSettings(bool atStart) {
  orv::store::StoreResult result = settings_.LoadAll();
  ReportStoreResult("load", result, atStart);
  if (atStart) startProblems_ = std::move(result);
}

void MainForm::ReloadGroups() {
  ReportStoreResult("reload groups", settings_.ReloadGroups(), false);
}

void MainForm::ReportStoreResult(const char* operation, const orv::store::StoreResult& result,
                                 bool /*showUser*/) {
  // The whole report, including the tree walk, is skipped when nobody listens.
  if (!orv::win::TraceEnabled()) return;
  for (const orv::store::StoreProblem& problem : result.problems) {
    orv::win::TraceLine(std::string("settings problem ") + orv::store::ProblemTraceText(problem));
  }
  int entries = 0;
  // Counted after the load or reload, over the whole tree from the root, so the root is not among
  // the groups.
  int groups = CountGroups(settings_.GroupCtrl().Root(), entries);
  orv::win::TraceLine(std::string("settings ") + operation + " groups=" + std::to_string(groups) +
                      " entries=" + std::to_string(entries) +
                      " problems=" + std::to_string(result.problems.size()) +
                      " version=" + orv::text::QuoteForTrace(settings_.Version) +
                      " defaultmenu=" + std::to_string(settings_.EtcInfo.DefaultMenu) +
                      " showtrayicon=" + (settings_.EtcInfo.ShowTrayIcon ? "1" : "0") +
                      " grid=" + std::to_string(settings_.PosSnapInfo.SnapGridW) + "x" +
                      std::to_string(settings_.PosSnapInfo.SnapGridH));
}

void MainForm::ShowLoadProblems() {
  const auto& problems = startProblems_.problems;
  if (problems.empty()) return;
  std::string text = orv::store::ProblemListText(orv::store::kLoadProblemsHeading, problems);
  // Cleared after the text is built, since `problems` refers to this same list, so a second call
  // shows nothing.
  startProblems_.problems.clear();
  // Modal to our hidden window only: the resident's own messages are still handled while
  // the box is open.
  ::MessageBoxW(Handle(), orv::win::WideFromCp932(text).c_str(), App().Title().c_str(),
                MB_OK | MB_ICONWARNING);
}

}  // namespace orv::resident
