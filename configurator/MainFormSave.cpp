// Saving: the window's own state, the full save and the quick save with notice to the
// resident, Apply, OK, Cancel and the close rule, and the modified flags and marks; and
// what the start could not read, shown once the window is up.
#include "configurator/MainForm.h"
#include "configurator/ResidentLink.h"
#include "core/cfgwindow/WindowRules.h"
#include "core/grouppage/GroupLimit.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"

namespace orv::configurator {

namespace {

constexpr wchar_t kNoAnswer[] =
    L"Orvandelが応答しませんでした。設定は保存しましたが、反映されていない可能性があります。";
constexpr wchar_t kSaveFailed[] = L"設定を保存できませんでした。";

// Groups beyond the 32 numbers are left out of the save: named first, and the save happens
// only if the user agrees.
bool LeavingOutAgreed(HWND owner, const std::wstring& title,
                      const orv::settings::TEstablishGroupInfo& root) {
  const auto left = orv::grouppage::GroupsLeftOut(root);
  if (left.empty()) return true;
  orv::win::TraceLine("configurator: " + std::to_string(left.size()) + " groups without a number");
  const std::wstring text = orv::win::WideFromCp932(orv::grouppage::GroupsLeftOutText(left));
  return ::MessageBoxW(owner, text.c_str(), title.c_str(), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

}  // namespace

void MainForm::SaveFormState() {
  auto& info = FEstablish->FormInfo;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (::GetWindowPlacement(Handle(), &placement)) {
    // The restored rectangle comes in work-area coordinates; stored in screen ones.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& n = placement.rcNormalPosition;
    auto screen = orv::cfgwindow::WorkAreaToScreen(
        {n.left, n.top, n.right, n.bottom},
        {monitor.rcMonitor.left, monitor.rcMonitor.top, monitor.rcMonitor.right, monitor.rcMonitor.bottom},
        {monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right, monitor.rcWork.bottom});
    info.Bounds = {screen.left, screen.top, screen.Width(), screen.Height()};
  }
  info.WndState = ::IsZoomed(Handle()) ? 2 : ::IsIconic(Handle()) ? 1 : 0;
  const RECT tree = entryPage_->TreePanel().DesignedBounds();  // design units
  info.GroupTreeWidth = tree.right - tree.left;
  for (int i = 0; i < kEntryColumnCount; ++i) {
    info.ColumnWidth(i) = orv::forms::Unscale(entryPage_->EntryList().ColumnWidth(i));  // design units
  }
  info.ActivePage = PageControl->ActivePage();
  info.FinderToolVisible = FinderDocked();
  info.HideThisWnd = finder_->HideThisWnd().Checked();
  info.FindHideWnd = finder_->FindHideWnd().Checked();
}

bool MainForm::SaveSettings(bool all) {
  if (!created_) return false;  // a half-made window never writes over the settings
  // A group name being typed is ended first, keeping its text, so that the save holds it.
  if (TreeView_GetEditControl(TreeGroup->Handle()))
    TreeView_EndEditLabelNow(TreeGroup->Handle(), FALSE);
  if (!LeavingOutAgreed(Handle(), App().Title(), FEstablish->GroupCtrl().Root())) return false;
  orv::store::StoreResult result;
  if (all) {
    SaveFormState();
    // Every page gives its values as it shows them: a page never opened is made first, so
    // that what is written does not depend on which pages were looked at. One that cannot
    // be made leaves its part of the settings as it was read.
    for (int i = 0; i < orv::cfgwindow::kPageCount; ++i) {
      if (MakePage(i)) pages_[static_cast<size_t>(i)]->Save(*FEstablish);
    }
    result = FEstablish->SaveAll();
  } else {
    result = FEstablish->SaveGroups();
  }
  if (result.failed) {
    std::wstring text = kSaveFailed;
    for (const auto& problem : result.problems) {
      text += L"\n" + orv::win::WideFromCp932(orv::store::ProblemUserText(problem));
      orv::win::TraceLine("configurator: save " + orv::store::ProblemTraceText(problem));
    }
    ShowStatus(kSaveFailed);
    App().ShowError(orv::win::Cp932FromWide(text));
    return false;
  }
  if (!result.problems.empty()) {
    ShowStatus(orv::win::WideFromCp932(orv::store::ProblemUserText(result.problems.front())));
  }
  orv::win::TraceLine(all ? "configurator: saved all" : "configurator: saved groups");
  if (NotifyResident(all, FEstablish->EtcInfo.SaveAndRef) == NotifyResult::kNoAnswer) {
    ShowStatus(kNoAnswer);
  }
  TreeGroup->ForEach([this](orv::forms::TreeNode node) { TreeGroup->SetOverlay(node, -1); });
  entryPage_->RefreshEntryOverlays();
  return true;
}

void MainForm::ShowLoadProblems() {
  if (loadProblems_.empty()) return;
  std::string text = orv::store::ProblemListText(orv::store::kLoadProblemsHeading, loadProblems_);
  loadProblems_.clear();
  ::MessageBoxW(Handle(), orv::win::WideFromCp932(text).c_str(), App().Title().c_str(),
                MB_OK | MB_ICONWARNING);
}

bool MainForm::IsQuickSave() { return FEstablish->EtcInfo.QuickSave; }

void MainForm::SetGroupModified(bool value) {
  FGroupModified = value;
  groupPage_->UpdateButton().SetEnabled(value);
}

void MainForm::SetEntryModified(bool value) {
  FEntryModified = value;
  entryPage_->UpdateButton().SetEnabled(value);
}

void MainForm::ApplyClick() {
  if (!SaveSettings(true)) return;
  if (FindResident()) return;
  std::wstring error;
  if (!StartResident(Handle(), error)) {
    ShowStatus(error);
    ::MessageBoxW(Handle(), error.c_str(), App().Title().c_str(), MB_OK | MB_ICONWARNING);
  }
}

void MainForm::CancelClick() {
  FSaveOnClose = false;
  Close();
}

void MainForm::ExitClick() { Close(); }

// Every way of closing saves, unless cancelled; a failed save keeps the window open.
bool MainForm::CloseQuery() {
  if (!FSaveOnClose || !created_) return true;
  return SaveSettings(true);
}

}  // namespace orv::configurator
