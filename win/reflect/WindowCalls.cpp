#include "win/reflect/WindowCalls.h"

namespace orv::win {

bool OfOtherThread(HWND wnd) {
  return ::GetWindowThreadProcessId(wnd, nullptr) != ::GetCurrentThreadId();
}

bool Answers(HWND wnd) {
  if (!OfOtherThread(wnd)) return true;
  DWORD_PTR result = 0;
  // SMTO_BLOCK: while waiting the caller handles no sent messages of its own, so another
  // message cannot run in the middle of the caller's work.
  return ::SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerBoundMs,
                               &result) != 0;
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
