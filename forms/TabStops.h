// Tab and Shift+Tab between a form's controls. The system's order goes into a container
// (a window with WS_EX_CONTROLPARENT) and never stops on the container itself; a container
// that is a tab stop of its own (the tabs of a tab control) takes the focus before the
// controls inside it, as a dialog's tabs do, and Tab goes on from it to its first control.
#pragma once

#include <windows.h>

namespace orv::forms {

// The control after (or before) `from` in the tab order of `form`; nullptr when none.
HWND NextTabStop(HWND form, HWND from, bool previous);

// Tab or Shift+Tab in `msg` where the order above differs from the system's: moves the
// focus and returns true. False leaves the key to the system's dialog navigation.
bool TabToStoppingContainer(HWND form, const MSG& msg);

}  // namespace orv::forms
