// The finder tool at work in the settings window (its controller, members of MainForm):
// the cross-hair drag, the found window and what the entry page shows for it (the window
// itself, or its registered entry with AgreementSelect), the owner button, docking the
// finder panel or floating it in its own window, and live following of the page's edits
// onto the found window.
#include <cstdio>
#include <string>

#include "configurator/MainForm.h"
#include "core/cfgwindow/WindowRules.h"
#include "core/finder/CaptureValues.h"
#include "core/lookup/FindEntry.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"
#include "win/reflect/ApplyEntry.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/VisibleFrame.h"
#include "win/window/WindowHelpers.h"

namespace orv::configurator {

namespace {

constexpr wchar_t kCapturedStatus[] = L"検索したウィンドウの情報を表示しています。";
constexpr wchar_t kHungStatus[] =
    L"ウィンドウが応答しないため、設定内容を反映できませんでした。";
constexpr UINT kQuietFlags = SWP_NOMOVE | SWP_NOSIZE;

// The window under a screen point that a pick stands for.
HWND PickedAt(POINT screen) { return orv::win::GetTopFrame(::WindowFromPoint(screen)); }

}  // namespace

bool MainForm::BuildFinder() {
  finder_ = &Own<FinderPanel>();
  if (!finder_->Build(entryPage_->FinderPanel())) return false;
  FinderImage& cross = finder_->CrossHair();
  cross.onPress = [this](int button, POINT at) { FinderPress(button, at); };
  cross.onMove = [this](POINT at) { FinderMove(at); };
  cross.onRelease = [this](int button, POINT at) { FinderRelease(button, at); };
  cross.onCaptureLost = [this] { FinderCaptureLost(); };
  finder_->OwnerButton().onClick = [this] { FinderOwnerClick(); };
  // A click on an imitation takes its window again even when it is the found one.
  finder_->View().onPick = [this](HWND wnd) {
    FFoundWnd = nullptr;
    SetFoundWnd(wnd);
  };
  finder_->RefreshButton().onClick = [this] {
    Post(WM_COMMAND, MAKEWPARAM(kCmdViewerRefresh, 0), 0);
  };
  entryPage_->onShowEntry = [this] { SetFoundWnd(nullptr); };
  entryPage_->onListChange = [this] {
    FFoundWnd = nullptr;
    finder_->OwnerButton().SetEnabled(false);
  };
  entryPage_->onPageEdited = [this] { LiveFollow(); };
  return true;
}

// The floating window comes after the main form; with the panel not docked when the
// window was last closed, the panel moves into it at once (it is shown by Ctrl+F).
bool MainForm::CreateFinderForm() {
  FormFinder = &Own<TFormFinder>(App(), *PopupMenuMain);
  if (!FormFinder->Create()) return false;
  if (!FEstablish->FormInfo.FinderToolVisible) ToggleFinderDock();
  return true;
}

bool MainForm::FinderDocked() {
  orv::forms::MenuItem* item = PopupMenuMain->Find("PMenuItemAllwayShowFinder");
  return item && item->checked;
}

void MainForm::ToggleFinderDock() {
  orv::forms::MenuItem* item = PopupMenuMain->Find("PMenuItemAllwayShowFinder");
  if (!item || !FormFinder) return;
  item->checked = !item->checked;
  orv::forms::Panel& docked = entryPage_->FinderPanel();
  if (item->checked) {
    orv::forms::MoveChildControls(FormFinder->Base(), docked);
    FormFinder->Hide();
    docked.SetVisible(true);
  } else {
    orv::forms::MoveChildControls(docked, FormFinder->Base());
    docked.SetVisible(false);
  }
  orv::win::TraceLine(item->checked ? "configurator: finder docked" : "configurator: finder floating");
  FormResize();
  FillViewerWhenShown();
}

void MainForm::FindWindowCommand() {
  if (entryPage_->FinderPanel().IsVisible()) {
    SwitchPage(1);
    return;
  }
  FormFinder->ShowOnTop();
  FillViewerWhenShown();
}

void MainForm::RefreshDesktopView() {
  viewerFilled_ = true;
  finder_->View().Refresh(finder_->FindHideWnd().Checked());
  orv::win::TraceLine("configurator: viewer refresh");
}

// The viewer shows the desktop as it is when it is refreshed: a viewer that cannot be seen
// yet (the entry page not opened, the floating finder window not shown) waits. The refresh
// is posted, so that the window is drawn before the desktop is walked.
void MainForm::FillViewerWhenShown() {
  if (viewerFilled_ || !created_) return;
  const bool seen = FinderDocked() ? PageControl->ActivePage() == orv::cfgwindow::kEntryPage
                                   : FormFinder->Visible();
  if (!seen) return;
  viewerFilled_ = true;
  Post(WM_COMMAND, MAKEWPARAM(kCmdViewerRefresh, 0), 0);
}

void MainForm::FinderPress(int button, POINT at) {
  SetFoundWnd(nullptr);
  if (button != VK_LBUTTON) {
    // A right or middle press takes the window under the pointer at once.
    FinderRelease(button, at);
    return;
  }
  FFinderDragging = true;
  finder_->CrossHair().SetPictureVisible(false);
  ::RedrawWindow(finder_->ToolGroup().Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Made for each drag, at the cursor size for the scale the windows have now.
  crFinder.reset(MakeFinderCursor(finder_->CursorPicture()));
  if (crFinder) ::SetCursor(crFinder.get());
  if (finder_->HideThisWnd().Checked()) {
    const UINT hide = SWP_HIDEWINDOW | SWP_NOACTIVATE | kQuietFlags;
    if (FormFinder->Visible()) {
      ::SetWindowPos(FormFinder->Handle(), nullptr, 0, 0, 0, 0, hide | SWP_NOZORDER);
      finderFormHidden_ = true;
    }
    ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, hide | SWP_NOZORDER);
  }
  orv::win::TraceLine("configurator: finder drag");
}

void MainForm::FinderMove(POINT at) {
  if (!FFinderDragging) return;
  if (crFinder) ::SetCursor(crFinder.get());
  SetFoundWnd(PickedAt(at));
}

void MainForm::FinderRelease(int button, POINT at) {
  ShowFinderTool();
  if (!FFinderDragging) return;
  HWND wnd = PickedAt(at);
  if (button == VK_LBUTTON) FFinderDragging = false;
  ShowAfterFinderDrag();
  SetFoundWnd(wnd);
  orv::win::TraceLine("configurator: finder released");
}

// The mouse was taken away mid-drag (another program came forward, a system box opened):
// no release will come. The drag ends without taking a window, and everything it hid
// shows again.
void MainForm::FinderCaptureLost() {
  ShowFinderTool();
  if (!FFinderDragging) return;
  FFinderDragging = false;
  ShowAfterFinderDrag();
  SetFoundWnd(nullptr);
  orv::win::TraceLine("configurator: finder drag cancelled");
}

void MainForm::ShowFinderTool() {
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  finder_->CrossHair().SetPictureVisible(true);
}

void MainForm::ShowAfterFinderDrag() {
  ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | kQuietFlags);
  if (finderFormHidden_ || FormFinder->Visible()) {
    ::SetWindowPos(FormFinder->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | kQuietFlags);
  }
  finderFormHidden_ = false;
}

