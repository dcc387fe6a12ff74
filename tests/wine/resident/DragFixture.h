// The fixture of the tests that drag a window of the window host while the resident runs:
// the resident, the host and its window, the position display, and the ends of drags the
// resident has handled. DragTest and TwoMonitorTest build on it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {

// The text the display gives its inner panel as window text (what a screen reader reads).
std::wstring DisplayText(HWND display);
// The display's text is digits, signs and letters: as narrow text for messages.
std::string Narrow(const std::wstring& text);

class DraggedWindowTest : public ResidentTest {
 protected:
  // Prints the resident's trace when the test failed, closes the host and the resident.
  void TearDown() override;

  // Starts the resident with the settings written so far and opens the host's window
  // (a window host command such as "top 203 152 301 201 Dragged").
  void StartWithWindow(const std::wstring& create);
  // Waits until the resident has handled the end of the drag (one more end than it had
  // handled before) and the host has taken whatever rectangle it was given.
  void WaitForDragEnd();

  std::unique_ptr<ResidentProcess> resident_;
  WindowHostProcess host_;
  HWND wnd_ = nullptr;
  HWND display_ = nullptr;
  std::size_t dragEnds_ = 0;  // ends of drags of wnd_ the resident has handled
};

}  // namespace orv::test
