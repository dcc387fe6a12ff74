#include <string>

#include "core/drag/DragRules.h"
#include "core/text/TraceText.h"
#include "hooklib/HookMessages.h"
#include "resident/HookEventText.h"
#include "resident/EntryLookup.h"
#include "resident/drag/DragTracker.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/Sounds.h"
#include "win/window/VisibleFrame.h"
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

DragTracker::DragTracker(orv::forms::Application& app, HWND mainWindow,
                         const orv::settings::TEstablishCtrl& settings, PositionDisplay& display,
                         Snapper& snapper, FollowRunner& follow, orv::reentry::BusyState& busy)
    : app_(app),
      mainWindow_(mainWindow),
      settings_(settings),
      display_(display),
      snapper_(snapper),
      follow_(follow),
      busy_(busy) {}

bool DragTracker::DisplayWanted() const {
  return orv::drag::DisplayWanted(KeyHeld(VK_CONTROL), settings_.PosSnapInfo.ControlKeyViewPos);
}

bool DragTracker::TryStillSound() {
  // Once the loop plays, every further try would only be refused (or, where the system
  // does not refuse it, start the loop over).
  if (open_.stillPlaying) return true;
  if (!PlayLoopingSound(kSoundMoveStill)) return false;
  open_.stillPlaying = open_.Open();
  RemoveStillIdle();
  return true;
}

void DragTracker::InstallStillIdle() {
  app_.onIdle = [this] {
    MoveResizeStillIdle();
    return true;  // wait for the next message, then try again
  };
}

void DragTracker::RemoveStillIdle() { app_.onIdle = nullptr; }

void DragTracker::MoveResizeStillIdle() {
  // A drag whose window is gone never gets its end message.
  if (open_.Open() && open_.dragged && !::IsWindow(open_.dragged)) {
    Abandon("window gone");
    return;
  }
  TryStillSound();
}

void DragTracker::StartWatch() { ::SetTimer(mainWindow_, kDragWatchTimer, kDragWatchMs, nullptr); }

void DragTracker::StopWatch() { ::KillTimer(mainWindow_, kDragWatchTimer); }

void DragTracker::Watch() {
  if (!open_.Open()) {
    StopWatch();
    return;
  }
  if (open_.dragged && !::IsWindow(open_.dragged)) Abandon("window gone");
}

void DragTracker::Enter(HWND wnd) {
  if (!orv::win::IsFrameWindow(wnd)) return;
  PlayEventSound(kSoundMoveStart);

  open_ = OpenDrag{};
  open_.state = kDragEntered;
  open_.shownWindow = wnd;
  open_.dragged = wnd;
  orv::win::GetCaptionClass(wnd, open_.caption, open_.className);
  ::GetWindowRect(wnd, &open_.startRect);
  open_.shown.screen = POINT{open_.startRect.left, open_.startRect.top};
  SetDisplayedPosition(wnd);
  open_.shown.width = open_.startRect.right - open_.startRect.left;
  open_.shown.height = open_.startRect.bottom - open_.startRect.top;
  if (settings_.PosSnapInfo.VisibleFrame) open_.shown.margins = orv::win::VisibleFrameMargins(wnd);
  StartWatch();
  TraceWith([&] {
    return "drag start h=" + HandleText(wnd) + " caption=" +
           orv::text::QuoteForTrace(open_.caption) + " class=" +
           orv::text::QuoteForTrace(open_.className);
  });

  const orv::settings::TEstablishPosSnapInfo& p = settings_.PosSnapInfo;
  orv::drag::DisplayStartInput display;
  display.displayOn = p.ViewPos;
  if (p.ViewPos) {
    const auto* entry = FindAnyEntry(settings_, open_.caption, open_.className);
    display.entryOutOfDisplay = entry && orv::drag::OutOfDisplay(entry->Options);
    display.controlHeld = KeyHeld(VK_CONTROL);
    display.controlInverts = p.ControlKeyViewPos;
  }
  switch (orv::drag::DisplayAtStart(display)) {
    case orv::drag::DisplayStart::kOutOfDisplay:
      open_.shownWindow = nullptr;  // this drag shows nothing
      Trace("drag out of position display");
      break;
    case orv::drag::DisplayStart::kShown:
      display_.ShowPosition(open_.shown);
      display_.SetVisible(true);
      break;
    case orv::drag::DisplayStart::kOff:
    case orv::drag::DisplayStart::kHiddenByKey:
      break;
  }
  // The start sound usually still plays: the loop then begins once it has finished.
  if (!TryStillSound()) InstallStillIdle();
}

