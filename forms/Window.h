// The one window base of the form library. It owns its HWND, cannot be copied, and routes
// each message to the handler bound to its number; a handler says explicitly whether it
// handled the message and with which result. Anything not handled goes to the default
// procedure (DefWindowProc unless a derived class names another). An exception that
// escapes a handler is caught at the window procedure, written to the trace and answered
// as "nothing done" (0): it never crosses the system's callback, and the program goes on.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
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

class Window : public Component {
 public:
  ~Window() override;

  HWND Handle() const { return handle_; }
  bool Exists() const { return handle_ != nullptr; }
  HINSTANCE Instance() const { return instance_; }

  // Binds the handler of one message number; a later binding of the same number replaces
  // the earlier one.
  void On(UINT message, MessageHandler handler);
  void Forget(UINT message);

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

  // Calls fn(bounds) for each visible opaque graphic control.
  void ForEachOpaqueGraphic(const std::function<void(const RECT&)>& fn) const;

  // Called for messages no handler took.
  virtual LRESULT DefaultProc(const Message& msg);

  // Called once the window is gone (after WM_NCDESTROY); the object itself lives on.
  virtual void HandleDestroyed() {}

 private:
  static LRESULT CALLBACK StaticProc(HWND wnd, UINT id, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(const Message& msg);
  LRESULT DispatchGuarded(const Message& msg);
  void PaintWithGraphics();
  LRESULT EraseAroundGraphics(const Message& msg);

  HINSTANCE instance_;
  HWND handle_ = nullptr;
  std::unordered_map<UINT, MessageHandler> handlers_;
  std::vector<GraphicControl*> graphics_;
};

}  // namespace orv::forms
