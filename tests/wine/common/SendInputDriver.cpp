/*
 * Gives mouse and keyboard input through SendInput, mapping positions onto the 0..65535 absolute
 * scale of the primary screen or the virtual desktop. After each step it handles the caller's
 * messages through MessagePump. The ...Until helpers wrap PumpUntil with a check that gives again,
 * paced by kInputAgainMs, any input Wine may have dropped. Drags press the button, move in linear
 * steps and release it. Frame drags also wait, through GetGUIThreadInfo, until the target thread
 * is in its move/size loop.
 */
#include "tests/wine/common/SendInputDriver.h"

#include "tests/wine/common/MessagePump.h"

namespace orv::test {

namespace {

// Absolute mouse input is given on a 0..65535 scale over the primary screen.
LONG Normalized(LONG value, int extent) {
  // Guards the division by extent - 1 below; everything maps to 0.
  if (extent <= 1) return 0;
  // Maps 0..extent-1 onto 0..65535, rounded to the nearest value, with a 64-bit product against
  // overflow. With extent 1920, x 960 gives 32785 and x 1919 gives 65535.
  return static_cast<LONG>((static_cast<long long>(value) * 65535 + (extent - 1) / 2) / (extent - 1));
}

void SendMouse(DWORD flags, POINT screen) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = Normalized(screen.x, ::GetSystemMetrics(SM_CXSCREEN));
  in.mi.dy = Normalized(screen.y, ::GetSystemMetrics(SM_CYSCREEN));
  // MOUSEEVENTF_MOVE is always set, so every button event also places the pointer at its own
  // position.
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof in);
}

// How often input that Wine may have lost (a pointer move, a held key) is given again while
// the program has not reacted to it.
constexpr ULONGLONG kInputAgainMs = 250;

POINT Cursor() {
  POINT p{};
  ::GetCursorPos(&p);
  return p;
}

}  // namespace

void MouseMoveTo(POINT screen) { SendMouse(0, screen); }

// Presses at wherever GetCursorPos says the pointer is now.
void MouseButton(bool down) { SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, Cursor()); }

void MouseButtonAt(POINT screen, bool down) {
  SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, screen);
}

void RightButtonAt(POINT screen, bool down) {
  SendMouse(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP, screen);
}

void Key(WORD vk, bool down) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &in, sizeof in);
}

