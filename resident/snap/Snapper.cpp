// Grid snapping: at the end of a drag (by how the window was moved or resized) and on
// command for every window of the desktop at once. SnapWindow does the work for both.
//
// Another program's window is never waited on: a window whose program does not answer is
// skipped, and the new rectangle of a window of another thread is handed over
// asynchronously, so a hung program cannot freeze the resident.
#include <string>
#include <utility>
#include <vector>

#include "core/drag/DragRules.h"
#include "core/frame/VisibleFrame.h"
#include "core/snap/SnapGrid.h"
#include "core/text/TraceText.h"
#include "resident/HookEventText.h"
#include "resident/EntryLookup.h"
#include "resident/snap/Snapper.h"
#include "resident/ResidentTrace.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/VisibleFrame.h"
#include "win/window/WindowHelpers.h"

namespace orv::resident {

using orv::win::OfOtherThread;
namespace {

std::string HandleText(HWND wnd) {
  return ReportedHandleText(reinterpret_cast<std::uintptr_t>(wnd));
}

std::string RectText(int x, int y, int w, int h) {
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
         std::to_string(h);
}

bool ShiftHeld() { return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }

orv::snap::SnapRect SnappedRect(const orv::settings::TEstablishPosSnapInfo& p, const RECT& r,
                                const orv::frame::Margins& margins, bool position, bool size);
void PlaceSnapped(HWND wnd, const RECT& r, const orv::snap::SnapRect& s,
                  const orv::frame::Margins& margins, bool otherThread, bool hung);

}  // namespace

orv::snap::SnapRect Snapper::SnapWindow(HWND wnd, bool position, bool size) {
  return SnapWindowAs(wnd, position, size, orv::win::IsFramedChild(wnd));
}

orv::snap::SnapRect Snapper::SnapWindowAs(HWND wnd, bool position, bool size, bool framedChild) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  if (framedChild) {
    POINT topLeft{}, bottomRight{};
    orv::win::ScreenToParent(wnd, POINT{r.left, r.top}, topLeft);
    orv::win::ScreenToParent(wnd, POINT{r.right, r.bottom}, bottomRight);
    r = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  const orv::frame::Margins margins = FrameMargins(wnd);
  const orv::snap::SnapRect s = SnappedRect(settings_.PosSnapInfo, r, margins, position, size);
  if (!s.moved && !s.resized) return s;
  const bool otherThread = OfOtherThread(wnd);
  PlaceSnapped(wnd, r, s, margins, otherThread, otherThread && ::IsHungAppWindow(wnd));
  return s;
}

orv::frame::Margins Snapper::FrameMargins(HWND wnd) const {
  return settings_.PosSnapInfo.VisibleFrame ? orv::win::VisibleFrameMargins(wnd) : orv::frame::Margins{};
}

namespace {

// The window rectangle that puts r on the grid; with margins, its visible frame goes on the
// grid instead.
orv::snap::SnapRect SnappedRect(const orv::settings::TEstablishPosSnapInfo& p, const RECT& r,
                                const orv::frame::Margins& margins, bool position, bool size) {
  return orv::frame::SnapVisible(r.left, r.top, r.right - r.left, r.bottom - r.top, margins,
                                 {p.SnapGridW, p.SnapGridH, p.SnapAction}, position, size);
}

// Moves wnd (now at r) to s. A program the system already reports as not responding is
// left alone; any other thread's window gets its rectangle handed over without waiting.
void PlaceSnapped(HWND wnd, const RECT& r, const orv::snap::SnapRect& s,
                  const orv::frame::Margins& margins, bool otherThread, bool hung) {
  if (hung) {
    TraceWith([&] { return "snap skipped h=" + HandleText(wnd) + " not responding"; });
    return;
  }
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!s.moved) flags |= SWP_NOMOVE;
  if (!s.resized) flags |= SWP_NOSIZE;
  if (otherThread) flags |= SWP_ASYNCWINDOWPOS;
  const bool ok = ::SetWindowPos(wnd, nullptr, s.x, s.y, s.w, s.h, flags) != FALSE;
  TraceWith([&] {
    char flagText[16];
    std::snprintf(flagText, sizeof flagText, "0x%X", flags);
    return "snap h=" + HandleText(wnd) + " from=" + RectText(r.left, r.top, r.right - r.left,
                                                             r.bottom - r.top) +
           " to=" + RectText(s.x, s.y, s.w, s.h) + " flags=" + flagText +
           " result=" + (ok ? "1" : "0") +
           (margins.None() ? std::string()
                           : " margins=" + std::to_string(margins.left) + "," +
                                 std::to_string(margins.top) + "," + std::to_string(margins.right) +
                                 "," + std::to_string(margins.bottom));
  });
}

}  // namespace

Snapper::Snapper(const orv::settings::TEstablishCtrl& settings, HWND appWindow,
                 orv::reentry::BusyState& busy)
    : settings_(settings), appWindow_(appWindow), busy_(busy) {}

