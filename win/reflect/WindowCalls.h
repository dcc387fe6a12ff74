// Calls on other programs' windows that never leave the caller waiting on a program that
// has stopped: the thread of a window of another thread is asked first, with a bound,
// whether it answers at all; calls that wait for that thread run on a worker that the
// caller waits for at most the same bound (BoundedWorker.h), and single position and show
// changes go to it in their asynchronous forms. The caller's own windows are changed
// directly. This is the one place through which both programs reach other programs'
// windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "hooklib/HookMessages.h"

namespace orv::win {

// How long the caller waits for another thread to answer, or for a call into it to
// finish, before it leaves its window alone, in milliseconds.
constexpr UINT kAnswerBoundMs = 1000;

// The window belongs to a thread other than the caller's.
bool OfOtherThread(HWND wnd);

enum class Reach {
  kAnswers,  // handles messages: calls into it may go ahead
  kHung,     // did not answer within kAnswerBoundMs
  kStalled,  // an earlier call into it outlived the bound and it has not answered since
};

// Whether the window's thread handles a message within kAnswerBoundMs (at once for the
// caller's own windows). Messages sent to the caller meanwhile are handled while it waits,
// so a program that reports to the caller from inside the window's thread is answered.
// A window whose earlier call stalled is not asked while that call is still inside it.
Reach CheckAnswers(HWND wnd);
inline bool Answers(HWND wnd) { return CheckAnswers(wnd) == Reach::kAnswers; }

// Runs `work`, the calls for one window in their order, on a worker for a window of
// another thread (directly for the caller's own) and waits for it at most kAnswerBoundMs,
// handling sent messages meanwhile. False when the bound passed: the work is left to finish
// on its own, the window is traced once and CheckAnswers says kStalled for it until the
// work has finished and the window answers again. `work` must own what it uses.
bool CallBounded(HWND wnd, std::function<void()> work);

// SetWindowPos, asynchronous for a window of another thread.
BOOL PlaceWindow(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// ShowWindow, asynchronous (ShowWindowAsync) for a window of another thread.
void ShowWindowBounded(HWND wnd, int showCmd);

// A message whose answer the caller needs, sent with a bound (and given up on a hung
// thread); false when no answer came within boundMs.
bool SendBounded(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT boundMs, LRESULT* answer);

// A window's reported handle (orv::hook::ReportedHandle), and the window of one: the
// reported bits zero-extended, which the system accepts as the handle.
inline WPARAM ReportedHandle(HWND wnd) {
  return static_cast<WPARAM>(orv::hook::ReportedHandle(reinterpret_cast<std::uintptr_t>(wnd)));
}
inline HWND ReportedWindow(WPARAM wParam) { return reinterpret_cast<HWND>(orv::hook::ReportedHandle(wParam)); }

}  // namespace orv::win
