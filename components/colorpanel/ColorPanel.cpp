#include "components/colorpanel/ColorPanel.h"

#include <commdlg.h>

#include <algorithm>

#include "forms/Dpi.h"
#include "forms/Font.h"

namespace orv::components {

namespace {
// Designed figures (96-dpi pixels): the bevel, and the grid inside it.
constexpr int kBevelWidth = 2;
constexpr int kGridSize = 100;

}

TColorPanel::TColorPanel(HINSTANCE instance) : forms::Window(instance), grid_(instance) {
  custom_.fill(RGB(255, 255, 255));
  BindMessages();
}

bool TColorPanel::Create(HWND parent) {
  parent_ = parent;
  forms::WindowParams p;
  p.className = kClassName;
  p.style = WS_POPUP | WS_CLIPCHILDREN;
  p.exStyle = WS_EX_TOOLWINDOW;
  p.left = 0;
  p.top = 0;
  p.width = forms::Scale(kWidth);
  p.height = forms::Scale(kHeight);
  // A pop-up, so that its position is in screen coordinates; owned by the form, so that it
  // stays above it and never gets a taskbar button.
  p.parentOrOwner = parent ? ::GetAncestor(parent, GA_ROOT) : nullptr;
  p.classStyle = CS_SAVEBITS;
  p.background = ::GetSysColorBrush(COLOR_BTNFACE);
  if (!CreateHandle(p)) return false;

  grid_.SetClickEnablesColor(true);
  const int bevel = forms::Scale(kBevelWidth);
  if (!grid_.Create(Handle(), bevel, bevel, forms::Scale(kGridSize), forms::Scale(kGridSize)))
    return false;
  grid_.SetGridOrdering(colorgrid::go4x4);
  grid_.OnClick = [this] { Pick(); };
  grid_.OnKeyDown = [this](WPARAM key) {
    if (key != VK_ESCAPE) return false;
    Hide();
    return true;
  };
  grid_.On(WM_SYSCHAR, [this](const forms::Message& m) {
    if (m.wParam != 'o' && m.wParam != 'O') return forms::NotHandled();
    ChooseOtherColor();
    return forms::Handled();
  });

  if (!other_.Create(forms::Placement{this, 6, 105, 65, 25}, {L"その他(&O)..."})) return false;
  other_.onClick = [this] { ChooseOtherColor(); };
  return true;
}

void TColorPanel::BindMessages() {
  OnPaint([this](HDC dc) { PaintBevel(dc); });
  On(WM_DPICHANGED, [this](const forms::Message& m) {
    // Moved to a monitor of another scale while open: laid out again at that monitor's
    // scale, with its font, at the place the system suggests.
    const forms::ScopedUiDpi scale(HIWORD(m.wParam));
    const RECT* suggested = reinterpret_cast<const RECT*>(m.lParam);
    Arrange();
    other_.SetFont(forms::UiFont());
    ::SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, forms::Scale(kWidth),
                   forms::Scale(kHeight), SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return forms::Handled();
  });
  On(WM_ACTIVATE, [this](const forms::Message& m) {
    // Any click outside the panel takes the activation away: the panel closes.
    if (LOWORD(m.wParam) == WA_INACTIVE) Hide();
    return forms::NotHandled();
  });
}

void TColorPanel::PaintBevel(HDC dc) {
  RECT r;
  ::GetClientRect(Handle(), &r);
  // A raised bevel two designed pixels wide: highlight on the top and left, shadow on the
  // other sides.
  const int bevel = forms::Scale(kBevelWidth);
  for (int i = 0; i < bevel; ++i) {
    RECT top{r.left, r.top, r.right - 1, r.top + 1};
    RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    RECT right{r.right - 1, r.top, r.right, r.bottom};
    ::FillRect(dc, &top, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    ::FillRect(dc, &left, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    ::FillRect(dc, &bottom, ::GetSysColorBrush(COLOR_BTNSHADOW));
    ::FillRect(dc, &right, ::GetSysColorBrush(COLOR_BTNSHADOW));
    ::InflateRect(&r, -1, -1);
  }
  ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
}

void TColorPanel::Arrange() {
  // The scale may have changed since the panel was made or last shown.
  const int bevel = forms::Scale(kBevelWidth);
  ::SetWindowPos(grid_.Handle(), nullptr, bevel, bevel, forms::Scale(kGridSize), forms::Scale(kGridSize),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  other_.SetBounds(6, 105, 65, 25);
}

void TColorPanel::ShowAt(int left, int top) {
  Arrange();
  ::SetWindowPos(Handle(), HWND_TOP, left, top, forms::Scale(kWidth), forms::Scale(kHeight),
                 SWP_SHOWWINDOW);
  ::SetForegroundWindow(Handle());
  ::SetFocus(grid_.Handle());
}

void TColorPanel::DropDownFrom(const RECT& button) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  if (::GetMonitorInfoW(::MonitorFromRect(&button, MONITOR_DEFAULTTONEAREST), &monitor)) work = monitor.rcWork;
  const int width = forms::Scale(kWidth);
  const int left = std::max<int>(work.left, std::min<int>(button.left, work.right - width));
  ShowAt(left, colorgrid::DropDownTop(button.top, button.bottom, forms::Scale(kHeight), work.top, work.bottom));
}

void TColorPanel::Hide() {
  if (Visible()) ::ShowWindow(Handle(), SW_HIDE);
}

void TColorPanel::Pick() {
  Hide();
  if (OnColorSelect) OnColorSelect(*this, grid_.ForegroundColor());
}

void TColorPanel::ChooseOtherColor() {
  // The panel steps aside while the dialog runs; the dialog is owned by the form.
  Hide();
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = parent_ ? ::GetAncestor(parent_, GA_ROOT) : nullptr;
  cc.rgbResult = current_;
  cc.lpCustColors = custom_.data();  // the dialog edits the kept custom colours in place
  cc.Flags = CC_FULLOPEN | CC_RGBINIT;
  if (::ChooseColorW(&cc) && OnColorSelect) OnColorSelect(*this, cc.rgbResult);
}

}  // namespace orv::components
