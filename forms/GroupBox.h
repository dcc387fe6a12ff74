// TGroupBox: a captioned, etched frame that holds other controls.
#pragma once

#include <string>

#include "forms/Panel.h"

namespace orv::forms {

class GroupBox : public Panel {
 public:
  static constexpr const wchar_t* kClass = L"TGroupBox";

  bool Create(const Placement& at, const std::wstring& caption);

 protected:
  void Paint(HDC dc, const RECT& client) override;
};

}  // namespace orv::forms
