/*
 * Runs closures on a second thread that owns its own message queue, handed over as thread
 * messages. The constructor starts Loop and waits on the auto-reset ready_ event, which Loop sets
 * once its queue exists. Run posts a pointer to a wrapped closure and pumps the caller's messages
 * until that closure sets ready_ again. Make creates and shows windows through Run, so the windows
 * belong to this thread. Hang posts a closure that sets ready_ before it sleeps. The destructor
 * posts WM_QUIT and joins.
 */
#include "tests/wine/common/WindowThread.h"

#include "tests/wine/common/MessagePump.h"

namespace orv::test {
namespace {

// Posted with a null window, so Loop can tell it from window messages; lParam points to a
// std::function that lives in the posting thread.
constexpr UINT kTask = WM_APP + 7;
constexpr wchar_t kPlainClass[] = L"OrvViewerTestWindow";
constexpr wchar_t kIconClass[] = L"OrvViewerTestIconClass";
constexpr wchar_t kDragIconProp[] = L"OrvDragIcon";

// Answers WM_QUERYDRAGICON with the property's handle, which is null for a window that has none.
LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only the windows made with a drag icon have one: the default answer differs between
  // systems.
  if (msg == WM_QUERYDRAGICON) return reinterpret_cast<LRESULT>(::GetPropW(wnd, kDragIconProp));
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

void RegisterClasses() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kPlainClass;
  ::RegisterClassW(&wc);
  // The second class differs only by its class icon; every other field is kept from the first
  // registration.
  wc.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
  wc.lpszClassName = kIconClass;
  ::RegisterClassW(&wc);
}

}  // namespace

WindowThread::WindowThread() : ready_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  thread_ = std::thread([this] { Loop(); });
  ::WaitForSingleObject(ready_.get(), 5000);
}

WindowThread::~WindowThread() {
  ::PostThreadMessageW(id_, WM_QUIT, 0, 0);
  thread_.join();
}

void WindowThread::Loop() {
  id_ = ::GetCurrentThreadId();
  MSG msg;
  ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here
  ::SetEvent(ready_.get());
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Tasks run here instead of being dispatched, because they belong to no window.
    if (msg.hwnd == nullptr && msg.message == kTask) {
      (*reinterpret_cast<std::function<void()>*>(msg.lParam))();
      continue;
    }
    ::DispatchMessageW(&msg);
  }
  // Its windows go with the thread.
}

void WindowThread::Run(const std::function<void()>& task) {
  // Setting ready_ after the task lets Run's wait end only when the task is done; the event is
  // auto-reset, so that wait also clears it for the next call.
  std::function<void()> wrapped = [&] {
    task();
    ::SetEvent(ready_.get());
  };
  ::PostThreadMessageW(id_, kTask, 0, reinterpret_cast<LPARAM>(&wrapped));
  // Keep handling this thread's messages: the task may send to its windows.
  PumpUntil([&] { return ::WaitForSingleObject(ready_.get(), 0) == WAIT_OBJECT_0; }, 10000);
}

HWND WindowThread::Make(const std::wstring& caption, int x, int y, int w, int h, Icon icon) {
  HWND made = nullptr;
  Run([&] {
    // The static runs once per process, on the first Make, and always on this thread inside the
    // task.
    static const bool registered = (RegisterClasses(), true);
    (void)registered;
    made = ::CreateWindowExW(0, icon == Icon::kClass ? kIconClass : kPlainClass, caption.c_str(),
                             WS_OVERLAPPEDWINDOW, x, y, w, h, nullptr, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
    if (!made) return;
    HICON app = ::LoadIconW(nullptr, IDI_APPLICATION);
    if (icon == Icon::kBig) ::SendMessageW(made, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(app));
    if (icon == Icon::kDrag) ::SetPropW(made, kDragIconProp, app);
    ::ShowWindow(made, SW_SHOWNOACTIVATE);
  });
  return made;
}

void WindowThread::Hang(DWORD ms) {
  // A member: the thread still runs it after this returns.
  hang_ = [this, ms] {
    ::SetEvent(ready_.get());
    ::Sleep(ms);
  };
  ::PostThreadMessageW(id_, kTask, 0, reinterpret_cast<LPARAM>(&hang_));
  ::WaitForSingleObject(ready_.get(), 5000);
}

}  // namespace orv::test
