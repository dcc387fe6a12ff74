// TFormFinder, "ｳｨﾝﾄﾞｳの検索": the small floating window that holds the finder panel's
// controls while they are not docked on the entry page. Always on top, with a tool-window
// frame and the settings window's popup menu; closing it only hides it.
#pragma once

#include <functional>

#include "components/centform/CenterForm.h"
#include "forms/Panel.h"
#include "forms/PopupMenu.h"

namespace orv::configurator {

class TFormFinder : public orv::components::TCenterForm {
 public:
  static constexpr const wchar_t* kClass = L"TFormFinder";

  TFormFinder(orv::forms::Application& application, orv::forms::PopupMenu& menu);

  // Made hidden, at a place the system chooses.
  bool Create();
  orv::forms::Panel& Base() { return *PanelBase; }

  // The finder panel's designed size, which the client area takes.
  static constexpr int kClientWidth = 182;
  static constexpr int kClientHeight = 251;

  // Shows the window on top without taking the focus from where it is; its client area
  // takes the finder panel's designed size at the scale the window is laid out at (its
  // monitor's, which the system tells it with WM_DPICHANGED), whatever the settings
  // window's scale.
  void ShowOnTop();

 protected:
  bool CloseQuery() override;

 private:
  orv::forms::PopupMenu& menu_;
  orv::forms::Panel* PanelBase = nullptr;
};

}  // namespace orv::configurator
