#include "forms/Window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "forms/GraphicControl.h"
#include "win/base/Trace.h"

namespace orv::forms {
namespace {

// From a handle to its object, for windows of our own classes and subclassed standard
// controls alike. Kept in the process, not in window properties: under Wine every property
// look-up is a round trip to the window server, and every notification a control sends to
// its parent needs one (a list of 1,000 rows took seconds to fill). Never freed: windows
// may still go after the program's static objects.
struct ObjectTable {
  std::mutex lock;
  std::unordered_map<HWND, Window*> byHandle;
};

ObjectTable& Objects() {
  static auto* table = new ObjectTable;
  return *table;
}

void Bind(HWND wnd, Window* object) {
  std::lock_guard<std::mutex> hold(Objects().lock);
  Objects().byHandle[wnd] = object;
}

void Unbind(HWND wnd) {
  std::lock_guard<std::mutex> hold(Objects().lock);
  Objects().byHandle.erase(wnd);
}

ErrorHandler& TheErrorHandler() {
  static ErrorHandler handler;
  return handler;
}

// The child control that a notification to its parent concerns, or nullptr.
HWND NotifyingChild(const Message& msg) {
  switch (msg.id) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
      return reinterpret_cast<HWND>(msg.lParam);
    case WM_NOTIFY:
      return reinterpret_cast<const NMHDR*>(msg.lParam)->hwndFrom;
    case WM_DRAWITEM:
      return reinterpret_cast<const DRAWITEMSTRUCT*>(msg.lParam)->hwndItem;
    default:
      return nullptr;
  }
}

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

void SetErrorHandler(ErrorHandler handler) { TheErrorHandler() = std::move(handler); }

Window* Window::FromHandle(HWND wnd) {
  if (!wnd) return nullptr;
  std::lock_guard<std::mutex> hold(Objects().lock);
  auto it = Objects().byHandle.find(wnd);
  return it == Objects().byHandle.end() ? nullptr : it->second;
}

void Window::DestroyHandle() {
  if (handle_) ::DestroyWindow(handle_);
}

void Window::DestroyChildWindows() {
  if (handle_) {
    std::vector<HWND> children;
    for (HWND c = ::GetWindow(handle_, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      children.push_back(c);
    }
    for (HWND c : children) {
      if (::IsWindow(c)) ::DestroyWindow(c);
    }
  }
  Component::DestroyChildWindows();
}

Window::~Window() {
  // An owner freed the components and the child windows while this object was whole; one
  // deleted by its maker directly (a local, a member) frees them here, while the handle
  // and the handlers are still there.
  DestroyComponents();
  // Graphic controls owned elsewhere may outlive this window (their owner frees them later).
  for (GraphicControl* control : graphics_) control->DetachFromParent();
  graphics_.clear();
  if (!handle_) return;
  // The derived part is already gone: detach first so that the messages of the destruction
  // reach only the default procedure.
  HWND wnd = std::exchange(handle_, nullptr);
  Unbind(wnd);
  if (subclassed_) {
    ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
  } else {
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
  }
  ::DestroyWindow(wnd);
}

void Binding::Unbind() {
  if (auto slot = slot_.lock()) slot->handler.reset();
  slot_.reset();
}

bool Binding::Bound() const {
  auto slot = slot_.lock();
  return slot && slot->handler;
}

Binding Window::On(UINT message, MessageHandler handler) {
  auto& chain = handlers_[message];
  if (dispatching_ == 0) {
    chain.erase(std::remove_if(chain.begin(), chain.end(),
                               [](const std::shared_ptr<HandlerSlot>& s) { return !s->handler; }),
                chain.end());
  }
  auto slot = std::make_shared<HandlerSlot>();
  slot->handler = std::make_shared<const MessageHandler>(std::move(handler));
  chain.push_back(slot);
  return Binding(slot);
}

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

bool Window::CreateStandardHandle(const wchar_t* systemClass, const WindowParams& params) {
  if (handle_) return true;
  HWND wnd = ::CreateWindowExW(params.exStyle, systemClass, params.caption.c_str(), params.style,
                               params.left, params.top, params.width, params.height,
                               params.parentOrOwner, nullptr, instance_, nullptr);
  if (!wnd) return false;
  handle_ = wnd;
  subclassed_ = true;
  Bind(wnd, this);
  // The window procedure itself is replaced (not comctl32's subclass chain, which under
  // Wine looks its chain up in a window property for every message).
  controlProc_ = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::SubclassProc)));
  return true;
}

LRESULT Window::DefaultProc(const Message& msg) {
  if (subclassed_) return ::CallWindowProcW(controlProc_, handle_, msg.id, msg.wParam, msg.lParam);
  return ::DefWindowProcW(handle_, msg.id, msg.wParam, msg.lParam);
}

LRESULT CALLBACK Window::SubclassProc(HWND wnd, UINT id, WPARAM wParam, LPARAM lParam) {
  Window* self = FromHandle(wnd);
  if (!self) return ::DefWindowProcW(wnd, id, wParam, lParam);
  LRESULT result = self->DispatchGuarded(Message{id, wParam, lParam});
  if (id == WM_NCDESTROY) {
    ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(self->controlProc_));
    Unbind(wnd);
    self->handle_ = nullptr;
    self->HandleDestroyed();
  }
  return result;
}

