// Calls on other programs' windows that never leave the caller waiting on a hung
// program: the thread of a window of another thread is asked first, with a bound, whether
// it answers at all, and position and show changes go to it in their asynchronous forms.
// The caller's own windows are changed directly. Used by both programs.
#pragma once

#include <windows.h>

namespace orv::win {

// How long the caller waits for another thread to answer before it leaves its window
// alone, in milliseconds.
constexpr UINT kAnswerBoundMs = 1000;

// The window belongs to a thread other than the caller's.
bool OfOtherThread(HWND wnd);

// True when the window's thread handles a message within kAnswerBoundMs (at once for the
// caller's own windows). Nothing else is handled by the caller while it waits, so no other
// work of the caller runs in between.
bool Answers(HWND wnd);

// SetWindowPos, asynchronous for a window of another thread.
BOOL PlaceWindow(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// ShowWindow, asynchronous (ShowWindowAsync) for a window of another thread.
void ShowWindowBounded(HWND wnd, int showCmd);

// A message whose answer the caller needs, sent with a bound (and given up on a hung
// thread); false when no answer came within boundMs.
bool SendBounded(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT boundMs, LRESULT* answer);

}  // namespace orv::win

namespace orv::win {

// The window of a reported handle (the low 16 bits of its value, which the system accepts
// as the handle).
inline HWND ReportedWindow(WPARAM wParam) { return reinterpret_cast<HWND>(wParam & 0xFFFF); }
inline WPARAM ReportedHandle(HWND wnd) { return reinterpret_cast<UINT_PTR>(wnd) & 0xFFFF; }

}  // namespace orv::win