void MainForm::FinderOwnerClick() { SetFoundWnd(::GetWindow(FFoundWnd, GW_OWNER)); }

void MainForm::SetFoundWnd(HWND wnd) {
  if (wnd == FFoundWnd) {
    SetEntryModified(false);
    return;
  }
  FFoundWnd = nullptr;
  bool capture = true;
  if (FEstablish->EtcInfo.AgreementSelect) capture = !SelectFittingEntry(wnd);
  if (capture) {
    // The configurator never takes its own windows.
    if (wnd && ::GetWindow(wnd, GW_OWNER) == App().Handle()) wnd = nullptr;
    CaptureWindow(wnd);
  }
  finder_->View().Highlight(wnd);
  finder_->OwnerButton().SetEnabled(wnd && ::GetWindow(wnd, GW_OWNER) != nullptr);
  FFoundWnd = wnd;
  if (wnd && capture) entryPage_->ClearSelection();
  SetEntryModified(false);
}

void MainForm::CaptureWindow(HWND wnd) {
  ShowStatus(kCapturedStatus);
  orv::finder::WindowSnapshot window;
  if (wnd && ::IsWindow(wnd)) {
    window.exists = true;
    orv::win::GetCaptionClass(wnd, window.caption, window.className);
    window.visible = ::IsWindowVisible(wnd) != FALSE;
    window.iconic = ::IsIconic(wnd) != FALSE;
    window.zoomed = ::IsZoomed(wnd) != FALSE;
    RECT r{};
    ::GetWindowRect(wnd, &r);
    // With VisibleFrame on, the entry gets the rectangle the user sees: the window's
    // invisible borders (in its normal state) are left out.
    if (FEstablish->PosSnapInfo.VisibleFrame && !window.iconic && !window.zoomed) {
      const orv::frame::Box seen = orv::frame::VisibleOf({r.left, r.top, r.right, r.bottom},
                                                         orv::win::VisibleFrameMargins(wnd));
      r = RECT{seen.left, seen.top, seen.right, seen.bottom};
    }
    POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
    if (orv::win::IsFramedChild(wnd)) {
      orv::win::ScreenToParent(wnd, POINT{r.left, r.top}, topLeft);
      orv::win::ScreenToParent(wnd, POINT{r.right, r.bottom}, bottomRight);
    }
    window.left = topLeft.x;
    window.top = topLeft.y;
    window.right = bottomRight.x;
    window.bottom = bottomRight.y;
    window.style = static_cast<std::uint32_t>(::GetWindowLongW(wnd, GWL_STYLE));
    window.exStyle = static_cast<std::uint32_t>(::GetWindowLongW(wnd, GWL_EXSTYLE));
  }
  entryPage_->ShowValues(orv::finder::CaptureValues(window));
}

