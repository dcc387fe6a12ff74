#include "forms/Application.h"

#include <iterator>
#include <utility>

#include "forms/Control.h"
#include "forms/Form.h"
#include "forms/TabStops.h"
#include "win/base/Cp932.h"

namespace orv::forms {

Application::Application(HINSTANCE instance) : Window(instance) {
  // A request to close the application closes its main form, which ends the program in
  // the form's own order; without a main form the loop simply ends.
  // A second start of the program asks this one to come back: its main form is restored.
  On(WM_SYSCOMMAND, [this](const Message& msg) {
    if ((msg.wParam & 0xFFF0) != SC_RESTORE) return NotHandled();
    if (mainForm_ && mainForm_->Exists() && ::IsIconic(mainForm_->Handle())) {
      ::ShowWindow(mainForm_->Handle(), SW_RESTORE);
    }
    return Handled();
  });
  On(WM_CLOSE, [this](const Message&) {
    if (mainForm_ && mainForm_->Exists()) {
      mainForm_->Close();
    } else {
      Terminate();
    }
    return Handled();
  });
}

// Forms still alive when the application ends are destroyed with its window; they must not
// report back to a half-destroyed application.
Application::~Application() { mainForm_ = nullptr; }

bool Application::Initialize(const std::wstring& title) {
  WindowParams params;
  params.className = kWindowClass;
  params.caption = title;
  // Never shown: the application window exists to own the forms and to carry the title by
  // which other programs find this one.
  params.style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
  params.left = params.top = params.width = params.height = 0;
  SetErrorHandler([this](const std::string& text) { ShowError(text); });
  return CreateHandle(params);
}

void Application::ShowError(const std::string& text) {
  HWND owner = mainForm_ && mainForm_->Exists() ? mainForm_->Handle() : Handle();
  ::MessageBoxW(owner, orv::win::WideFromCp932(text).c_str(), Title().c_str(),
                MB_OK | MB_ICONERROR);
}

void Application::SetHint(const std::wstring& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (onHint) onHint(hint_);
}

// The hint of the control under the mouse: its own, or its nearest parent's.
void Application::TrackHint(const MSG& msg) {
  if (msg.message != WM_MOUSEMOVE) return;
  std::wstring hint;
  for (HWND wnd = msg.hwnd; wnd; wnd = ::GetParent(wnd)) {
    Control* control = Control::ControlFromHandle(wnd);
    if (!control) break;
    if (!control->hint.empty()) {
      hint = control->hint;
      break;
    }
  }
  SetHint(hint);
}

namespace {

// Enter presses the focused push button, however the focus got there (Tab, a click, a
// dialog giving it back). The dialog manager alone does so only for a button it focused
// itself with Tab, as it makes that one the default.
bool PressFocusedButton(HWND form, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN) return false;
  HWND focus = ::GetFocus();
  if (!focus || !::IsChild(form, focus) || !::IsWindowEnabled(focus)) return false;
  LRESULT code = ::SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return false;
  ::SendMessageW(focus, BM_CLICK, 0, 0);
  return true;
}

}  // namespace

bool Application::PreTranslate(MSG& msg) {
  if (onMessage && onMessage(msg)) return true;
  TrackHint(msg);
  if (onShortcut && onShortcut(msg)) return true;
  // Tab, arrows, Enter and Escape move between and press the controls of the active form.
  HWND active = ::GetActiveWindow();
  if (!active || !::IsWindowVisible(active) || !dynamic_cast<Form*>(Window::FromHandle(active))) {
    return false;
  }
  return PressFocusedButton(active, msg) || TabToStoppingContainer(active, msg) ||
         ::IsDialogMessageW(active, &msg);
}

bool Application::HandleOneMessage() {
  MSG msg{};
  if (!::GetMessageW(&msg, nullptr, 0, 0)) {
    ::PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  if (!PreTranslate(msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return true;
}

int Application::Run() {
  return loop_.Run([this](MSG& msg) { return PreTranslate(msg); }, onIdle);
}

void Application::Terminate(int exitCode) { ::PostQuitMessage(exitCode); }

void Application::MainFormDestroyed(const Form& form) {
  if (&form == mainForm_) Terminate();
}

}  // namespace orv::forms