void DragTracker::SetDisplayedPosition(HWND wnd) {
  open_.framedChild = orv::win::IsFramedChild(wnd);
  POINT shown = open_.shown.screen;
  if (open_.framedChild) orv::win::ScreenToParent(wnd, open_.shown.screen, shown);
  open_.shown.left = shown.x;
  open_.shown.top = shown.y;
}

void DragTracker::Moving(HWND wnd, LPARAM param) {
  if (!open_.Open()) {
    RemoveStillIdle();
    return;
  }
  TryStillSound();
  if (!settings_.PosSnapInfo.ViewPos || wnd != open_.shownWindow) return;
  open_.state = kDragMoving;
  const auto value = static_cast<std::uint64_t>(param);
  open_.shown.screen = POINT{orv::hook::LowSigned(value), orv::hook::HighSigned(value)};
  POINT shown = open_.shown.screen;
  if (open_.framedChild) orv::win::ScreenToParent(wnd, open_.shown.screen, shown);
  open_.shown.left = shown.x;
  open_.shown.top = shown.y;
  // A program aware of each monitor's scale resizes itself when the drag takes it onto a
  // monitor of another scale, with no sizing message: the size is read back from the window.
  RECT now{};
  if (::GetWindowRect(wnd, &now)) {
    open_.shown.width = now.right - now.left;
    open_.shown.height = now.bottom - now.top;
  }
  UpdateDisplayForDrag();
}

void DragTracker::Sizing(HWND wnd, LPARAM param) {
  if (!open_.Open()) {
    RemoveStillIdle();
    return;
  }
  TryStillSound();
  if (!settings_.PosSnapInfo.ViewPos || wnd != open_.shownWindow) return;
  open_.state = kDragSizing;
  const auto value = static_cast<std::uint64_t>(param);
  open_.shown.width = orv::hook::LowSigned(value);
  open_.shown.height = orv::hook::HighSigned(value);
  UpdateDisplayForDrag();
}

void DragTracker::UpdateDisplayForDrag() {
  if (DisplayWanted()) {
    display_.ShowPosition(open_.shown);
    display_.SetVisible(true);
  } else {
    display_.SetVisible(false);
  }
}

void DragTracker::WindowHidden(HWND wnd) {
  // The display stays hidden until the drag ends: the display keeps saying "shown", so
  // that nothing shows it again before then.
  if (wnd == open_.shownWindow && open_.Open()) display_.HideKeepingState();
}

void DragTracker::WindowDestroyed(HWND wnd) {
  if (open_.Open() && wnd == open_.dragged) Abandon("window destroyed");
}

void DragTracker::Abandon(const char* why) {
  if (!open_.Open()) return;
  RemoveStillIdle();
  StopWatch();
  StopSounds();
  display_.SetVisible(false);
  TraceWith([&] { return "drag abandoned h=" + HandleText(open_.dragged) + " why=" + why; });
  open_.Close();
}

void DragTracker::Exit(HWND wnd) {
  if (!orv::win::IsFrameWindow(wnd)) return;  // an open drag stays open
  RemoveStillIdle();
  StopWatch();
  StopSounds();
  PlayEventSound(kSoundMoveEnd);
  display_.SetVisible(false);

  // Everything below may wait on the dragged program; a reload meanwhile is deferred.
  orv::reentry::BusyScope busy(busy_);
  const bool ownDrag = open_.Open() && wnd == open_.dragged;
  std::string caption = open_.caption;
  std::string className = open_.className;
  RECT startRect = open_.startRect;
  std::uint8_t state = open_.state;
  if (!ownDrag) {
    // No drag of this window is open (its enter message came too late or not at all):
    // its own entry, and a move as far as the snap can tell; no follow run.
    orv::win::GetCaptionClass(wnd, caption, className);
    ::GetWindowRect(wnd, &startRect);
    state = kDragMoving;
  }
  open_.Close();
  const auto* entry = FindAnyEntry(settings_, caption, className);
  TraceWith([&] {
    return "drag end h=" + HandleText(wnd) + " state=" + std::to_string(state) +
           (ownDrag ? "" : " unopened") + " entry=" + (entry ? "1" : "0");
  });
  const RECT end = snapper_.EndOfDrag(wnd, entry, startRect, state == kDragSizing, !ownDrag);
  if (ownDrag) follow_.StartMove(wnd, entry, startRect, end);
}

}  // namespace orv::resident
