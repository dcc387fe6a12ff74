// Loading the settings, telling the user what could not be read, and the reload queue:
// commands that other programs send while an operation of ours waits come back after it.
#include <string>

#include "core/store/StoreProblem.h"
#include "core/text/TraceText.h"
#include "resident/MainForm.h"
#include "resident/ResidentTrace.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"

namespace orv::resident {
namespace {

int CountGroups(const orv::settings::TEstablishGroupInfo& group, int& entries) {
  int groups = 0;
  entries += group.EntryCount();
  for (int i = 0; i < group.GroupCount(); ++i) {
    groups += 1 + CountGroups(*group.Groups(i), entries);
  }
  return groups;
}

}  // namespace

void MainForm::LoadSettings(bool atStart) {
  orv::store::StoreResult result = FEstablish->LoadAll();
  ReportStoreResult("load", result, atStart);
  if (atStart) startProblems_ = std::move(result);
}

void MainForm::ReloadGroups() {
  ReportStoreResult("reload groups", FEstablish->ReloadGroups(), false);
}

void MainForm::ReportStoreResult(const char* operation, const orv::store::StoreResult& result,
                                 bool /*showUser*/) {
  if (!orv::win::TraceEnabled()) return;
  for (const orv::store::StoreProblem& problem : result.problems) {
    orv::win::TraceLine(std::string("settings problem ") + orv::store::ProblemTraceText(problem));
  }
  int entries = 0;
  int groups = CountGroups(FEstablish->GroupCtrl().Root(), entries);
  orv::win::TraceLine(std::string("settings ") + operation + " groups=" + std::to_string(groups) +
                      " entries=" + std::to_string(entries) +
                      " problems=" + std::to_string(result.problems.size()) +
                      " version=" + orv::text::QuoteForTrace(FEstablish->Version) +
                      " defaultmenu=" + std::to_string(FEstablish->EtcInfo.DefaultMenu) +
                      " showtrayicon=" + (FEstablish->EtcInfo.ShowTrayIcon ? "1" : "0") +
                      " grid=" + std::to_string(FEstablish->PosSnapInfo.SnapGridW) + "x" +
                      std::to_string(FEstablish->PosSnapInfo.SnapGridH));
}

bool MainForm::DeferReload(const orv::forms::Message& msg) {
  // Not while an operation uses the group tree: it comes back when the operation ends.
  if (busy_.DeferIfBusy(msg.id, msg.wParam, msg.lParam)) {
    reloadPending_ = true;
    Trace("command reload deferred");
    return true;
  }
  reloadPending_ = false;
  return false;
}

bool MainForm::QueueReflectAllBehindReload(const orv::forms::Message& msg) {
  // The configurator's "save and reflect" sends the reload and then reflect-all: a reload
  // that had to wait must still come first, so that the new entries are applied.
  if (busy_.DeferIfBusy(msg.id, msg.wParam, msg.lParam)) {
    Trace("command reflectall deferred");
    return true;
  }
  if (!reloadPending_) return false;
  // The deferred reload is already posted: this goes behind it.
  Post(msg.id, msg.wParam, msg.lParam);
  Trace("command reflectall queued behind reload");
  return true;
}

bool MainForm::DeferCommandWhileBusy(const orv::forms::Message& msg, const char* name) {
  if (!busy_.DeferIfBusy(msg.id, msg.wParam, msg.lParam)) return false;
  TraceWith([&] { return std::string("command ") + name + " deferred"; });
  return true;
}

void MainForm::ShowLoadProblems() {
  const auto& problems = startProblems_.problems;
  if (problems.empty()) return;
  std::string text = orv::store::ProblemListText(orv::store::kLoadProblemsHeading, problems);
  startProblems_.problems.clear();
  // Modal to our hidden window only: the resident's own messages are still handled while
  // the box is open.
  ::MessageBoxW(Handle(), orv::win::WideFromCp932(text).c_str(), App().Title().c_str(),
                MB_OK | MB_ICONWARNING);
}

}  // namespace orv::resident
