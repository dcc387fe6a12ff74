// Mouse and keyboard input through SendInput, in absolute desktop coordinates, as a user
// would give it. Between the steps the calling thread keeps handling its messages.
#pragma once

#include <windows.h>

namespace orv::test {

void MouseMoveTo(POINT screen);
void MouseButton(bool down);  // left button
// The left button at `screen`: each event carries its own position, so a pointer position
// that Wine has not caught up with yet cannot move the press elsewhere.
void MouseButtonAt(POINT screen, bool down);
void Key(WORD vk, bool down);

// Presses the left button at `from`, moves in `steps` equal steps to `to`, and releases
// it, pausing `stepMs` after each input (handling this thread's messages meanwhile).
void Drag(POINT from, POINT to, int steps, DWORD stepMs = 60);

}  // namespace orv::test
