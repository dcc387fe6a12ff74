// A resident (Orvan.exe) started by a test as its debugger, so that every trace line the
// resident writes with OutputDebugStringA arrives here as a debug event, in order, with no
// file or pipe between them. Being debugged also switches the resident's trace on.
//
// The debug loop runs on its own thread (the thread that starts a debuggee must be the one
// that waits for its events); the test thread reads the collected lines.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv::test {

// How long a test gives a Wine process to start, to write an expected line, or to end. These
// are bounds, not pauses: a wait ends as soon as its event arrives. A loaded machine (CI, or
// several Wine programs side by side) needs seconds for what takes milliseconds when idle.
constexpr DWORD kProcessStartMs = 30000;
constexpr DWORD kLineMs = 20000;
constexpr DWORD kProcessExitMs = 30000;

class ResidentProcess {
 public:
  // Starts `program` with `arguments` (already quoted). started() tells whether it ran.
  ResidentProcess(const std::wstring& program, const std::wstring& arguments);
  ~ResidentProcess();  // terminates the resident when it still runs
  ResidentProcess(const ResidentProcess&) = delete;
  ResidentProcess& operator=(const ResidentProcess&) = delete;

  bool started() const { return started_; }
  HANDLE mainThread() const { return mainThread_; }

  // All trace lines so far, without the newline.
  std::vector<std::string> Lines() const;
  // Waits (handling this thread's messages) until a line contains `text`; true when found.
  bool WaitForLine(const std::string& text, DWORD timeoutMs = kLineMs) const;
  // The last `count` lines, one per line: for the message of a failed check.
  std::string Transcript(size_t count = 40) const;
  // Lines that contain `text`.
  std::vector<std::string> LinesWith(const std::string& text) const;
  bool HasLine(const std::string& text) const { return !LinesWith(text).empty(); }
  // The performance-counter time at which the last line containing `text` arrived, or 0:
  // for measurements.
  long long LineTime(const std::string& text) const;
  // Forgets the lines so far (the next checks see only what happens afterwards).
  void ClearLines();

  // Waits for the process to end; its exit code, or STILL_ACTIVE when it still runs.
  DWORD WaitForExit(DWORD timeoutMs = kProcessExitMs) const;
  bool Exited() const { return exited_; }

  void Terminate();

 private:
  void DebugLoop(std::wstring program, std::wstring commandLine);
  void HandleEvent(const DEBUG_EVENT& event, DWORD& continueStatus);

  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<long long> times_;  // arrival of each line (QueryPerformanceCounter)
  std::string partial_;  // text of an unfinished line
  HANDLE process_ = nullptr;
  HANDLE mainThread_ = nullptr;
  std::atomic<bool> started_{false};
  std::atomic<bool> exited_{false};
  std::atomic<DWORD> exitCode_{STILL_ACTIVE};
  bool sawInitialBreakpoint_ = false;
};

// The resident's main window as other programs find it, or nullptr.
HWND FindResidentWindow();

}  // namespace orv::test
