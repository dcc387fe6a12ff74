/*
 * Runs hook work on a dedicated thread that owns a message-only window. The constructor blocks
 * until the thread has made that window or ended. Run sends a message carrying the work,
 * WindowProc runs it, and timers go to the timer callback. The destructor posts a quit message and
 * waits for the thread to finish.
 */
#include "resident/HookThread.h"

#include "forms/MessageLoop.h"

namespace orv::resident {
namespace {

constexpr wchar_t kWindowClass[] = L"OrvHookThread";
constexpr UINT kRunMessage = WM_APP + 1;   // lParam: the work
constexpr UINT kQuitMessage = WM_APP + 2;

}  // namespace

HookThread::HookThread(Callbacks callbacks) : callbacks_(std::move(callbacks)) {
  started_.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!started_) return;
  thread_.reset(::CreateThread(nullptr, 0, &HookThread::Main, this, 0, &id_));
  if (!thread_) return;
  // Waiting on the thread handle as well lets the constructor return even if the thread ends
  // without signalling the event.
  const HANDLE both[] = {started_.get(), thread_.get()};
  ::WaitForMultipleObjects(2, both, FALSE, INFINITE);
}

HookThread::~HookThread() {
  if (!thread_) return;
  // Without a window, Main returned without pumping, so only the wait remains.
  if (window_) ::PostMessageW(window_, kQuitMessage, 0, 0);
  ::WaitForSingleObject(thread_.get(), INFINITE);
}

void HookThread::Run(const std::function<void()>& work) {
  if (!window_) {
    work();  // no thread: the caller's own
    return;
  }
  ::SendMessageW(window_, kRunMessage, 0, reinterpret_cast<LPARAM>(&work));
}

DWORD WINAPI HookThread::Main(void* param) {
  auto* self = static_cast<HookThread*>(param);
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = &HookThread::WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = kWindowClass;
  ::RegisterClassW(&wc);
  orv::win::UniqueWindow window(
      ::CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr));
  if (window) {
    ::SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_ = window.get();
  }
  ::SetEvent(self->started_.get());
  if (window) self->Pump();
  return 0;
}

void HookThread::Pump() {
  orv::forms::MessageLoop loop;
  // `watched` is asked only once, when the loop starts.
  if (callbacks_.watched) loop.WaitOn(callbacks_.watched, callbacks_.signalled);
  loop.Run(nullptr, nullptr);
}

LRESULT CALLBACK HookThread::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<HookThread*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
  switch (msg) {
    case kRunMessage:
      (*reinterpret_cast<const std::function<void()>*>(lParam))();
      return 0;
    case kQuitMessage:
      ::PostQuitMessage(0);
      return 0;
    case WM_TIMER:
      if (self && self->callbacks_.timer) self->callbacks_.timer(static_cast<UINT_PTR>(wParam));
      return 0;
    default:
      return ::DefWindowProcW(wnd, msg, wParam, lParam);
  }
}

}  // namespace orv::resident