void Press(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

void PressWith(WORD modifier, WORD vk) {
  Key(modifier, true);
  Press(vk);
  Key(modifier, false);
}

void ClickAt(POINT screen, bool right) {
  constexpr DWORD kClickPaceMs = 30;
  // Both functions share one signature, so a plain function pointer chooses between them.
  const auto button = right ? RightButtonAt : MouseButtonAt;
  MouseMoveTo(screen);
  PumpFor(kClickPaceMs);
  button(screen, true);
  PumpFor(kClickPaceMs);
  button(screen, false);
  PumpFor(kClickPaceMs);
}

namespace {

// Moves the pointer to `screen` with `move` until `done`, moving it again while it is
// elsewhere or each kInputAgainMs.
bool MoveUntilWith(void (*move)(POINT), POINT screen, const std::function<bool()>& done,
                   DWORD timeoutMs) {
  move(screen);
  // The deadline after which the move is given again even if the pointer reads as in place.
  ULONGLONG again = ::GetTickCount64() + kInputAgainMs;
  return PumpUntil([&] {
    if (done()) return true;
    const POINT now = Cursor();
    const ULONGLONG tick = ::GetTickCount64();
    // Gives the move again when the pointer is elsewhere or the period has passed, then restarts
    // the period.
    if (now.x != screen.x || now.y != screen.y || tick >= again) {
      move(screen);
      again = tick + kInputAgainMs;
    }
    return false;
  }, timeoutMs);
}

}  // namespace

bool MoveUntil(POINT screen, const std::function<bool()>& done, DWORD timeoutMs) {
  return MoveUntilWith(&MouseMoveTo, screen, done, timeoutMs);
}

bool RestUntil(POINT screen, const std::function<bool()>& done, DWORD timeoutMs) {
  MouseMoveTo(screen);
  return PumpUntil([&] {
    if (done()) return true;
    const POINT now = Cursor();
    if (now.x != screen.x || now.y != screen.y) MouseMoveTo(screen);
    return false;
  }, timeoutMs);
}

bool KeyHeldUntil(WORD vk, const std::function<bool()>& done, const std::function<void()>& again,
                  DWORD timeoutMs) {
  ULONGLONG next = ::GetTickCount64() + kInputAgainMs;
  return PumpUntil([&] {
    if (done()) return true;
    // The high bit of GetAsyncKeyState is set while the key is down.
    const bool up = (::GetAsyncKeyState(vk) & 0x8000) == 0;
    if (up) Key(vk, true);
    const ULONGLONG tick = ::GetTickCount64();
    // `again` runs after each new press and otherwise once per period.
    if (up || tick >= next) {
      if (again) again();
      next = tick + kInputAgainMs;
    }
    return false;
  }, timeoutMs);
}

namespace {

// Drag, with `pressed()` (when given) run after the press.
void DragWith(POINT from, POINT to, int steps, DWORD stepMs, const std::function<void()>& pressed,
              const std::function<void(int step)>& afterStep) {
  // Fewer than one step would divide by zero in the step formula below.
  if (steps < 1) steps = 1;
  MouseMoveTo(from);
  PumpFor(stepMs);
  SendMouse(MOUSEEVENTF_LEFTDOWN, from);
  PumpFor(stepMs);
  if (pressed) pressed();
  for (int i = 1; i <= steps; ++i) {
    // Integer interpolation whose last step lands exactly on `to`. From x 0 to 10 in 3 steps it
    // gives 3, 6 and 10.
    const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
    MouseMoveTo(p);
    PumpFor(stepMs);
    if (afterStep) afterStep(i);
  }
  SendMouse(MOUSEEVENTF_LEFTUP, to);
  PumpFor(stepMs);
}

}  // namespace

void Drag(POINT from, POINT to, int steps, DWORD stepMs,
          const std::function<void(int step)>& afterStep) {
  DragWith(from, to, steps, stepMs, {}, afterStep);
}

bool DragFrame(HWND wnd, POINT from, POINT to, int steps, DWORD stepMs,
               const std::function<void(int step)>& afterStep) {
  // The thread that owns `wnd`, whose move/size state GetGUIThreadInfo reports.
  const DWORD thread = ::GetWindowThreadProcessId(wnd, nullptr);
  bool looping = false;
  // Runs after the press and before any step. It waits up to 10 s and records in `looping` whether
  // the loop began.
  DragWith(from, to, steps, stepMs, [&] {
    looping = PumpUntil([&] {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      return ::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) &&
             info.hwndMoveSize == wnd;
    }, 10000);
  }, afterStep);
  return looping;
}

namespace {

// Absolute input over the virtual desktop: 0..65535 spans it from its top-left corner.
void SendDesktopMouse(DWORD flags, POINT screen) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Offsets by the virtual desktop's origin, which is negative when a monitor lies left of or
  // above the primary one.
  in.mi.dx = Normalized(screen.x - ::GetSystemMetrics(SM_XVIRTUALSCREEN),
                        ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
  in.mi.dy = Normalized(screen.y - ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                        ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | MOUSEEVENTF_VIRTUALDESK;
  ::SendInput(1, &in, sizeof in);
}

bool InMoveSizeLoop(DWORD thread, HWND wnd) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return ::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) && info.hwndMoveSize == wnd;
}

}  // namespace

void DesktopMouseMoveTo(POINT screen) { SendDesktopMouse(0, screen); }

void DesktopButtonAt(POINT screen, bool down) {
  SendDesktopMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, screen);
}

bool DesktopMoveUntil(POINT screen, const std::function<bool()>& done, DWORD timeoutMs) {
  return MoveUntilWith(&DesktopMouseMoveTo, screen, done, timeoutMs);
}

bool DesktopDragFrame(HWND wnd, POINT from, POINT to, int steps, DWORD stepMs,
                      const std::function<void(int step)>& afterStep) {
  if (steps < 1) steps = 1;
  const DWORD thread = ::GetWindowThreadProcessId(wnd, nullptr);
  DesktopMouseMoveTo(from);
  PumpFor(stepMs);
  DesktopButtonAt(from, true);
  PumpFor(stepMs);
  // Waits up to 10 s after the press and before the steps, as DragFrame does. The steps are given
  // even if the loop never starts.
  const bool looping = PumpUntil([&] { return InMoveSizeLoop(thread, wnd); }, 10000);
  for (int i = 1; i <= steps; ++i) {
    const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
    DesktopMouseMoveTo(p);
    PumpFor(stepMs);
    if (afterStep) afterStep(i);
  }
  // Releases at `to`, which the last step has already reached.
  DesktopButtonAt(to, false);
  PumpFor(stepMs);
  return looping;
}

}  // namespace orv::test
