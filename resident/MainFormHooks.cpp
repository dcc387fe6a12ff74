// The hook event messages of OrvMan31. Each is written to the trace as the resident
// decodes it and then handed to the feature it concerns.
#include <string>

#include "core/follow/FollowRules.h"
#include "core/hookhost/TrackingNotice.h"
#include "hooklib/HostProtocol.h"
#include "core/text/TraceText.h"
#include "hooklib/HookMessages.h"
#include "resident/HookEventText.h"
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "win/reflect/WindowCalls.h"
#include "win/base/Cp932.h"
#include "win/base/ProgramFolder.h"
#include "win/base/Trace.h"

namespace orv::resident {

using orv::win::ReportedWindow;
namespace {

using orv::forms::Handled;
using orv::forms::Message;

std::string CaptionForTrace(HWND wnd) {
  wchar_t text[512];
  int length = ::GetWindowTextW(wnd, text, static_cast<int>(std::size(text)));
  return orv::text::QuoteForTrace(orv::win::Cp932FromWide(
      std::wstring_view(text, length > 0 ? static_cast<size_t>(length) : 0)));
}

void TraceEvent(const Message& msg) {
  if (!orv::win::TraceEnabled()) return;
  std::string line = DescribeHookEvent(msg.id, msg.wParam, static_cast<std::uint64_t>(msg.lParam));
  if (msg.id == orv::hook::WM_HOOK_SETTEXT) {
    line += " caption=" + CaptionForTrace(ReportedWindow(msg.wParam));
  }
  orv::win::TraceLine(line);
}

}  // namespace

void MainForm::BindHookMessages() {
  using namespace orv::hook;
  // Every event the window-message and CBT hooks report; the shell hook's redraw keeps the
  // default handling as the resident never registers that hook.
  for (unsigned id : {WM_HOOK_MOVING, WM_HOOK_SIZING, WM_HOOK_ENTERSIZEMOVE, WM_HOOK_EXITSIZEMOVE,
                      WM_HOOK_SHOWWINDOW, WM_HOOK_SETTEXT, WM_HOOK_MINRESTORE, WM_HOOK_CBTMOVESIZE,
                      WM_HOOK_CREATED, WM_HOOK_DESTROY, WM_HOOK_ACTIVATE}) {
    On(id, [this](const Message& msg) {
      TraceEvent(msg);
      return Handled(HandleHookEvent(msg));
    });
  }
  On(WM_HOOK_HOSTREADY, [this](const Message& msg) {
    hooks_->HostReady(reinterpret_cast<HWND>(msg.wParam), static_cast<DWORD>(msg.lParam));
    return Handled(0);
  });
  // What the hook thread has to show: an error text, or that the host is given up.
  On(WM_APP_HOOKREPORT, [this](const Message& msg) {
    if (msg.lParam != 0)
      hooks_->Report(reinterpret_cast<const char*>(msg.lParam));
    else
      NoticeUntracked(false);
    return Handled(0);
  });
}

namespace {

bool OnSixtyFourBitWindows() {
  if (sizeof(void*) == 8) return true;
  BOOL wow64 = FALSE;
  return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

}  // namespace

bool MainForm::StartHookHost(bool standIn) {
  // Only the 64-bit edition has a host: it reaches the 32-bit programs.
  if (sizeof(void*) != 8) return false;
  // The hook thread watches it from here on: its announcement, its answers and its end.
  return hooks_->StartHost(
      orv::win::BesideProgram(standIn ? orv::hook::kHostProgram64 : orv::hook::kHostProgram32));
}

void MainForm::NoticeUntracked(bool hostWorks) {
  if (untrackedNoticed_) return;
  const auto notice = orv::hookhost::UntrackedNotice({sizeof(void*) == 8, OnSixtyFourBitWindows(), hostWorks});
  if (!notice) return;
  untrackedNoticed_ = true;
  orv::win::TraceLine(notice->trace);
  tray_->AddTipNotice(orv::win::WideFromCp932(notice->tip));
}

LRESULT MainForm::HandleHookEvent(const Message& msg) {
  using namespace orv::hook;
  const HWND wnd = ReportedWindow(msg.wParam);
  const auto lParam = static_cast<std::uint64_t>(msg.lParam);
  switch (msg.id) {
    // The drag.
    case WM_HOOK_ENTERSIZEMOVE:
      drag_->Enter(wnd);
      break;
    case WM_HOOK_MOVING:
      drag_->Moving(wnd, msg.lParam);
      break;
    case WM_HOOK_SIZING:
      drag_->Sizing(wnd, msg.lParam);
      break;
    case WM_HOOK_EXITSIZEMOVE:
      drag_->Exit(wnd);
      break;
    case WM_HOOK_SHOWWINDOW:
      if (lParam == 0) drag_->WindowHidden(wnd);
      if (lParam == 1 && !applier_->IsIgnoredWindow(wnd)) applier_->AutoReflect(wnd, false);
      break;
    case WM_HOOK_SETTEXT:
      if (!applier_->IsIgnoredWindow(wnd)) applier_->AutoReflect(wnd, true);
      break;
    case WM_HOOK_CBTMOVESIZE:
      // OR-ed into the CBT hook's result: non-zero refuses the move or resize.
      return applier_->FixedWindowAnswer(wnd);
    case WM_HOOK_ACTIVATE:
      if (orv::follow::ActivationStartsRun(lParam)) follow_->FromHook(kFollowActivate, wnd);
      break;
    case WM_HOOK_MINRESTORE:
      if (orv::follow::MinRestoreStartsRun(lParam)) {
        follow_->MinRestoreFromHook(wnd, lParam == kScRestore);
      }
      break;
    case WM_HOOK_DESTROY:
      // Sent while the window is being destroyed: its caption and class can still be read.
      drag_->WindowDestroyed(wnd);
      follow_->FromHook(kFollowClose, wnd);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace orv::resident
