// TColorGridEx: the sixteen standard colours as a grid of swatches. The pointer and the keys
// move a highlighted cell; the foreground cell is the grid's result (ForegroundColor), and a
// left click or the F key (or Enter) picks it through OnClick.
#pragma once

#include <windows.h>

#include <functional>

#include "core/colorgrid/ColorGridLayout.h"
#include "core/colorgrid/ColorGridMarking.h"
#include "forms/Window.h"

namespace orv::components {

class TColorGridEx : public forms::Window {
 public:
  static constexpr const wchar_t* kClassName = L"TColorGridEx";

  explicit TColorGridEx(HINSTANCE instance);

  // Creates the control as a child of `parent` at (left, top), in pixels, with the default
  // size 100x100.
  bool Create(HWND parent, int left, int top, int width = 100, int height = 100);

  colorgrid::TGridOrdering GridOrdering() const { return geometry_.ordering; }
  void SetGridOrdering(colorgrid::TGridOrdering ordering);

  bool ClickEnablesColor() const { return marks_.ClickEnablesColor(); }
  void SetClickEnablesColor(bool on) { marks_.SetClickEnablesColor(on); }
  bool ForegroundEnabled() const { return marks_.ForegroundEnabled(); }
  void SetForegroundEnabled(bool on) { marks_.SetForegroundEnabled(on); }
  int ForegroundIndex() const { return marks_.ForegroundIndex(); }
  void SetForegroundIndex(int cell);
  int Selection() const { return marks_.Selection(); }
  void SetSelection(int cell);
  bool Ctl3D() const { return ctl3d_; }
  void SetCtl3D(bool on);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool on);

  // The colour of the foreground cell (0x00BBGGRR).
  COLORREF ForegroundColor() const;
  COLORREF CellColor(int cell) const { return colorgrid::CellColor(palette_, cell); }
  // The cell's rectangle in client coordinates.
  RECT CellRect(int cell) const;

  std::function<void()> OnChange;  // the foreground cell changed
  std::function<void()> OnClick;   // a left click released over the grid, or F / Enter
  // Sees every key first; returns true when it took the key.
  std::function<bool(WPARAM key)> OnKeyDown;

 private:
  void BindMessages();
  void Trim(int width, int height);
  void Paint(HDC dc);
  void DrawCell(HDC dc, int cell, bool highlight);
  void RedrawCell(int cell);
  void Apply(const colorgrid::MarkChange& change);
  bool HandleKey(WPARAM key);

  colorgrid::Palette palette_;
  colorgrid::GridGeometry geometry_;
  colorgrid::ColorGridMarking marks_;
  bool ctl3d_ = true;
  bool tabStop_ = false;
  bool focused_ = false;
  bool leftDown_ = false;
};

}  // namespace orv::components
