// Move/size tracking: the resident follows each move/size loop of any window from its
// enter message to its end message, keeps the position display up to date, plays the
// three sound events, and at the end snaps the window and hands it to move following.
#include <string>

#include "core/drag/DragRules.h"
#include "core/lookup/FindEntry.h"
#include "core/text/TraceText.h"
#include "hooklib/HookMessages.h"
#include "resident/HookEventText.h"
#include "resident/EntryLookup.h"
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/Sounds.h"
#include "win/window/WindowHelpers.h"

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

bool MainForm::DisplayWanted() const {
  return orv::drag::DisplayWanted(KeyHeld(VK_CONTROL), settings_.PosSnapInfo.ControlKeyViewPos);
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
  FTarget.Shown.screen = POINT{FTarget.StartRect.left, FTarget.StartRect.top};
  SetDisplayedPosition(wnd);
  FTarget.Shown.width = FTarget.StartRect.right - FTarget.StartRect.left;
  FTarget.Shown.height = FTarget.StartRect.bottom - FTarget.StartRect.top;
  StartDragWatch();
  TraceWith([&] {
    return "drag start h=" + HandleText(wnd) + " caption=" +
           orv::text::QuoteForTrace(FTarget.Caption) + " class=" +
           orv::text::QuoteForTrace(FTarget.ClassName);
  });

  const orv::settings::TEstablishPosSnapInfo& p = settings_.PosSnapInfo;
  orv::drag::DisplayStartInput display;
  display.displayOn = p.ViewPos;
  if (p.ViewPos) {
    const auto* entry = FindAnyEntry(settings_, FTarget.Caption, FTarget.ClassName);
    display.entryOutOfDisplay = entry && orv::drag::OutOfDisplay(entry->Options);
    display.controlHeld = KeyHeld(VK_CONTROL);
    display.controlInverts = p.ControlKeyViewPos;
  }
  switch (orv::drag::DisplayAtStart(display)) {
    case orv::drag::DisplayStart::kOutOfDisplay:
      FTarget.Handle = nullptr;  // this drag shows nothing
      Trace("drag out of position display");
      break;
    case orv::drag::DisplayStart::kShown:
      display_->ShowPosition(FTarget.Shown);
      display_->SetVisible(true);
      break;
    case orv::drag::DisplayStart::kOff:
    case orv::drag::DisplayStart::kHiddenByKey:
      break;
  }
  // The start sound usually still plays: the loop then begins once it has finished.
  if (!TryStillSound()) InstallStillIdle();
}

void MainForm::SetDisplayedPosition(HWND wnd) {
  FTarget.IsChild = orv::win::IsFramedChild(wnd);
  POINT shown = FTarget.Shown.screen;
  if (FTarget.IsChild) orv::win::ScreenToParent(wnd, FTarget.Shown.screen, shown);
  FTarget.Shown.left = shown.x;
  FTarget.Shown.top = shown.y;
}

void MainForm::OnMoving(HWND wnd, LPARAM param) {
  if (!FTarget.Open()) {
    RemoveStillIdle();
    return;
  }
  TryStillSound();
  if (!settings_.PosSnapInfo.ViewPos || wnd != FTarget.Handle) return;
  FTarget.State = kDragMoving;
  const auto value = static_cast<std::uint64_t>(param);
  FTarget.Shown.screen = POINT{orv::hook::LowSigned(value), orv::hook::HighSigned(value)};
  POINT shown = FTarget.Shown.screen;
  if (FTarget.IsChild) orv::win::ScreenToParent(wnd, FTarget.Shown.screen, shown);
  FTarget.Shown.left = shown.x;
  FTarget.Shown.top = shown.y;
  UpdateDisplayForDrag();
}

void MainForm::OnSizing(HWND wnd, LPARAM param) {
  if (!FTarget.Open()) {
    RemoveStillIdle();
    return;
  }
  TryStillSound();
  if (!settings_.PosSnapInfo.ViewPos || wnd != FTarget.Handle) return;
  FTarget.State = kDragSizing;
  const auto value = static_cast<std::uint64_t>(param);
  FTarget.Shown.width = orv::hook::LowSigned(value);
  FTarget.Shown.height = orv::hook::HighSigned(value);
  UpdateDisplayForDrag();
}

void MainForm::UpdateDisplayForDrag() {
  if (DisplayWanted()) {
    display_->ShowPosition(FTarget.Shown);
    display_->SetVisible(true);
  } else {
    display_->SetVisible(false);
  }
}

void MainForm::OnWindowHidden(HWND wnd) {
  // The display stays hidden until the drag ends: the display keeps saying "shown", so
  // that nothing shows it again before then.
  if (wnd == FTarget.Handle && FTarget.Open()) display_->HideKeepingState();
}

void MainForm::OnWindowDestroyed(HWND wnd) {
  if (FTarget.Open() && wnd == FTarget.Dragged) EndOpenDrag("window destroyed");
}

void MainForm::EndOpenDrag(const char* why) {
  if (!FTarget.Open()) return;
  RemoveStillIdle();
  StopDragWatch();
  StopSounds();
  display_->SetVisible(false);
  TraceWith([&] { return "drag abandoned h=" + HandleText(FTarget.Dragged) + " why=" + why; });
  FTarget.Close();
}

void MainForm::OnExitSizeMove(HWND wnd) {
  if (!orv::win::IsFrameWindow(wnd)) return;  // an open drag stays open
  RemoveStillIdle();
  StopDragWatch();
  StopSounds();
  PlayEventSound(kSoundMoveEnd);
  display_->SetVisible(false);

  // Everything below may wait on the dragged program; a reload meanwhile is deferred.
  orv::reentry::BusyScope busy(reload_->Busy());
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
  const auto* entry = FindAnyEntry(settings_, caption, className);
  TraceWith([&] {
    return "drag end h=" + HandleText(wnd) + " state=" + std::to_string(state) +
           (ownDrag ? "" : " unopened") + " entry=" + (entry ? "1" : "0");
  });
  const RECT end = snapper_->EndOfDrag(wnd, entry, startRect, state == kDragSizing, !ownDrag);
  if (ownDrag) follow_->StartMove(wnd, entry, startRect, end);
}

}  // namespace orv::resident
