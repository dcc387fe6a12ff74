// TColorPanel: the drop-down colour chooser of the design page. A small pop-up panel with the
// colour grid and the button "その他(&O)..." for the system's colour dialog. The owner sets the
// current colour, places the panel in screen coordinates and shows it; the picked colour
// comes back through OnColorSelect. Any click elsewhere (the panel losing activation) and
// Escape close it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "components/colorpanel/ColorGridEx.h"
#include "forms/Button.h"
#include "forms/Window.h"

namespace orv::components {

class TColorPanel : public forms::Window {
 public:
  static constexpr const wchar_t* kClassName = L"TColorPanel";
  // The designed size (96-dpi pixels); the panel is laid out at the scale of the moment
  // whenever it is shown.
  static constexpr int kWidth = 104;
  static constexpr int kHeight = 136;

  explicit TColorPanel(HINSTANCE instance);

  // Creates the hidden panel for `parent` (a control of the form that opens it); the panel
  // is a pop-up window owned by that control's form.
  bool Create(HWND parent);

  void SetCurrentColor(COLORREF color) { current_ = color; }
  COLORREF CurrentColor() const { return current_; }

  // Lays the panel out at the current scale, places it at (left, top) in screen
  // coordinates, shows it and gives the grid the keyboard focus.
  void ShowAt(int left, int top);
  // Shows the panel as a drop-down of the button at `button` (screen coordinates): below
  // it, or above it where the work area of the button's monitor has no room below, and
  // kept inside that work area.
  void DropDownFrom(const RECT& button);
  void Hide();
  bool Visible() const { return Exists() && ::IsWindowVisible(Handle()); }

  TColorGridEx& Grid() { return grid_; }
  HWND OtherButton() const { return other_.Handle(); }

  // The colour dialog's sixteen custom colours, kept while the panel lives.
  const std::array<COLORREF, 16>& CustomColors() const { return custom_; }

  // Called with the picked colour (from the grid or the colour dialog).
  std::function<void(TColorPanel& panel, COLORREF color)> OnColorSelect;

  // The button's command: the system colour dialog, fully open, starting at the current
  // colour. Hides the panel while the dialog runs.
  void ChooseOtherColor();

 private:
  void BindMessages();
  // Sizes the panel, the grid and the button from their designed figures at the current
  // scale.
  void Arrange();
  void Pick();
  void PaintBevel(HDC dc);

  HWND parent_ = nullptr;
  TColorGridEx grid_;
  forms::Button other_;
  COLORREF current_ = RGB(255, 255, 255);
  std::array<COLORREF, 16> custom_;
};

}  // namespace orv::components
