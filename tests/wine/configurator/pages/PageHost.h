// A form with one sheet, standing in for the settings window that holds a page.
#pragma once

#include <windows.h>

#include <cstdlib>

#include "tests/wine/common/MessagePump.h"

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Panel.h"

namespace orv::configurator::pagetest {

class PageHostForm : public forms::Form {
 public:
  explicit PageHostForm(forms::Application& app) : forms::Form(app) {
    forms::FormParams p;
    p.className = L"OrvPageHost";
    p.caption = L"page host";
    p.width = 520;
    p.height = 420;
    p.centreOnScreen = false;
    p.left = 40;
    p.top = 40;
    created = CreateForm(p);
  }
  bool created = false;
};

// The application, the form and its client-filling sheet.
struct PageHost {
  PageHost() {
    app.Initialize(L"page test");
    form = &app.Own<PageHostForm>(app);
    forms::PanelStyle style;
    style.bevelOuter = forms::Bevel::kNone;
    sheet = &form->Own<forms::Panel>();
    sheet->Create(forms::Placement{form, 0, 0, 500, 390}, style);
    sheet->SetAlign(forms::Align::kClient);
  }
  void Show() {
    form->Show();
    RECT r;
    ::GetClientRect(form->Handle(), &r);
    ::SendMessageW(form->Handle(), WM_SIZE, 0, MAKELPARAM(r.right, r.bottom));
  }

  // ORV_SHOT_PAUSE_MS=n keeps the page on the screen for a screenshot.
  static void PauseForShot() {
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::orv::test::PumpFor(std::atoi(pause));
  }

  forms::Application app{::GetModuleHandleW(nullptr)};
  PageHostForm* form = nullptr;
  forms::Panel* sheet = nullptr;
};

}  // namespace orv::configurator::pagetest
