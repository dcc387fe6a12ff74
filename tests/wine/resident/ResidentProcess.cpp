/*
 * Starts the resident as a debuggee on a thread of its own and turns the ANSI strings it passes to
 * OutputDebugStringA into complete lines, each stamped with its QueryPerformanceCounter time. The
 * constructor starts that thread and pumps the caller's messages until the loop sets started_ or
 * exited_. From then on the loop owns the debuggee, continuing each event until the process exits.
 * Readers take mutex_, and HandleEvent appends to lines_ and times_ together under it, so index i
 * of one belongs to index i of the other. The destructor terminates a running resident, joins the
 * loop and only then closes the handles.
 */
#include "tests/wine/resident/ResidentProcess.h"

#include "tests/wine/common/MessagePump.h"

namespace orv::test {

ResidentProcess::ResidentProcess(const std::wstring& program, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + program + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  // The lambda runs after the constructor has returned, so it captures copies. DebugLoop gets its
  // own writable commandLine because CreateProcessW may write into that buffer.
  thread_ = std::thread([this, program, commandLine] { DebugLoop(program, commandLine); });
  // The loop sets started_ (or exited_ when the start failed) first thing.
  PumpUntil([this] { return started_.load() || exited_.load(); }, kProcessStartMs);
}

// Terminate must come first, because the loop ends only on the exit event and the join would
// otherwise wait while the resident runs. The handles are closed after the join because
// HandleEvent still reads through process_.
ResidentProcess::~ResidentProcess() {
  Terminate();
  if (thread_.joinable()) thread_.join();
  if (mainThread_) ::CloseHandle(mainThread_);
  if (process_) ::CloseHandle(process_);
}

// When CreateProcessW fails, only exited_ is set: the constructor's wait ends, started() stays
// false, and exitCode_ keeps STILL_ACTIVE.
void ResidentProcess::DebugLoop(std::wstring program, std::wstring commandLine) {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr, &si, &pi)) {
    exited_ = true;
    return;
  }
  process_ = pi.hProcess;
  mainThread_ = pi.hThread;
  started_ = true;
  for (;;) {
    DEBUG_EVENT event{};
    // The 200 ms timeout only repeats the wait; there is no stop flag, so the debuggee's exit is
    // the only way out of the loop.
    if (!::WaitForDebugEvent(&event, 200)) continue;
    DWORD continueStatus = DBG_CONTINUE;
    HandleEvent(event, continueStatus);
    // Taken before ContinueDebugEvent, because the exit event still has to be continued so that
    // the system can release the debuggee.
    bool last = event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT;
    ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continueStatus);
    if (last) break;
  }
}

// Searches from the newest line backwards. It returns 0 when no line matches, including after
// ClearLines, and times are counter ticks, not milliseconds.
long long ResidentProcess::LineTime(const std::string& text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (size_t i = lines_.size(); i-- > 0;) {
    if (lines_[i].find(text) != std::string::npos) return times_[i];
  }
  return 0;
}

// The file handles in the create-process and load-DLL events are given to the debugger, so they
// are closed here.
void ResidentProcess::HandleEvent(const DEBUG_EVENT& event, DWORD& continueStatus) {
  switch (event.dwDebugEventCode) {
    case CREATE_PROCESS_DEBUG_EVENT:
      if (event.u.CreateProcessInfo.hFile) ::CloseHandle(event.u.CreateProcessInfo.hFile);
      break;
    case LOAD_DLL_DEBUG_EVENT:
      if (event.u.LoadDll.hFile) ::CloseHandle(event.u.LoadDll.hFile);
      break;
    case EXCEPTION_DEBUG_EVENT:
      // The loader's breakpoint is ours to pass; every real exception goes back to the
      // resident as if nobody were watching.
      if (!sawInitialBreakpoint_ &&
          event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT) {
        sawInitialBreakpoint_ = true;
      } else {
        continueStatus = DBG_EXCEPTION_NOT_HANDLED;
      }
      break;
    case OUTPUT_DEBUG_STRING_EVENT: {
      const OUTPUT_DEBUG_STRING_INFO& info = event.u.DebugString;
      if (info.fUnicode) break;  // the resident writes ASCII lines only
      // Whatever ReadProcessMemory actually delivered is kept (nothing when it fails), and the
      // trailing terminator bytes are stripped.
      std::string text(info.nDebugStringLength, '\0');
      SIZE_T read = 0;
      ::ReadProcessMemory(process_, info.lpDebugStringData, text.data(), text.size(), &read);
      text.resize(read);
      while (!text.empty() && text.back() == '\0') text.pop_back();
      std::lock_guard<std::mutex> lock(mutex_);
      // A string without a newline waits in partial_ and joins the next one. For example, "a\nb"
      // and then "c\n" give the lines "a" and "bc", and lines from one string share one time.
      partial_ += text;
      size_t newline;
      LARGE_INTEGER now{};
      ::QueryPerformanceCounter(&now);
      while ((newline = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, newline));
        times_.push_back(now.QuadPart);
        partial_.erase(0, newline + 1);
      }
      break;
    }
    // exitCode_ is stored before exited_, so a reader that sees exited_ also reads the final code.
    case EXIT_PROCESS_DEBUG_EVENT:
      exitCode_ = event.u.ExitProcess.dwExitCode;
      exited_ = true;
      break;
    default:
      break;
  }
}

std::vector<std::string> ResidentProcess::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::string ResidentProcess::Transcript(size_t count) const {
  const std::vector<std::string> lines = Lines();
  std::string text = "trace of the process (last " + std::to_string(count) + " lines):\n";
  for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    text += "  " + lines[i] + "\n";
  return text;
}

std::vector<std::string> ResidentProcess::LinesWith(const std::string& text) const {
  std::vector<std::string> found;
  for (const std::string& line : Lines()) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

bool ResidentProcess::WaitForLine(const std::string& text, DWORD timeoutMs) const {
  return PumpUntil([&] { return HasLine(text); }, timeoutMs);
}

// partial_ is kept, so a line that was half written before the clear still completes afterwards.
void ResidentProcess::ClearLines() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
  times_.clear();
}

// STILL_ACTIVE also comes back when the timeout passes before the exit event arrives.
DWORD ResidentProcess::WaitForExit(DWORD timeoutMs) const {
  PumpUntil([this] { return exited_.load(); }, timeoutMs);
  return exited_ ? exitCode_.load() : STILL_ACTIVE;
}

// Exit code 99; nothing is done when the start failed or the process has already ended.
void ResidentProcess::Terminate() {
  if (started_ && !exited_ && process_) {
    ::TerminateProcess(process_, 99);
    WaitForExit();
  }
}

// Both class and caption must match exactly.
HWND FindResidentWindow() { return ::FindWindowW(L"TFormOrvanMain", L"Orvandel V3"); }

}  // namespace orv::test
