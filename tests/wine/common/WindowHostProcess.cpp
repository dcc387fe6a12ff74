#include "tests/wine/common/WindowHostProcess.h"

#include <cstdint>
#include <vector>

#include "tests/wine/common/HostProtocol.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"

namespace orv::test {

namespace {

struct Search {
  DWORD pid;
  const wchar_t* className;
  const std::wstring* caption;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND wnd, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(wnd, &pid);
  if (pid != s->pid) return TRUE;
  wchar_t buffer[256];
  if (s->className) {
    if (::GetClassNameW(wnd, buffer, 256) == 0 || std::wstring(buffer) != s->className) return TRUE;
  }
  if (s->caption) {
    ::GetWindowTextW(wnd, buffer, 256);
    if (*s->caption != buffer) return TRUE;
  }
  s->found = wnd;
  return FALSE;
}

// A message-only window that notes the number of the last ping the host answered.
LRESULT CALLBACK PongProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kHostPong) {
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, lParam);
    return 0;
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

HWND CreatePongWindow() {
  static const wchar_t kClass[] = L"OrvHostPong";
  WNDCLASSW wc{};
  wc.lpfnWndProc = PongProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kClass;
  ::RegisterClassW(&wc);  // fails harmlessly once registered
  return ::CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

HWND FindTopLevel(DWORD pid, const wchar_t* className, const std::wstring* caption) {
  Search s{pid, className, caption, nullptr};
  ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

}  // namespace

std::wstring HandleArg(HWND wnd) {
  return std::to_wstring(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(wnd)));
}

WindowHostProcess::WindowHostProcess(const std::wstring& arguments) : pong_(CreatePongWindow()) {
  const std::wstring program = ProgramFolder() + kHostProgram;
  // Wine now and then fails to set up a new process's address space ("failed to map the
  // shared user data") and the program ends before it runs: such a start is made once more.
  for (int attempt = 0; attempt < 2 && !control_; ++attempt) {
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                          &pi))
      return;
    ::CloseHandle(pi.hThread);
    process_.reset(pi.hProcess);
    processId_ = pi.dwProcessId;
    // A Wine process takes seconds to start on a loaded machine; the bound only matters when
    // the host never comes up.
    constexpr DWORD kStartMs = 30000;
    PumpUntil([&] {
      control_ = FindTopLevel(processId_, kHostControlClass, nullptr);
      return control_ != nullptr || ::WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0;
    }, kStartMs);
  }
  if (control_)
    release_.reset(::OpenEventW(EVENT_MODIFY_STATE, FALSE, HostReleaseEventName(processId_).c_str()));
}

WindowHostProcess::~WindowHostProcess() { Close(); }

LRESULT WindowHostProcess::Command(const std::wstring& line, UINT timeoutMs) {
  if (!control_) return 0;
  std::vector<wchar_t> text(line.begin(), line.end());
  COPYDATASTRUCT data{kHostCommandTag, static_cast<DWORD>(text.size() * sizeof(wchar_t)), text.data()};
  DWORD_PTR answer = 0;
  if (!::SendMessageTimeoutW(control_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeoutMs,
                             &answer))
    return 0;
  return static_cast<LRESULT>(answer);
}

bool WindowHostProcess::PingPosted(DWORD timeoutMs) {
  // One answering window for the host's whole life: a window made and destroyed for each
  // ping would be seen by the hooks under test, and its handle taken over by the next
  // window made (the hooks report handles cut to 16 bits).
  const LPARAM number = ++pings_;
  if (!control_ || !pong_ || !::PostMessageW(control_, kHostPing, reinterpret_cast<WPARAM>(pong_.get()), number))
    return false;
  return PumpUntil([&] { return ::GetWindowLongPtrW(pong_.get(), GWLP_USERDATA) == number; }, timeoutMs);
}

void WindowHostProcess::ReleaseStalls() {
  if (release_) ::SetEvent(release_.get());
}

HWND WindowHostProcess::FindWindowByCaption(const std::wstring& caption) const {
  return FindTopLevel(processId_, kHostWindowClass, &caption);
}

void WindowHostProcess::Close(DWORD graceMs) {
  if (!process_) return;
  ReleaseStalls();
  if (control_) ::PostMessageW(control_, WM_CLOSE, 0, 0);
  const ULONGLONG end = ::GetTickCount64() + graceMs;
  // Keep answering the host's sent messages (a hook may report its windows' destruction).
  while (::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT && ::GetTickCount64() < end) PumpFor(20);
  if (::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
    ::TerminateProcess(process_.get(), 1);
    ::WaitForSingleObject(process_.get(), 5000);
  }
  process_.reset();
  control_ = nullptr;
}

}  // namespace orv::test
