// TImagePanel: a panel that draws a picture inside its bevels and border, at its own size
// (centred or at the top-left) or stretched. The configurator's page selector strip.
#pragma once

#include "forms/Panel.h"
#include "win/base/Handles.h"

namespace orv::components {

class TImagePanel : public orv::forms::Panel {
 public:
  static constexpr const wchar_t* kClass = L"TImagePanel";

  bool Create(const orv::forms::Placement& at, const orv::forms::PanelStyle& style);

  // Takes the bitmap over (nullptr: no picture).
  void SetPicture(orv::win::UniqueBitmap picture);
  HBITMAP Picture() const { return picture_.get(); }
  void SetCenter(bool center);
  void SetStretch(bool stretch);

 protected:
  void Paint(HDC dc, const RECT& client) override;

 private:
  orv::win::UniqueBitmap picture_;
  bool center_ = false;
  bool stretch_ = false;
};

}  // namespace orv::components
