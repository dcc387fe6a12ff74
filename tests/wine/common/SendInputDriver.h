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

// Presses the left button at `from`, moves in `steps` equal steps to `to`, and releases
// it, pausing `stepMs` after each input (handling this thread's messages meanwhile).
// `afterStep(i)`, when given, runs after step i (1..steps) while the button is still down:
// to look at the screen during the drag or to press a key before the release.
void Drag(POINT from, POINT to, int steps, DWORD stepMs = 60,
          const std::function<void(int step)>& afterStep = {});

}  // namespace orv::test
