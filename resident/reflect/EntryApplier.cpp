// Applying registered entries: automatically when a window is shown or changes its
// caption, on command to every window, and the refusal to move a fixed window.
#include <string>

#include "core/lookup/FindEntry.h"
#include "core/text/TraceText.h"
#include "resident/HookEventText.h"
#include "resident/EntryLookup.h"
#include "resident/reflect/EntryApplier.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/Sounds.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/WindowHelpers.h"

namespace orv::resident {

using orv::win::ReportedWindow;
using orv::win::ReportedHandle;
namespace {

using orv::settings::TEstablishWindowInfo;

// THintWindow: the tooltips of programs made with the same class library as ours.
constexpr char kHintWindowClass[] = "THintWindow";

std::string HandleText(HWND wnd) { return ReportedHandleText(ReportedHandle(wnd)); }

}  // namespace

EntryApplier::EntryApplier(const orv::settings::TEstablishCtrl& settings, HWND mainWindow,
                           HWND appWindow, orv::reentry::BusyState& busy)
    : settings_(settings), mainWindow_(mainWindow), appWindow_(appWindow), busy_(busy) {}

bool EntryApplier::IsIgnoredWindow(HWND wnd) const {
  // GetParent gives the parent of a child and the owner of a popup: plain children and
  // dialogs are left alone, framed (MDI) children and overlapped windows are not.
  if (::GetParent(wnd) != nullptr && !orv::win::IsFramedChild(wnd)) return true;
  return ::GetWindow(wnd, GW_OWNER) == appWindow_;
}

void EntryApplier::AutoReflect(HWND wnd, bool captionChanged) {
  std::string caption, className;
  orv::win::GetCaptionClass(wnd, caption, className);
  if (className == kHintWindowClass) return;
  std::int32_t priority = 0;
  const TEstablishWindowInfo* entry =
      orv::lookup::FindEntry(settings_.GroupCtrl().Root(), caption, className,
                             orv::lookup::kRefActionsAutomatic, captionChanged, priority);
  if (entry == nullptr) return;
  orv::reentry::BusyScope busy(busy_);
  TraceWith([&] {
    return std::string("reflect auto ") + (captionChanged ? "caption" : "shown") +
           " h=" + HandleText(wnd) + " caption=" + orv::text::QuoteForTrace(caption);
  });
  if (Apply(wnd, *entry)) PlayEventSound("WndInfoAutoRef");
}

void EntryApplier::ManualReflect(HWND wnd) {
  std::string caption, className;
  orv::win::GetCaptionClass(wnd, caption, className);
  if (className == kHintWindowClass) return;  // as AutoReflect: tooltips are never reflected
  std::int32_t priority = 0;
  const TEstablishWindowInfo* entry =
      orv::lookup::FindEntry(settings_.GroupCtrl().Root(), caption, className,
                             orv::lookup::kRefActionsOnCommand, false, priority);
  if (entry == nullptr) return;
  orv::reentry::BusyScope busy(busy_);
  TraceWith([&] {
    return "reflect manual h=" + HandleText(wnd) + " caption=" + orv::text::QuoteForTrace(caption);
  });
  if (Apply(wnd, *entry)) PlayEventSound("WndInfoManualRef");
}

namespace {

struct ReflectRun {
  HWND mainWindow;
  int windows;
};

BOOL CALLBACK ReflectEnumProc(HWND wnd, LPARAM param) {
  auto* run = reinterpret_cast<ReflectRun*>(param);
  ++run->windows;
  // Sent to our own window of this thread: handled at once, in enumeration order.
  ::SendMessageW(run->mainWindow, WM_REFLECTWINDOW, ReportedHandle(wnd), 0);
  return TRUE;
}

}  // namespace

void EntryApplier::ReflectAll() {
  orv::reentry::BusyScope busy(busy_);
  Trace("reflectall start");
  LARGE_INTEGER started{}, ended{}, frequency{};
  ::QueryPerformanceCounter(&started);
  // Hidden windows, tool windows and our own windows are included.
  ReflectRun run{mainWindow_, 0};
  ::EnumWindows(ReflectEnumProc, reinterpret_cast<LPARAM>(&run));
  ::QueryPerformanceCounter(&ended);
  ::QueryPerformanceFrequency(&frequency);
  TraceWith([&] {
    return "reflectall end windows=" + std::to_string(run.windows) + " us=" +
           std::to_string((ended.QuadPart - started.QuadPart) * 1000000 / frequency.QuadPart);
  });
}

LRESULT EntryApplier::FixedWindowAnswer(HWND wnd) {
  const TEstablishWindowInfo* entry = FindAnyEntry(settings_, wnd);
  const bool fixed = entry != nullptr && (entry->Options & orv::settings::kOptionFixed) &&
                     orv::win::AltKeyPass(settings_.EtcInfo.AltKeyFollow);
  if (fixed) TraceWith([&] { return "fixed h=" + HandleText(wnd) + " refused"; });
  return fixed ? 1 : 0;
}

}  // namespace orv::resident
