// A top-level form, owned by the application window. Closing runs in a fixed order:
// CloseQuery (may refuse), OnClose, then the window is destroyed and OnDestroy runs. The
// first show of the form calls OnFirstShow.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "forms/Window.h"

namespace orv::forms {

class Application;

struct FormParams {
  std::wstring className;
  std::wstring caption;
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  int width = 320;
  int height = 240;
  bool centreOnScreen = true;  // otherwise left/top below
  int left = 0;
  int top = 0;
  HICON icon = nullptr;
  HWND owner = nullptr;  // nullptr: the application window
};

class Form : public Window {
 public:
  explicit Form(Application& application);

  Application& App() const { return application_; }

  bool CreateForm(const FormParams& params);

  // Asks the form to close, as WM_CLOSE does.
  void Close();

  void Show();  // shown and activated
  void ShowWithoutActivation();
  void Hide();
  bool Visible() const;

  // Moves the form to the centre of the primary screen, keeping its size.
  void CentreOnScreen();

  // Shows the form modally: its owner is disabled until the form closes or EndModal is
  // called. Returns the result given to EndModal (IDCANCEL when the form was closed).
  int ShowModal();
  void EndModal(int result);
  bool InModal() const { return modal_; }

  // The scale the form is laid out at (UiDpi() when it was made, then each WM_DPICHANGED's).
  int Dpi() const { return dpi_; }
  // Lays the form out again at `dpi`, as WM_DPICHANGED asks, and takes `suggested` (screen
  // pixels; nullptr keeps the form's rectangle). The main form sets UiDpi(); every control
  // is placed again from its designed bounds with fonts for the new scale, onDpiChanged
  // runs (for what the form lays out by hand) while UiDpi() is the new scale, then the
  // form takes the rectangle and aligns its aligned children.
  void ApplyDpi(int dpi, const RECT* suggested);
  std::function<void(int oldDpi, int newDpi)> onDpiChanged;
  // After WM_SIZE aligned the aligned children; `kind` is WM_SIZE's wParam (SIZE_...).
  std::function<void(UINT kind)> onResize;

 protected:
  virtual bool CloseQuery() { return true; }
  virtual void OnClose() {}
  virtual void OnFirstShow() {}
  // Runs while the window is being destroyed (WM_DESTROY).
  virtual void OnDestroy() {}
  // WM_DPICHANGED: lays the form out at `dpi`, at `suggested` (screen pixels). ApplyDpi
  // unless the form makes itself anew at the new scale its own way.
  virtual void LayOutForDpi(int dpi, const RECT* suggested) { ApplyDpi(dpi, suggested); }

  void HandleDestroyed() override;

 private:
  Application& application_;
  bool shownOnce_ = false;
  bool modal_ = false;
  int modalResult_ = 0;
  int dpi_ = 96;
};

}  // namespace orv::forms