bool MainForm::SelectFittingEntry(HWND wnd) {
  if (!wnd || !::IsWindow(wnd)) return false;
  std::string caption, className;
  orv::win::GetCaptionClass(wnd, caption, className);
  std::int32_t priority = 0;
  orv::settings::TEstablishWindowInfo* entry =
      orv::lookup::FindEntry(FEstablish->GroupCtrl().Root(), caption, className,
                             orv::lookup::kRefActionsFinder, false, priority);
  if (!entry) return false;
  if (orv::forms::TreeNode node = groupPage_->FindGroupNode(entry->Group())) {
    TreeGroup->Select(node);
  }
  // The item is selected and focused; the keyboard focus stays where it is (a drag from
  // the floating finder must not bring the settings window forward).
  entryPage_->SelectEntryItem(entryPage_->FindEntryItem(entry), false);
  if (orv::win::DebugMode) {
    wchar_t text[64];
    std::swprintf(text, 64, L"優先度 %d の情報に適合しました.", static_cast<int>(priority));
    ShowDebugStatus(text);
  }
  return entryPage_->SelectedEntry() != nullptr;
}

// Each edit on the entry page goes at once to the found window while no drag runs.
void MainForm::LiveFollow() {
  if (!FEstablish->EtcInfo.FollowConfiguration || FFinderDragging || !FFoundWnd) return;
  entryPage_->EntryFromPage(*FScratchEntry);
  ApplyEntryToWindow(orv::win::ReportedHandle(FFoundWnd), FScratchEntry.get());
}

// The window comes in the 16-bit form of the hook messages, which the system takes as
// the handle.
void MainForm::ApplyEntryToWindow(WPARAM wnd16, const orv::settings::TEstablishWindowInfo* entry) {
  if (!entry) return;
  HWND wnd = orv::win::ReportedWindow(wnd16);
  orv::win::ApplyOptions options;  // the configurator changes the frame on every system
  // A window snapped to half the screen keeps its place when an attribute box is ticked.
  options.moveAfterStyleChange = false;
  options.showAgainTo = Handle();
  options.visibleFrame = FEstablish->PosSnapInfo.VisibleFrame;
  const orv::win::ApplyOutcome outcome =
      orv::win::ApplyEntry(wnd, orv::win::EntryValuesOf(*entry), options);
  if (outcome.result == orv::win::ApplyResult::kHung ||
      outcome.result == orv::win::ApplyResult::kStalled) {
    ShowStatus(kHungStatus);
    orv::win::TraceLine("configurator: live following skipped a window that does not answer");
  } else if (outcome.result == orv::win::ApplyResult::kApplied && orv::win::TraceEnabled()) {
    orv::win::TraceLine("configurator: live following applied parts=" +
                        std::to_string(entry->EntryParts));
  }
}

}  // namespace orv::configurator
