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
#include "resident/follow/FollowRunner.h"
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

FollowRunner::FollowRunner(const orv::settings::TEstablishCtrl& settings, HWND mainWindow,
                           orv::reentry::BusyState& busy)
    : settings_(settings), mainWindow_(mainWindow), busy_(busy) {}

UINT FollowRunner::MemberMessage(int kind) { return kPerWindowMessage[kind]; }

void FollowRunner::BlockAll() { slots_.BlockAll(); }

void FollowRunner::ReleaseAllLater() {
  for (int kind : {kFollowActivate, kFollowMove, kFollowClose, kFollowMinRestore}) {
    ::PostMessageW(mainWindow_, WM_FOLLOWDONE, 0, kind);
  }
}

bool FollowRunner::MayStart(int kind) const {
  return slots_.Idle(kind) && orv::win::AltKeyPass(settings_.EtcInfo.AltKeyFollow);
}

void FollowRunner::FromHook(int kind, HWND wnd) {
  if (!MayStart(kind)) return;
  StartRun(kind, wnd, FindAnyEntry(settings_, wnd));
}

void FollowRunner::MinRestoreFromHook(HWND wnd, bool restoring) {
  if (!MayStart(kFollowMinRestore)) return;
  restoring_ = restoring;
  StartRun(kFollowMinRestore, wnd, FindAnyEntry(settings_, wnd));
}

void FollowRunner::StartMove(HWND wnd, const TEstablishWindowInfo* entry, const RECT& startRect,
                             const RECT& endRect) {
  if (!MayStart(kFollowMove)) return;
  // The offset in screen coordinates: a framed child's end position is in its parent's
  // client area. Both ends are the window rectangle of the same window, so the offset is
  // also that of its visible frame, and each member's visible frame moves by it as its
  // window rectangle does, whatever the VisibleFrame setting.
  POINT parentOrigin{0, 0};
  if (HWND parent = ::GetParent(wnd); parent != nullptr && orv::win::IsFramedChild(wnd)) {
    ::ClientToScreen(parent, &parentOrigin);
  }
  const orv::follow::Point32 offset = orv::follow::MoveOffset(
      {startRect.left, startRect.top}, {endRect.left, endRect.top},
      {parentOrigin.x, parentOrigin.y});
  moveOffset_ = POINT{offset.x, offset.y};
  StartRun(kFollowMove, wnd, entry);
}

void FollowRunner::StartRun(int kind, HWND wnd, const TEstablishWindowInfo* entry) {
  if (entry == nullptr || entry->Group() == nullptr) return;
  const orv::settings::TEstablishGroupInfo* group = entry->Group();
  if (!orv::follow::GroupFollows(group->Actions, static_cast<Kind>(kind))) return;

  orv::reentry::BusyScope busy(busy_);
  slots_.group[kind] = group;
  slots_.source[kind] = static_cast<std::uint32_t>(ReportedHandle(wnd));
  slots_.count[kind] = 0;
  if (kind == kFollowMinRestore) slots_.source[kFollowActivate] = kFollowBlocked;
  TraceWith([&] {
    std::string line = std::string("follow start kind=") + KindName(kind) +
                       " source=" + HandleText(wnd) +
                       " group=" + orv::text::QuoteForTrace(group->Name);
    if (kind == kFollowMove) {
      line += " offset=" + std::to_string(-moveOffset_.x) + "," + std::to_string(-moveOffset_.y);
    }
    if (kind == kFollowMinRestore) line += restoring_ ? " restore" : " minimize";
    return line;
  });

  LARGE_INTEGER started{}, ended{}, frequency{};
  ::QueryPerformanceCounter(&started);
  members_[kind].clear();
  EnumTarget target{mainWindow_, kPerWindowMessage[kind]};
  ::EnumWindows(FollowEnumProc, reinterpret_cast<LPARAM>(&target));
  ::QueryPerformanceCounter(&ended);
  ::QueryPerformanceFrequency(&frequency);

  TraceWith([&] {
    const long long micros = (ended.QuadPart - started.QuadPart) * 1000000 / frequency.QuadPart;
    return std::string("follow run kind=") + KindName(kind) +
           " members=" + std::to_string(slots_.count[kind]) + members_[kind] +
           " us=" + std::to_string(micros);
  });
  if (kind == kFollowMinRestore) {
    if (restoring_) ::SetForegroundWindow(wnd);
    ::PostMessageW(mainWindow_, WM_FOLLOWDONE, 0, kFollowMinRestore);
    ::PostMessageW(mainWindow_, WM_FOLLOWDONE, 0, kFollowActivate);
  } else {
    ::PostMessageW(mainWindow_, WM_FOLLOWDONE, 0, kind);
  }
}

void FollowRunner::FollowWindow(int kind, HWND wnd) {
  const orv::settings::TEstablishGroupInfo* group = slots_.group[kind];
  if (group == nullptr || ReportedHandle(wnd) == slots_.source[kind]) return;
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
          {r.left, r.top}, {moveOffset_.x, moveOffset_.y});
      PlaceWindow(wnd, nullptr, to.x, to.y, 0, 0, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
      break;
    }
    case kFollowActivate:
      // Right behind the activated window; the member handled last ends nearest to it.
      PlaceWindow(wnd, ReportedWindow(slots_.source[kFollowActivate]), 0, 0, 0, 0,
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
      if (restoring_ == iconic) {
        const bool restoring = restoring_;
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
  ++slots_.count[kind];
  // Listed in the run's one trace line, so that a large group is not slowed by the trace.
  if (orv::win::TraceEnabled()) members_[kind] += " " + HandleText(wnd);
}

void FollowRunner::Done(int kind) {
  const int followed = slots_.Done(kind);
  TraceWith([&] {
    return "follow done kind=" + std::to_string(kind) + " count=" + std::to_string(followed);
  });
  if (followed > 0) PlayEventSound(orv::follow::kKindInfo[kind].sound);
}

}  // namespace orv::resident
