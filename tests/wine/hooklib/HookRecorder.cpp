/*
 * Records hook event messages in a hidden popup window that the test uses in place of the
 * resident's main window. The constructor passes the recorder as the creation parameter, and Proc
 * keeps it in GWLP_USERDATA from WM_NCCREATE on. Proc stores each message from WM_HOOK_MOVING to
 * WM_HOOK_ACTIVATE and notes whether it came as a send. About filters the stored events by
 * reported handle and message, and WaitFor pumps messages until one matches.
 */
#include "tests/wine/hooklib/HookRecorder.h"

#include "hooklib/HookMessages.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::test {

// Compares by the value hook::ReportedHandle derives from the handle, since that value, not the
// full HWND, is what the hook puts in wParam.
WPARAM Reported(HWND wnd) { return hook::ReportedHandle(reinterpret_cast<std::uintptr_t>(wnd)); }

HookRecorder::HookRecorder() {
  static const wchar_t kClass[] = L"OrvTestHookRecorder";
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kClass;
  ::RegisterClassW(&wc);  // fails harmlessly when a second recorder registers it again
  // `this` travels as lpCreateParams, so the recorder must outlive its window.
  window_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW, kClass, L"recorder", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, wc.hInstance, this));
}

LRESULT CALLBACK HookRecorder::Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  // Messages that arrive before WM_NCCREATE find no pointer, get null here and go only to
  // DefWindowProcW.
  auto* self = reinterpret_cast<HookRecorder*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (self && msg >= hook::WM_HOOK_MOVING && msg <= hook::WM_HOOK_ACTIVATE) {
    // ISMEX_SEND is set only for a message sent from another thread, so posted events and
    // same-thread sends both record false.
    const bool sent = (::InSendMessageEx(nullptr) & ISMEX_SEND) != 0;
    self->events_.push_back({msg, wParam, lParam, sent});
    // Only the CBT move/size query returns cbtAnswer; every other recorded event answers 0.
    return msg == hook::WM_HOOK_CBTMOVESIZE ? self->cbtAnswer : 0;
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

std::vector<HookEvent> HookRecorder::About(HWND wnd) const {
  std::vector<HookEvent> out;
  for (const HookEvent& e : events_)
    if (e.wParam == Reported(wnd)) out.push_back(e);
  return out;
}

std::vector<HookEvent> HookRecorder::About(HWND wnd, UINT msg) const {
  std::vector<HookEvent> out;
  for (const HookEvent& e : About(wnd))
    if (e.msg == msg) out.push_back(e);
  return out;
}

// Rescans every stored event on each check and returns whatever PumpUntil returns, so false means
// the timeout ran out.
bool HookRecorder::WaitFor(HWND wnd, UINT msg, DWORD timeoutMs) {
  return PumpUntil([&] { return !About(wnd, msg).empty(); }, timeoutMs);
}

}  // namespace orv::test
