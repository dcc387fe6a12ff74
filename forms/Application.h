// The application object: its hidden application window of class "TApplication" (whose
// caption is the application title and which owns every form, so that the forms never get
// taskbar buttons of their own), the main form, the message loop and its idle event.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/MessageLoop.h"
#include "forms/Window.h"

namespace orv::forms {

class Form;

class Application : public Window {
 public:
  static constexpr const wchar_t* kWindowClass = L"TApplication";

  explicit Application(HINSTANCE instance);
  ~Application() override;

  // Creates the hidden application window with the given title; false when that failed.
  bool Initialize(const std::wstring& title);

  void SetTitle(const std::wstring& title) { SetCaption(title); }
  std::wstring Title() const { return Caption(); }
  HINSTANCE ModuleInstance() const { return Instance(); }

  // The form whose destruction ends the message loop, and which WM_CLOSE to the
  // application window closes.
  void SetMainForm(Form& form) { mainForm_ = &form; }
  Form* MainForm() const { return mainForm_; }

  // Runs the message loop (forms/MessageLoop) until Terminate; returns the exit code given
  // to Terminate.
  int Run();
  // One message from the queue, as Run handles it (modal loops use it); false on WM_QUIT,
  // which is then posted again for the outer loop.
  bool HandleOneMessage();
  void Terminate(int exitCode = 0);

  // Sees every message before it is dispatched; true: handled, not dispatched.
  std::function<bool(MSG&)> onMessage;
  // Key messages that are shortcuts of the main form's menu; true: handled.
  std::function<bool(const MSG&)> onShortcut;
  // The current hint (of the control under the mouse, or set by the program) changed.
  std::function<void(const std::wstring& hint)> onHint;
  void SetHint(const std::wstring& hint);
  // Delays of tooltips: before one shows, and how long it stays (milliseconds).
  int hintPauseMs = 500;
  int hintHidePauseMs = 2500;
  const std::wstring& Hint() const { return hint_; }

  // Shows the text of an error that escaped a handler, as the general error handler.
  void ShowError(const std::string& text);

  // Called whenever the message queue has become empty. Returns true when its work is done
  // (the loop then waits for the next message), false to be called again at once.
  std::function<bool()> onIdle;

 private:
  friend class Form;
  void MainFormDestroyed(const Form& form);

  bool PreTranslate(MSG& msg);
  void TrackHint(const MSG& msg);

  MessageLoop loop_;
  Form* mainForm_ = nullptr;
  std::wstring hint_;
};

}  // namespace orv::forms
