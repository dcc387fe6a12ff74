#include "forms/Window.h"

#include <utility>

namespace orv::forms {
namespace {

bool RegisterClassOnce(HINSTANCE instance, const WindowParams& params, WNDPROC proc) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExW(instance, params.className.c_str(), &existing)) return true;

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = params.classStyle;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = params.icon;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = params.background;
  wc.lpszClassName = params.className.c_str();
  return ::RegisterClassExW(&wc) != 0;
}

}  // namespace

Window::~Window() {
  if (!handle_) return;
  // The derived part is already gone: detach first so that the messages of the destruction
  // reach only the default procedure.
  HWND wnd = std::exchange(handle_, nullptr);
  ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
  ::DestroyWindow(wnd);
}

void Window::On(UINT message, MessageHandler handler) { handlers_[message] = std::move(handler); }

void Window::Forget(UINT message) { handlers_.erase(message); }

bool Window::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
  return handle_ && ::PostMessageW(handle_, message, wParam, lParam);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return handle_ ? ::SendMessageW(handle_, message, wParam, lParam) : 0;
}

void Window::SetCaption(const std::wstring& caption) {
  if (handle_) ::SetWindowTextW(handle_, caption.c_str());
}

std::wstring Window::Caption() const {
  if (!handle_) return {};
  int length = ::GetWindowTextLengthW(handle_);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = ::GetWindowTextW(handle_, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

bool Window::CreateHandle(const WindowParams& params) {
  if (handle_) return true;
  if (!RegisterClassOnce(instance_, params, &Window::StaticProc)) return false;
  HWND wnd = ::CreateWindowExW(params.exStyle, params.className.c_str(), params.caption.c_str(),
                               params.style, params.left, params.top, params.width, params.height,
                               params.parentOrOwner, nullptr, instance_, this);
  return wnd != nullptr;  // handle_ was set at WM_NCCREATE
}

LRESULT Window::DefaultProc(const Message& msg) {
  return ::DefWindowProcW(handle_, msg.id, msg.wParam, msg.lParam);
}

LRESULT CALLBACK Window::StaticProc(HWND wnd, UINT id, WPARAM wParam, LPARAM lParam) {
  if (id == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Window*>(create->lpCreateParams);
    self->handle_ = wnd;
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(wnd, id, wParam, lParam);

  LRESULT result = self->Dispatch(Message{id, wParam, lParam});
  if (id == WM_NCDESTROY) {
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
    self->HandleDestroyed();
  }
  return result;
}

LRESULT Window::Dispatch(const Message& msg) {
  auto it = handlers_.find(msg.id);
  if (it != handlers_.end()) {
    // A copy: the handler may rebind its own message number while it runs.
    MessageHandler handler = it->second;
    if (Reply reply = handler(msg)) return *reply;
  }
  return DefaultProc(msg);
}

}  // namespace orv::forms
