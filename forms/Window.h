// The one window base of the form library. It owns its HWND, cannot be copied, and routes
// each message to the handlers bound to its number, the newest first; a handler says
// explicitly whether it handled the message and with which result, and one that did not
// passes it on to the one bound before it. What no handler took goes to the default
// procedure (DefWindowProc unless a derived class names another). An exception that
// escapes a handler is caught at the window procedure, written to the trace and answered
// as "nothing done" (0): it never crosses the system's callback, and the program goes on;
// the error handler, when one is set, shows it to the user.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/Component.h"

namespace orv::forms {

struct Message {
  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

// The answer of a handler: a result when it handled the message, nothing to pass the
// message on to the default procedure.
using Reply = std::optional<LRESULT>;
inline Reply Handled(LRESULT result = 0) { return Reply(result); }
inline Reply NotHandled() { return std::nullopt; }

using MessageHandler = std::function<Reply(const Message&)>;

// One handler in a window's chain for a message number.
struct HandlerSlot {
  std::shared_ptr<const MessageHandler> handler;  // empty once unbound
};

// Names a handler that Window::On bound. Dropping it leaves the handler bound for the
// window's life; Unbind takes it off (whether or not the window still exists).
class Binding {
 public:
  Binding() = default;
  void Unbind();
  bool Bound() const;

 private:
  friend class Window;
  explicit Binding(std::weak_ptr<HandlerSlot> slot) : slot_(std::move(slot)) {}
  std::weak_ptr<HandlerSlot> slot_;
};

// Unbinds its handler when it is dropped: for handlers bound on a window that the binder
// does not own (a page on a shared tree), which may outlive the binder.
class ScopedBinding {
 public:
  ScopedBinding() = default;
  ScopedBinding(Binding binding) : binding_(std::move(binding)) {}  // NOLINT: from On
  ~ScopedBinding() { binding_.Unbind(); }
  ScopedBinding(ScopedBinding&& other) noexcept : binding_(std::exchange(other.binding_, {})) {}
  ScopedBinding& operator=(ScopedBinding&& other) noexcept {
    if (this != &other) {
      binding_.Unbind();
      binding_ = std::exchange(other.binding_, {});
    }
    return *this;
  }
  ScopedBinding(const ScopedBinding&) = delete;
  ScopedBinding& operator=(const ScopedBinding&) = delete;
  bool Bound() const { return binding_.Bound(); }

 private:
  Binding binding_;
};

// What CreateWindowEx needs, with the defaults of a plain hidden top-level window.
struct WindowParams {
  std::wstring className;
  std::wstring caption;
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  int left = CW_USEDEFAULT;
  int top = CW_USEDEFAULT;
  int width = CW_USEDEFAULT;
  int height = CW_USEDEFAULT;
  HWND parentOrOwner = nullptr;
  UINT classStyle = CS_DBLCLKS;
  HICON icon = nullptr;
  HBRUSH background = nullptr;
};

class GraphicControl;

// Called with the text of an exception that escaped a message handler; the application
// shows it in a message box.
using ErrorHandler = std::function<void(const std::string& text)>;
void SetErrorHandler(ErrorHandler handler);

class Window : public Component {
 public:
  ~Window() override;

  // Destroys the child windows of this window (each with those under it, top-down), then
  // those under the components it owns; every object stays, this window too.
  void DestroyChildWindows() override;

  // The object of a window made by this library, or nullptr.
  static Window* FromHandle(HWND wnd);

  HWND Handle() const { return handle_; }
  bool Exists() const { return handle_ != nullptr; }
  HINSTANCE Instance() const { return instance_; }

  // Binds a handler of one message number in front of those bound before: handlers extend,
  // they do not replace. The newest runs first; when it answers NotHandled the one bound
  // before it runs, down to the base classes' own (bound in their constructors, so before
  // a derived class's), then the default procedure. A derived class that must run after its
  // base's work uses the base's hook for it (Control::onResize, Form::onResize,
  // Form::LayOutForDpi) rather than doing that work again. The Binding unbinds it; a
  // binder shorter-lived than the window keeps it in a ScopedBinding.
  Binding On(UINT message, MessageHandler handler);
  // Binds WM_PAINT to paint(dc) between BeginPaint and EndPaint.
  void OnPaint(std::function<void(HDC)> paint);

  bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  void SetCaption(const std::wstring& caption);
  std::wstring Caption() const;

  // The area that client-aligned graphic controls fill: the client rectangle, less what a
  // derived window keeps for itself (a panel's bevels).
  virtual RECT AlignRect() const;

  // Graphic controls (forms/GraphicControl.h) register themselves here. Without a WM_PAINT
  // handler of its own the window paints them; a handler may call PaintGraphics itself.
  void AddGraphic(GraphicControl& control);
  void RemoveGraphic(GraphicControl& control);
  void PaintGraphics(HDC dc);
  // Gives client-aligned graphic controls the current AlignRect.
  void RealignGraphics();

 protected:
  explicit Window(HINSTANCE instance) : instance_(instance) {}

  // Registers the window class (once per name and process) and creates the window. False
  // when either fails; GetLastError tells why.
  bool CreateHandle(const WindowParams& params);

  // Creates a window of a system class (a button, an edit, a tree view...) and subclasses
  // it, so that its messages reach the handlers first and then the control's own procedure.
  bool CreateStandardHandle(const wchar_t* systemClass, const WindowParams& params);

  // Destroys the window now (to make it anew, for a style that needs a new window); the
  // object and its handlers stay.
  void DestroyHandle();

  // Notifications a standard control sends to its parent (WM_COMMAND, WM_NOTIFY, the
  // colour and scroll messages) are first offered to the control's own object here.
  virtual Reply Reflected(const Message&) { return NotHandled(); }

  // Calls fn(bounds) for each visible opaque graphic control.
  void ForEachOpaqueGraphic(const std::function<void(const RECT&)>& fn) const;

  // Called for messages no handler took.
  virtual LRESULT DefaultProc(const Message& msg);

  // Called once the window is gone (after WM_NCDESTROY); the object itself lives on.
  virtual void HandleDestroyed() {}

 private:
  static LRESULT CALLBACK StaticProc(HWND wnd, UINT id, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND wnd, UINT id, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(const Message& msg);
  LRESULT DispatchGuarded(const Message& msg);
  void PaintWithGraphics();
  LRESULT EraseAroundGraphics(const Message& msg);

  HINSTANCE instance_;
  HWND handle_ = nullptr;
  bool subclassed_ = false;
  WNDPROC controlProc_ = nullptr;  // a subclassed standard control's own procedure
  // Per message number, in the order bound; a reference to a chain stays valid while the
  // map grows, and unbound slots are dropped only outside a dispatch.
  std::unordered_map<UINT, std::vector<std::shared_ptr<HandlerSlot>>> handlers_;
  int dispatching_ = 0;
  std::vector<GraphicControl*> graphics_;
};

}  // namespace orv::forms
