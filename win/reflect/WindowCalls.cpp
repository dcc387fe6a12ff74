#include "win/reflect/WindowCalls.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "win/base/Trace.h"
#include "win/reflect/BoundedWorker.h"

namespace orv::win {
namespace {

// Windows whose last call outlived the bound, with that call's job. Only the calling
// (user-interface) thread touches it.
std::map<HWND, std::shared_ptr<const WorkDone>>& Stalled() {
  static std::map<HWND, std::shared_ptr<const WorkDone>> stalled;
  return stalled;
}

bool AnswersWithin(HWND wnd, UINT boundMs) {
  DWORD_PTR result = 0;
  // Without SMTO_BLOCK: messages sent to us meanwhile (a destroy report from the very
  // thread asked, which that thread sends with SMTO_BLOCK) are handled while we wait.
  return ::SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, boundMs,
                               &result) != 0;
}

void TraceStalled(HWND wnd) {
  if (!TraceEnabled()) return;
  char line[96];
  std::snprintf(line, sizeof line, "bounded call stalled h=0x%llX, left to finish",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(wnd) & 0xFFFF));
  TraceLine(line);
}

}  // namespace

bool OfOtherThread(HWND wnd) {
  return ::GetWindowThreadProcessId(wnd, nullptr) != ::GetCurrentThreadId();
}

Reach CheckAnswers(HWND wnd) {
  if (!OfOtherThread(wnd)) return Reach::kAnswers;
  auto& stalled = Stalled();
  auto it = stalled.find(wnd);
  if (it != stalled.end()) {
    if (!it->second->Finished()) return Reach::kStalled;
    if (!::IsWindow(wnd)) {
      stalled.erase(it);
      return Reach::kHung;
    }
  }
  const bool answers = AnswersWithin(wnd, kAnswerBoundMs);
  // The map may have changed while sent messages were handled.
  it = stalled.find(wnd);
  if (it == stalled.end()) return answers ? Reach::kAnswers : Reach::kHung;
  if (!answers) return Reach::kStalled;
  stalled.erase(it);
  return Reach::kAnswers;
}

bool CallBounded(HWND wnd, std::function<void()> work) {
  if (!OfOtherThread(wnd)) {
    work();
    return true;
  }
  BoundedRun run = RunBounded(std::move(work), kAnswerBoundMs);
  if (run.done) return true;
  Stalled()[wnd] = std::move(run.job);
  TraceStalled(wnd);
  return false;
}

BOOL PlaceWindow(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (OfOtherThread(wnd)) flags |= SWP_ASYNCWINDOWPOS;
  return ::SetWindowPos(wnd, insertAfter, x, y, cx, cy, flags);
}

void ShowWindowBounded(HWND wnd, int showCmd) {
  if (OfOtherThread(wnd)) {
    ::ShowWindowAsync(wnd, showCmd);
  } else {
    ::ShowWindow(wnd, showCmd);
  }
}

bool SendBounded(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT boundMs, LRESULT* answer) {
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutW(wnd, msg, wParam, lParam, SMTO_ABORTIFHUNG, boundMs, &result)) return false;
  *answer = static_cast<LRESULT>(result);
  return true;
}

}  // namespace orv::win
