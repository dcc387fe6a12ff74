// Group following: when one window of a group is moved, activated, minimised or restored,
// or closed, the other open windows of that group do the same. Each reaction is a run that
// occupies its kind's slot until the WM_FOLLOWDONE it posts is handled, so that the events
// the run itself causes start no further run of the same kind.
#include <string>

#include "core/follow/FollowRules.h"
#include "core/lookup/FindEntry.h"
#include "core/text/TraceText.h"
#include "resident/HookEventText.h"
#include "resident/EntryLookup.h"
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/Sounds.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/WindowHelpers.h"

namespace orv::resident {

using orv::win::PlaceWindow;
using orv::win::ReportedWindow;
using orv::win::ReportedHandle;
namespace {

using orv::follow::Kind;
using orv::forms::Handled;
using orv::forms::Message;
using orv::settings::TEstablishWindowInfo;

// The message each member window of a run is sent, by kind.
constexpr UINT kPerWindowMessage[orv::follow::kKinds] = {WM_FOLLOWACTIVE, WM_FOLLOWMOVE,
                                                        WM_FOLLOWMINRESTORE, WM_FOLLOWCLOSE};

std::string HandleText(HWND wnd) { return ReportedHandleText(ReportedHandle(wnd)); }
const char* KindName(int kind) { return orv::follow::kKindInfo[kind].name; }

struct EnumTarget {
  HWND mainWindow;
  UINT message;
};

BOOL CALLBACK FollowEnumProc(HWND wnd, LPARAM param) {
  const auto* target = reinterpret_cast<const EnumTarget*>(param);
  // Our own window of this thread: the handler runs at once, in enumeration order.
  ::SendMessageW(target->mainWindow, target->message, ReportedHandle(wnd), 0);
  return TRUE;
}

}  // namespace

void MainForm::BindFollowMessages() {
  for (int kind = 0; kind < orv::follow::kKinds; ++kind) {
    On(kPerWindowMessage[kind], [this, kind](const Message& msg) {
      FollowWindow(kind, ReportedWindow(msg.wParam));
      return Handled();
    });
  }
  On(WM_FOLLOWDONE, [this](const Message& msg) {
    if (orv::follow::ValidKind(msg.lParam)) FollowDone(static_cast<int>(msg.lParam));
    return Handled();
  });
}

bool MainForm::FollowMayStart(int kind) const {
  return follow_.Idle(kind) && orv::win::AltKeyPass(settings_.EtcInfo.AltKeyFollow);
}

void MainForm::FollowFromHook(int kind, HWND wnd) {
  if (!FollowMayStart(kind)) return;
  StartFollowRun(kind, wnd, FindAnyEntry(settings_, wnd));
}

void MainForm::StartMoveFollow(HWND wnd, const TEstablishWindowInfo* entry, const RECT& startRect,
                               const RECT& endRect) {
  if (!FollowMayStart(kFollowMove)) return;
  // The offset in screen coordinates: a framed child's end position is in its parent's
  // client area.
  POINT parentOrigin{0, 0};
  if (HWND parent = ::GetParent(wnd); parent != nullptr && orv::win::IsFramedChild(wnd)) {
    ::ClientToScreen(parent, &parentOrigin);
  }
  const orv::follow::Point32 offset = orv::follow::MoveOffset(
      {startRect.left, startRect.top}, {endRect.left, endRect.top},
      {parentOrigin.x, parentOrigin.y});
  FMoveOffset = POINT{offset.x, offset.y};
  StartFollowRun(kFollowMove, wnd, entry);
}

void MainForm::StartFollowRun(int kind, HWND wnd, const TEstablishWindowInfo* entry) {
  if (entry == nullptr || entry->Group() == nullptr) return;
  const orv::settings::TEstablishGroupInfo* group = entry->Group();
  if (!orv::follow::GroupFollows(group->Actions, static_cast<Kind>(kind))) return;

  orv::reentry::BusyScope busy(reload_->Busy());
  follow_.group[kind] = group;
  follow_.source[kind] = static_cast<std::uint32_t>(ReportedHandle(wnd));
  follow_.count[kind] = 0;
  if (kind == kFollowMinRestore) follow_.source[kFollowActivate] = kFollowBlocked;
  TraceWith([&] {
    std::string line = std::string("follow start kind=") + KindName(kind) +
                       " source=" + HandleText(wnd) +
                       " group=" + orv::text::QuoteForTrace(group->Name);
    if (kind == kFollowMove) {
      line += " offset=" + std::to_string(-FMoveOffset.x) + "," + std::to_string(-FMoveOffset.y);
    }
    if (kind == kFollowMinRestore) line += FRestoring ? " restore" : " minimize";
    return line;
  });

  LARGE_INTEGER started{}, ended{}, frequency{};
  ::QueryPerformanceCounter(&started);
  followMembers_[kind].clear();
  EnumTarget target{Handle(), kPerWindowMessage[kind]};
  ::EnumWindows(FollowEnumProc, reinterpret_cast<LPARAM>(&target));
  ::QueryPerformanceCounter(&ended);
  ::QueryPerformanceFrequency(&frequency);

  TraceWith([&] {
    const long long micros = (ended.QuadPart - started.QuadPart) * 1000000 / frequency.QuadPart;
    return std::string("follow run kind=") + KindName(kind) +
           " members=" + std::to_string(follow_.count[kind]) + followMembers_[kind] +
           " us=" + std::to_string(micros);
  });
  if (kind == kFollowMinRestore) {
    if (FRestoring) ::SetForegroundWindow(wnd);
    Post(WM_FOLLOWDONE, 0, kFollowMinRestore);
    Post(WM_FOLLOWDONE, 0, kFollowActivate);
  } else {
    Post(WM_FOLLOWDONE, 0, kind);
  }
}

void MainForm::FollowWindow(int kind, HWND wnd) {
  const orv::settings::TEstablishGroupInfo* group = follow_.group[kind];
  if (group == nullptr || ReportedHandle(wnd) == follow_.source[kind]) return;
  std::string caption, className;
  orv::win::GetCaptionClass(wnd, caption, className);
  std::int32_t priority = 0;
  // Any entry of the group or its sub-groups makes the window a member, even when another
  // group holds an entry that fits it better.
  if (orv::lookup::FindEntry(*group, caption, className, orv::lookup::kRefActionsAnyUse, false,
                             priority) == nullptr) {
    return;
  }
  // Moves and z-order changes go to the member asynchronously and a close request is
  // posted: none of them waits, but a member that has stopped answering is left alone. The
  // minimise and restore calls wait for the member, so it must answer within the bound
  // first and they run on a bounded worker.
  const orv::win::Reach reach =
      kind == kFollowMinRestore ? orv::win::CheckAnswers(wnd)
      : ::IsHungAppWindow(wnd)  ? orv::win::Reach::kHung
                                : orv::win::Reach::kAnswers;
  if (reach == orv::win::Reach::kStalled) return;  // traced once when its call stalled
  if (reach == orv::win::Reach::kHung) {
    TraceWith([&] {
      return std::string("follow skipped hung kind=") + KindName(kind) + " h=" + HandleText(wnd);
    });
    return;
  }
  bool followed = true;
  switch (kind) {
    case kFollowMove: {
      RECT r{};
      ::GetWindowRect(wnd, &r);
      const orv::follow::Point32 to = orv::follow::FollowedPosition(
          {r.left, r.top}, {FMoveOffset.x, FMoveOffset.y});
      PlaceWindow(wnd, nullptr, to.x, to.y, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
      break;
    }
    case kFollowActivate:
      // Right behind the activated window; the member handled last ends nearest to it.
      PlaceWindow(wnd, ReportedWindow(follow_.source[kFollowActivate]), 0, 0, 0, 0,
                  SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
      break;
    case kFollowClose:
      // The member closes as its own program decides; it may ask the user first.
      ::PostMessageW(wnd, WM_CLOSE, 0, 0);
      break;
    case kFollowMinRestore: {
      // Waited for (within the bound), so that the member's own minimise/restore event
      // reaches our queue while this run still occupies the slot.
      const bool iconic = ::IsIconic(wnd) != FALSE;
      if (FRestoring == iconic) {
        const bool restoring = FRestoring;
        followed = orv::win::CallBounded(wnd, [wnd, restoring] {
          if (restoring) {
            ::OpenIcon(wnd);
          } else {
            ::CloseWindow(wnd);
          }
        });
      } else {
        followed = false;
      }
      break;
    }
  }
  if (!followed) return;
  ++follow_.count[kind];
  // Listed in the run's one trace line, so that a large group is not slowed by the trace.
  if (orv::win::TraceEnabled()) followMembers_[kind] += " " + HandleText(wnd);
}

void MainForm::FollowDone(int kind) {
  const int followed = follow_.Done(kind);
  TraceWith([&] {
    return "follow done kind=" + std::to_string(kind) + " count=" + std::to_string(followed);
  });
  if (followed > 0) PlayEventSound(orv::follow::kKindInfo[kind].sound);
}

}  // namespace orv::resident
