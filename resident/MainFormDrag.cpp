// Move/size tracking: the resident follows each move/size loop of any window from its
// enter message to its end message, keeps the position display up to date, plays the
// three sound events, and at the end snaps the window and hands it to move following.
#include <string>

#include "core/lookup/FindEntry.h"
#include "core/text/TraceText.h"
#include "hooklib/HookMessages.h"
#include "resident/HookEventText.h"
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/Sounds.h"
#include "win/window/WindowHelpers.h"
#include "win/window/WindowRules.h"

namespace orv::resident {
namespace {

std::string HandleText(HWND wnd) {
  return ReportedHandleText(reinterpret_cast<std::uintptr_t>(wnd));
}

bool KeyHeld(int vk) { return (::GetAsyncKeyState(vk) & 0x8000) != 0; }

// While a drag is open its window is looked at this often: a program that is killed sends
// no end message, and while the looping sound plays no idle check runs.
constexpr UINT kDragWatchMs = 250;

}  // namespace

const orv::settings::TEstablishWindowInfo* MainForm::FindDragEntry(
    const std::string& caption, const std::string& className) const {
  // Over the whole tree, all four reflect actions, no caption required, from priority 0.
  std::int32_t priority = 0;
  return orv::lookup::FindEntry(FEstablish->GroupCtrl().Root(), caption, className,
                                orv::lookup::kRefActionsAnyUse, false, priority);
}

bool MainForm::DisplayWanted() const {
  return orv::win::rules::KeyActionPasses(KeyHeld(VK_CONTROL),
                                          FEstablish->PosSnapInfo.ControlKeyViewPos);
}

bool MainForm::TryStillSound() {
  // Once the loop plays, every further try would only be refused (or, where the system
  // does not refuse it, start the loop over).
  if (FTarget.StillPlaying) return true;
  if (!PlayLoopingSound(kSoundMoveStill)) return false;
  FTarget.StillPlaying = FTarget.Open();
  RemoveStillIdle();
  return true;
}

void MainForm::InstallStillIdle() {
  App().onIdle = [this] {
    MoveResizeStillIdle();
    return true;  // wait for the next message, then try again
  };
}

void MainForm::RemoveStillIdle() { App().onIdle = nullptr; }

void MainForm::MoveResizeStillIdle() {
  // A drag whose window is gone never gets its end message.
  if (FTarget.Open() && FTarget.Dragged && !::IsWindow(FTarget.Dragged)) {
    EndOpenDrag("window gone");
    return;
  }
  TryStillSound();
}

void MainForm::StartDragWatch() { ::SetTimer(Handle(), kDragWatchTimer, kDragWatchMs, nullptr); }

void MainForm::StopDragWatch() { ::KillTimer(Handle(), kDragWatchTimer); }

void MainForm::WatchOpenDrag() {
  if (!FTarget.Open()) {
    StopDragWatch();
    return;
  }
  if (FTarget.Dragged && !::IsWindow(FTarget.Dragged)) EndOpenDrag("window gone");
}

void MainForm::OnEnterSizeMove(HWND wnd) {
  if (!orv::win::IsFrameWindow(wnd)) return;
  PlayEventSound(kSoundMoveStart);

  FTarget = TTargetWndInfo{};
  FTarget.State = kDragEntered;
  FTarget.Handle = wnd;
  FTarget.Dragged = wnd;
  orv::win::GetCaptionClass(wnd, FTarget.Caption, FTarget.ClassName);
  ::GetWindowRect(wnd, &FTarget.StartRect);
  FTarget.ScreenPos = POINT{FTarget.StartRect.left, FTarget.StartRect.top};
  SetDisplayedPosition(wnd);
  FTarget.Width = FTarget.StartRect.right - FTarget.StartRect.left;
  FTarget.Height = FTarget.StartRect.bottom - FTarget.StartRect.top;
  StartDragWatch();
  TraceWith([&] {
    return "drag start h=" + HandleText(wnd) + " caption=" +
           orv::text::QuoteForTrace(FTarget.Caption) + " class=" +
           orv::text::QuoteForTrace(FTarget.ClassName);
  });

  if (FEstablish->PosSnapInfo.ViewPos) {
    const auto* entry = FindDragEntry(FTarget.Caption, FTarget.ClassName);
    if (entry && (entry->Options & orv::settings::kOptionNoPosView)) {
      FTarget.Handle = nullptr;  // this drag shows nothing
      Trace("drag out of position display");
    } else if (DisplayWanted()) {
      ShowPosition();
      SetPosViewVisible(true);
    }
  }
  // The start sound usually still plays: the loop then begins once it has finished.
  if (!TryStillSound()) InstallStillIdle();
}

void MainForm::SetDisplayedPosition(HWND wnd) {
  FTarget.IsChild = orv::win::IsFramedChild(wnd);
  POINT shown = FTarget.ScreenPos;
  if (FTarget.IsChild) orv::win::ScreenToParent(wnd, FTarget.ScreenPos, shown);
  FTarget.Left = shown.x;
  FTarget.Top = shown.y;
}

void MainForm::OnMoving(HWND wnd, LPARAM param) {
  if (!FTarget.Open()) {
    RemoveStillIdle();
    return;
  }
  TryStillSound();
  if (!FEstablish->PosSnapInfo.ViewPos || wnd != FTarget.Handle) return;
  FTarget.State = kDragMoving;
  const auto value = static_cast<std::uint64_t>(param);
  FTarget.ScreenPos = POINT{orv::hook::LowSigned(value), orv::hook::HighSigned(value)};
  POINT shown = FTarget.ScreenPos;
  if (FTarget.IsChild) orv::win::ScreenToParent(wnd, FTarget.ScreenPos, shown);
  FTarget.Left = shown.x;
  FTarget.Top = shown.y;
  // A program aware of each monitor's scale resizes itself when the drag takes it onto a
  // monitor of another scale, with no sizing message: the size is read back from the window.
  RECT now{};
  if (::GetWindowRect(wnd, &now)) {
    FTarget.Width = now.right - now.left;
    FTarget.Height = now.bottom - now.top;
  }
  UpdateDisplayForDrag();
}

void MainForm::OnSizing(HWND wnd, LPARAM param) {
  if (!FTarget.Open()) {
    RemoveStillIdle();
    return;
  }
  TryStillSound();
  if (!FEstablish->PosSnapInfo.ViewPos || wnd != FTarget.Handle) return;
  FTarget.State = kDragSizing;
  const auto value = static_cast<std::uint64_t>(param);
  FTarget.Width = orv::hook::LowSigned(value);
  FTarget.Height = orv::hook::HighSigned(value);
  UpdateDisplayForDrag();
}

void MainForm::UpdateDisplayForDrag() {
  if (DisplayWanted()) {
    ShowPosition();
    SetPosViewVisible(true);
  } else {
    SetPosViewVisible(false);
  }
}

void MainForm::OnWindowHidden(HWND wnd) {
  // The display stays hidden until the drag ends: FPosViewShown keeps saying "shown", so
  // that nothing shows it again before then.
  if (wnd == FTarget.Handle && FTarget.Open()) HidePosViewKeepingState();
}

void MainForm::OnWindowDestroyed(HWND wnd) {
  if (FTarget.Open() && wnd == FTarget.Dragged) EndOpenDrag("window destroyed");
}

void MainForm::EndOpenDrag(const char* why) {
  if (!FTarget.Open()) return;
  RemoveStillIdle();
  StopDragWatch();
  StopSounds();
  SetPosViewVisible(false);
  TraceWith([&] { return "drag abandoned h=" + HandleText(FTarget.Dragged) + " why=" + why; });
  FTarget.Close();
}

void MainForm::OnExitSizeMove(HWND wnd) {
  if (!orv::win::IsFrameWindow(wnd)) return;  // an open drag stays open
  RemoveStillIdle();
  StopDragWatch();
  StopSounds();
  PlayEventSound(kSoundMoveEnd);
  SetPosViewVisible(false);

  // Everything below may wait on the dragged program; a reload meanwhile is deferred.
  orv::reentry::BusyScope busy(busy_);
  const bool ownDrag = FTarget.Open() && wnd == FTarget.Dragged;
  std::string caption = FTarget.Caption;
  std::string className = FTarget.ClassName;
  RECT startRect = FTarget.StartRect;
  std::uint8_t state = FTarget.State;
  if (!ownDrag) {
    // No drag of this window is open (its enter message came too late or not at all):
    // its own entry, and a move as far as the snap can tell; no follow run.
    orv::win::GetCaptionClass(wnd, caption, className);
    ::GetWindowRect(wnd, &startRect);
    state = kDragMoving;
  }
  FTarget.Close();
  const auto* entry = FindDragEntry(caption, className);
  TraceWith([&] {
    return "drag end h=" + HandleText(wnd) + " state=" + std::to_string(state) +
           (ownDrag ? "" : " unopened") + " entry=" + (entry ? "1" : "0");
  });
  const RECT end = EndOfDragSnap(wnd, entry, startRect, state, !ownDrag);
  if (ownDrag) StartMoveFollow(wnd, entry, startRect, end);
}

}  // namespace orv::resident