RECT Snapper::EndOfDrag(HWND wnd, const orv::settings::TEstablishWindowInfo* entry,
                        const RECT& startRect, bool endedSizing, bool unopened) {
  const orv::settings::TEstablishPosSnapInfo& p = settings_.PosSnapInfo;
  RECT now{};
  ::GetWindowRect(wnd, &now);
  orv::drag::EndOfDragInput in;
  in.entryOutOfSnap = entry && orv::drag::OutOfSnap(entry->Options);
  in.arranged = orv::win::IsArrangedBySystem(wnd);
  in.shiftHeld = ShiftHeld();
  in.shiftInverts = p.ShiftKeySnap;
  in.switches = {p.MovePosSnap, p.MoveSizeSnap, p.ResizePosSnap, p.ResizeSizeSnap};
  in.unopened = unopened;
  in.topLeftMoved = now.top != startRect.top || now.left != startRect.left;
  in.endedSizing = endedSizing;
  const orv::drag::EndOfDragPlan plan = orv::drag::PlanEndOfDrag(in);
  if (plan.skip != orv::drag::SnapSkip::kNone) {
    TraceWith([&] {
      return "snap none h=" + HandleText(wnd) + " why=" + orv::drag::SnapSkipText(plan.skip);
    });
    // As SnapWindow answers: a framed child's rectangle in its parent's client area.
    if (orv::win::IsFramedChild(wnd)) {
      ::MapWindowPoints(nullptr, ::GetParent(wnd), reinterpret_cast<POINT*>(&now), 2);
    }
    return now;
  }
  const orv::snap::SnapWhat what = plan.what;
  const orv::snap::SnapRect s = SnapWindow(wnd, what.position, what.size);
  return RECT{s.x, s.y, s.x + s.w, s.y + s.h};
}

// What one snap-all pass knows beyond each window: the settings it reads, and what it
// learned about each thread, so that a program with many windows is asked once.
struct Snapper::SnapAllPass {
  Snapper* snapper;
  bool position, size;
  bool anyOutOfSnap;  // an entry out of snap exists: each window's entry must be looked up
  DWORD ownThread;
  std::vector<std::pair<DWORD, bool>> hungThreads;  // thread, whether it is not responding

  bool IsHung(HWND wnd, DWORD thread) {
    for (const auto& [known, hung] : hungThreads)
      if (known == thread) return hung;
    const bool hung = ::IsHungAppWindow(wnd) != FALSE;  // asks the system; never waits on the thread
    hungThreads.emplace_back(thread, hung);
    return hung;
  }
};

BOOL CALLBACK Snapper::SnapEnumProc(HWND wnd, LPARAM param) {
  auto& pass = *reinterpret_cast<SnapAllPass*>(param);
  pass.snapper->SnapOneOfAll(wnd, pass);
  return TRUE;  // always over all top-level windows
}

// Every question here about another program's window is a call into the system (under
// Wine a round trip to its server), so each is asked once, in the order that lets most
// windows go after the fewest: style, extended style, rectangle (a window already on the
// grid is done), thread. What the pass already knows is not asked again: whether a
// thread is hung is asked once per thread, and only the resident's own thread can hold
// windows owned by its application window, so only those are asked for their owner.
void Snapper::SnapOneOfAll(HWND wnd, SnapAllPass& pass) {
  const LONG_PTR style = ::GetWindowLongPtrW(wnd, GWL_STYLE);
  // A top-level window is visible exactly when its own style says so.
  if (!(style & WS_VISIBLE) || (style & WS_CHILD)) return;
  const LONG_PTR exStyle = ::GetWindowLongPtrW(wnd, GWL_EXSTYLE);
  if (exStyle & WS_EX_TOOLWINDOW) return;
  // A framed child is placed in its parent's client area, which only SnapWindowAs reads.
  const bool framedChild = (exStyle & WS_EX_MDICHILD) != 0;
  RECT r{};
  if (!framedChild && !::GetWindowRect(wnd, &r)) return;
  const orv::frame::Margins margins = framedChild ? orv::frame::Margins{} : FrameMargins(wnd);
  const orv::snap::SnapRect s = SnappedRect(settings_.PosSnapInfo, r, margins, pass.position, pass.size);
  if (!framedChild && !s.moved && !s.resized) return;  // on the grid: nothing to do whatever the rules say
  const DWORD thread = ::GetWindowThreadProcessId(wnd, nullptr);
  const bool otherThread = thread != pass.ownThread;
  if (!otherThread && ::GetWindow(wnd, GW_OWNER) == appWindow_) return;
  if (orv::win::IsCloaked(wnd)) {
    TraceWith([&] { return "snap skipped h=" + HandleText(wnd) + " cloaked"; });
    return;
  }
  // Where the system itself has arranged a window (screen edge, Win+arrow, snap layouts),
  // the grid would undo its arrangement: the window is left to it.
  if (orv::win::IsArrangedBySystem(wnd)) {
    TraceWith([&] { return "snap skipped h=" + HandleText(wnd) + " arranged by the system"; });
    return;
  }
  // Only an entry out of snap changes anything here.
  if (pass.anyOutOfSnap) {
    const auto* entry = FindAnyEntry(settings_, wnd);
    if (entry && orv::drag::OutOfSnap(entry->Options)) return;
  }
  if (framedChild) {
    SnapWindowAs(wnd, pass.position, pass.size, true);
    return;
  }
  // The full handle: a handle cut to 16 bits, as the hook messages carry them, makes the
  // system look the window up again in every call.
  PlaceSnapped(wnd, r, s, margins, otherThread, otherThread && pass.IsHung(wnd, thread));
}

void Snapper::SnapAll(LPARAM which) {
  orv::reentry::BusyScope busy(busy_);
  TraceWith([&] {
    return std::string("snapall positions=") + ((which & 0xFF) ? "1" : "0") +
           " sizes=" + ((which & 0xFF0000) ? "1" : "0");
  });
  SnapAllPass pass{this, (which & 0xFF) != 0, (which & 0xFF0000) != 0,
                   orv::drag::AnyOutOfSnap(settings_.GroupCtrl().Root()), ::GetCurrentThreadId(), {}};
  ::EnumWindows(&Snapper::SnapEnumProc, reinterpret_cast<LPARAM>(&pass));
  Trace("snapall done");
}

}  // namespace orv::resident
