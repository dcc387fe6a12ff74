#include "forms/Application.h"

#include "forms/Form.h"

namespace orv::forms {

Application::Application(HINSTANCE instance) : Window(instance) {
  // A request to close the application closes its main form, which ends the program in
  // the form's own order; without a main form the loop simply ends.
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
  return CreateHandle(params);
}

int Application::Run() {
  MSG msg{};
  for (;;) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    bool idleDone = onIdle ? onIdle() : true;
    if (idleDone) ::WaitMessage();
  }
}

void Application::Terminate(int exitCode) { ::PostQuitMessage(exitCode); }

void Application::MainFormDestroyed(const Form& form) {
  if (&form == mainForm_) Terminate();
}

}  // namespace orv::forms
