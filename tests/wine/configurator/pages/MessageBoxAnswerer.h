// Answers the message boxes that a command shows, from a second thread while the command
// runs modally on the test's thread: each box's text is kept and the next button of the
// script pressed.
#pragma once

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/wine/common/MessagePump.h"

namespace orv::configurator::pagetest {

class MessageBoxAnswerer {
 public:
  // `buttons`: IDOK or IDCANCEL for the first, second... box.
  explicit MessageBoxAnswerer(std::vector<int> buttons)
      : buttons_(std::move(buttons)), thread_([this] { Run(); }) {}
  ~MessageBoxAnswerer() { Join(); }

  // Waits until every scripted box was answered (or the wait ran out); the boxes' texts.
  const std::vector<std::wstring>& Texts() {
    Join();
    return texts_;
  }

 private:
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  struct Search { HWND notThis, found; };
  // A named CALLBACK: a lambda would have the default calling convention, which is not the
  // 32-bit edition's stdcall.
  static BOOL CALLBACK MatchBox(HWND wnd, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    wchar_t cls[16];
    DWORD pid = 0;
    ::GetWindowThreadProcessId(wnd, &pid);
    if (pid == ::GetCurrentProcessId() && wnd != s->notThis && ::IsWindowVisible(wnd) &&
        ::GetClassNameW(wnd, cls, 16) && std::wstring(cls) == L"#32770") {
      s->found = wnd;
      return FALSE;
    }
    return TRUE;
  }
  static HWND FindBox(HWND notThis) {
    Search s{notThis, nullptr};
    ::EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&s));
    return s.found;
  }
  void Run() {
    HWND last = nullptr;
    for (int button : buttons_) {
      HWND box = nullptr;
      if (!::orv::test::PollUntil([&] { return (box = FindBox(last)) != nullptr; }, 20000)) return;
      wchar_t text[1024] = L"";
      ::GetDlgItemTextW(box, 0xFFFF, text, 1024);
      texts_.push_back(text);
      ::SendMessageW(::GetDlgItem(box, button), BM_CLICK, 0, 0);
      ::orv::test::PollUntil([&] { return !::IsWindow(box); }, 20000);
      last = box;
    }
  }

  std::vector<int> buttons_;
  std::vector<std::wstring> texts_;
  std::thread thread_;
};

}  // namespace orv::configurator::pagetest
