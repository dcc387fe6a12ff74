// Mouse and keyboard input through SendInput, in absolute desktop coordinates, as a user
// would give it. Between the steps the calling thread keeps handling its messages.
#pragma once

#include <windows.h>

#include <functional>

namespace orv::test {

void MouseMoveTo(POINT screen);
void MouseButton(bool down);  // left button
// The left button at `screen`: each event carries its own position, so a pointer position
// that Wine has not caught up with yet cannot move the press elsewhere.
void MouseButtonAt(POINT screen, bool down);
// The right button at `screen`, in the same way.
void RightButtonAt(POINT screen, bool down);
void Key(WORD vk, bool down);

// Moves the pointer to `screen` and handles this thread's messages until `done()` holds or
// `timeoutMs` have passed; the final value of `done()`. Under Wine a pointer event of the X
// server that was still on its way can put the pointer back where it was, or reach a window
// that was just shown before Wine knows it is there: while `done()` does not hold, the move is
// given again now and then (a move to where the pointer already is changes nothing else).
bool MoveUntil(POINT screen, const std::function<bool()>& done, DWORD timeoutMs = 10000);

// As MoveUntil, for what waits on the pointer resting in one place (a tooltip): the move
// is given again only when the pointer is found elsewhere, since each move, even to where
// the pointer already is, starts a hover timer again.
bool RestUntil(POINT screen, const std::function<bool()>& done, DWORD timeoutMs = 10000);

// Keeps `vk` down and handles this thread's messages until `done()` holds or `timeoutMs`
// have passed; the final value of `done()`. The key is left down. Under Wine a key given
// with SendInput is down in Wine's own key state only: when the pointer crosses into a Wine
// window (a pointer grab taken or given up does that; every move loop takes one, and its
// program may read the crossing a few drag steps later), Wine syncs its key state with the X
// server's, which never saw the press, and lets the key go. While `done()` does not hold, a
// key that reads as up is pressed (again), and `again()` runs then and every quarter second:
// what makes the other program look at the key once more (a drag step, for a program that
// reads the key as the window moves). It runs more than once because Wine answers a
// program's GetAsyncKeyState from a cache for up to 50 ms after it last read the key as up:
// the first look right after the new press may still see the key up.
bool KeyHeldUntil(WORD vk, const std::function<bool()>& done, const std::function<void()>& again,
                  DWORD timeoutMs = 10000);

// Presses the left button at `from`, moves in `steps` equal steps to `to`, and releases
// it, pausing `stepMs` after each input (handling this thread's messages meanwhile).
// `afterStep(i)`, when given, runs after step i (1..steps) while the button is still down:
// to look at the screen during the drag or to press a key before the release.
void Drag(POINT from, POINT to, int steps, DWORD stepMs = 60,
          const std::function<void(int step)>& afterStep = {});

// A caption or frame drag of `wnd`, a window of another thread, that its move/size loop
// follows: as Drag, except that after the press it waits until that thread is in the loop
// for `wnd` (GetGUIThreadInfo), which holds the pointer capture. Until then a step goes to
// whatever window lies under the pointer (off a frame being pulled out, the desktop's), and
// the loop never sees it; a program that is slow to begin the loop (a hook of another
// program answering its first message) would otherwise see only the release. False when
// the loop had not begun after 10 s; the steps and the release are given all the same.
bool DragFrame(HWND wnd, POINT from, POINT to, int steps, DWORD stepMs = 60,
               const std::function<void(int step)>& afterStep = {});

// The same over the whole virtual desktop: on a system of several monitors the positions
// above land on the primary monitor only (they are scaled over it), these anywhere on the
// desktop (MOUSEEVENTF_VIRTUALDESK, scaled over SM_X/YVIRTUALSCREEN and
// SM_CX/CYVIRTUALSCREEN). With one monitor both give the same input.
void DesktopMouseMoveTo(POINT screen);
void DesktopButtonAt(POINT screen, bool down);
// MoveUntil with a desktop position.
bool DesktopMoveUntil(POINT screen, const std::function<bool()>& done, DWORD timeoutMs = 10000);
// DragFrame with desktop positions: a drag that may begin, cross or end on another monitor.
bool DesktopDragFrame(HWND wnd, POINT from, POINT to, int steps, DWORD stepMs = 60,
                      const std::function<void(int step)>& afterStep = {});

}  // namespace orv::test