LRESULT CALLBACK Window::StaticProc(HWND wnd, UINT id, WPARAM wParam, LPARAM lParam) {
  if (id == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<Window*>(create->lpCreateParams);
    self->handle_ = wnd;
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    Bind(wnd, self);
  }
  auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(wnd, id, wParam, lParam);

  LRESULT result = self->DispatchGuarded(Message{id, wParam, lParam});
  if (id == WM_NCDESTROY) {
    Unbind(wnd);
    ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
    self->HandleDestroyed();
  }
  return result;
}

LRESULT Window::DispatchGuarded(const Message& msg) {
  // A copy: the exception object is gone once its handler block ends.
  std::string what;
  try {
    return Dispatch(msg);
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
    what = "unknown exception";
  }
  if (orv::win::TraceEnabled()) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%X", msg.id);
    orv::win::TraceLine(std::string("error handler message=") + number + " what=" + what);
  }
  if (TheErrorHandler()) TheErrorHandler()(what);
  return 0;
}

LRESULT Window::Dispatch(const Message& msg) {
  if (HWND child = NotifyingChild(msg); child && child != handle_) {
    if (Window* control = FromHandle(child)) {
      if (Reply reply = control->Reflected(msg)) return *reply;
    }
  }
  if (msg.id == WM_SIZE && !graphics_.empty()) RealignGraphics();
  if (auto it = handlers_.find(msg.id); it != handlers_.end()) {
    // The chain as it was when the message came: a handler bound meanwhile waits for the
    // next message; one unbound meanwhile is skipped. Each handler is held while it runs,
    // as it may unbind itself.
    const auto& chain = it->second;
    struct Depth {
      int& n;
      explicit Depth(int& count) : n(count) { ++n; }
      ~Depth() { --n; }
    } depth(dispatching_);
    for (size_t i = chain.size(); i-- > 0;) {
      std::shared_ptr<const MessageHandler> handler = chain[i]->handler;
      if (!handler) continue;
      if (Reply reply = (*handler)(msg)) return *reply;
    }
  }
  if (!graphics_.empty()) {
    if (msg.id == WM_PAINT) {
      PaintWithGraphics();
      return 0;
    }
    if (msg.id == WM_ERASEBKGND) return EraseAroundGraphics(msg);
  }
  return DefaultProc(msg);
}

RECT Window::AlignRect() const {
  RECT r{0, 0, 0, 0};
  if (handle_) ::GetClientRect(handle_, &r);
  return r;
}

void Window::AddGraphic(GraphicControl& control) { graphics_.push_back(&control); }

void Window::RemoveGraphic(GraphicControl& control) {
  graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), &control), graphics_.end());
}

void Window::ForEachOpaqueGraphic(const std::function<void(const RECT&)>& fn) const {
  for (const GraphicControl* control : graphics_) {
    if (control->Visible() && control->Opaque()) fn(control->Bounds());
  }
}

void Window::RealignGraphics() {
  const RECT area = AlignRect();
  for (GraphicControl* control : graphics_) {
    if (control->GetAlign() == Align::kClient) control->SetBounds(area);
  }
}

void Window::PaintGraphics(HDC dc) {
  RECT update{};
  ::GetClipBox(dc, &update);
  for (GraphicControl* control : graphics_) {
    RECT part{};
    if (!control->Visible() || !::IntersectRect(&part, &update, &control->Bounds())) continue;
    const RECT& b = control->Bounds();
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
    // Relative: a caller may have moved the origin already (WM_PRINTCLIENT for a child).
    ::OffsetViewportOrgEx(dc, b.left, b.top, nullptr);
    control->Paint(dc);
    ::RestoreDC(dc, saved);
  }
}

namespace {

// BeginPaint and its EndPaint, however the painting ends.
class PaintScope {
 public:
  explicit PaintScope(HWND wnd) : wnd_(wnd), dc_(::BeginPaint(wnd, &ps_)) {}
  ~PaintScope() { ::EndPaint(wnd_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND wnd_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

}  // namespace

void Window::OnPaint(std::function<void(HDC)> paint) {
  On(WM_PAINT, [this, paint = std::move(paint)](const Message&) {
    PaintScope scope(handle_);
    if (scope.dc()) paint(scope.dc());
    return Handled();
  });
}

void Window::PaintWithGraphics() {
  PaintScope scope(handle_);
  if (scope.dc()) PaintGraphics(scope.dc());
}

LRESULT Window::EraseAroundGraphics(const Message& msg) {
  // Opaque controls cover their rectangles; erasing beneath them first would flicker.
  HDC dc = reinterpret_cast<HDC>(msg.wParam);
  const int saved = ::SaveDC(dc);
  ForEachOpaqueGraphic(
      [dc](const RECT& b) { ::ExcludeClipRect(dc, b.left, b.top, b.right, b.bottom); });
  LRESULT result = DefaultProc(msg);
  ::RestoreDC(dc, saved);
  return result;
}

}  // namespace orv::forms
