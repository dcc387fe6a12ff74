// A running OrvWindowHost.exe (see HostProtocol.h), started from the test's own folder and
// ended when the object goes.
#pragma once

#include <windows.h>

#include <string>

#include "win/base/Handles.h"

namespace orv::test {

class WindowHostProcess {
 public:
  // Starts the host with the given command line arguments (already quoted) and waits up to
  // 10 s for its control window. ok() tells whether that worked.
  explicit WindowHostProcess(const std::wstring& arguments = {});
  ~WindowHostProcess();
  WindowHostProcess(const WindowHostProcess&) = delete;
  WindowHostProcess& operator=(const WindowHostProcess&) = delete;

  bool ok() const { return control_ != nullptr; }
  DWORD processId() const { return processId_; }
  HWND control() const { return control_; }

  // Runs one command in the host; its answer, or 0 when the host did not answer in time.
  // This thread's own sent messages are handled while it waits.
  LRESULT Command(const std::wstring& line, UINT timeoutMs = 5000);
  HWND CreateWindowCommand(const std::wstring& line) { return reinterpret_cast<HWND>(Command(line)); }

  // Posts a ping and waits for the answer: true when the host's message loop answered
  // within `timeoutMs`, that is when its thread is free again.
  bool PingPosted(DWORD timeoutMs);

  // Ends the host's stalls (hang, slowstyle, slowpos) now, instead of after their time.
  // Close() does so first.
  void ReleaseStalls();

  // A top-level window of the host with exactly this caption, or 0.
  HWND FindWindowByCaption(const std::wstring& caption) const;

  // Ends the host: asks it to quit, and terminates it after `graceMs`.
  void Close(DWORD graceMs = 3000);

 private:
  win::UniqueWindow pong_;  // where the host answers pings
  LPARAM pings_ = 0;
  win::UniqueKernelHandle process_;
  win::UniqueKernelHandle release_;  // the host's release event
  DWORD processId_ = 0;
  HWND control_ = nullptr;
};

// A handle as the host's commands take it.
std::wstring HandleArg(HWND wnd);

}  // namespace orv::test
