// The application object: its hidden application window of class "TApplication" (whose
// caption is the application title and which owns every form, so that the forms never get
// taskbar buttons of their own), the main form, the message loop and its idle event.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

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

  // Runs the message loop until Terminate; returns the exit code given to Terminate.
  int Run();
  void Terminate(int exitCode = 0);

  // Called whenever the message queue has become empty. Returns true when its work is done
  // (the loop then waits for the next message), false to be called again at once.
  std::function<bool()> onIdle;

 private:
  friend class Form;
  void MainFormDestroyed(const Form& form);

  Form* mainForm_ = nullptr;
};

}  // namespace orv::forms
