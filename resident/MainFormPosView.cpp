// The position display: the main window itself, a borderless topmost tool window whose
// only content is the panel PanelBase with the gradient box GradBox filling it. It shows
// the dragged window's rectangle and is shown and hidden without ever taking the focus.
#include <string>

#include "core/cfgpages/PosViewStyle.h"
#include "core/posview/PositionView.h"
#include "core/text/TraceText.h"
#include "forms/Dpi.h"
#include "resident/MainForm.h"
#include "resident/PositionDisplayLayout.h"
#include "resident/ResidentTrace.h"
#include "win/base/Cp932.h"

namespace orv::resident {
namespace {

orv::forms::FontSpec FontOf(const orv::settings::TEstablishFont& font) {
  orv::forms::FontSpec fontSpec;
  fontSpec.name = orv::win::WideFromCp932(font.Name);
  fontSpec.points = font.Size;
  fontSpec.color = font.Color;
  fontSpec.bold = (font.Style & orv::settings::kFontBold) != 0;
  fontSpec.italic = (font.Style & orv::settings::kFontItalic) != 0;
  fontSpec.underline = (font.Style & orv::settings::kFontUnderline) != 0;
  fontSpec.strikeOut = (font.Style & orv::settings::kFontStrikeOut) != 0;
  fontSpec.charSet = SHIFTJIS_CHARSET;
  return fontSpec;
}

int ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }

}  // namespace

void MainForm::CreatePositionDisplay() {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  PanelBase = &Own<orv::forms::Panel>();
  PanelBase->Create(orv::forms::Placement{this, 0, 0, 0, 0});
  PanelBase->SetPixelBounds(client);
  GradBox = &Own<orv::components::TGradBox>(*PanelBase);
  GradBox->SetAlign(orv::forms::Align::kClient);
  GradBox->SetStartColor(RGB(0, 0, 255));
  GradBox->SetGradStep(128);
  GradBox->SetBufferling(true);
  On(WM_SIZE, [this](const orv::forms::Message&) {
    if (PanelBase) PanelBase->AlignToParent();
    return orv::forms::Handled();
  });
  // The display is painted by its panel alone; nothing of the form shows.
  On(WM_ERASEBKGND, [](const orv::forms::Message&) { return orv::forms::Handled(1); });
  // Never activated, not even by a click on it.
  On(WM_MOUSEACTIVATE, [](const orv::forms::Message&) { return orv::forms::Handled(MA_NOACTIVATE); });
}

// Moved by the system onto a monitor of another scale: laid out for it where it is (the
// next drag step places it).
void MainForm::LayOutForDpi(int dpi, const RECT*) {
  if (FEstablish) FollowDisplayDpi(dpi);
}

void MainForm::ApplyDesign() {
  const orv::settings::TEstablishDesignInfo& design = FEstablish->DesignInfo;
  // Laid out for the monitor the display is on now; a drag on another monitor lays it out
  // again for that one.
  displayDpi_ = orv::forms::DpiOfWindow(Handle());
  orv::forms::SetUiDpi(displayDpi_);
  const SIZE size = LayOutDisplay();
  const int width = size.cx;
  const int height = size.cy;
  RECT current{};
  ::GetWindowRect(Handle(), &current);
  // Centred by its previous size, topmost and hidden until a drag shows it. Whether it is
  // "shown" stays as it was: during a drag that already showed it (or whose window hid
  // itself) the display stays away until that drag ends, and the next drag shows it.
  ::SetWindowPos(Handle(), HWND_TOPMOST, (ScreenWidth() - (current.right - current.left)) / 2,
                 (ScreenHeight() - (current.bottom - current.top)) / 2, width, height,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE);
  ApplyGradation();
  TraceWith([&] {
    return "design style=" + std::to_string(design.PosViewStyle) + " font=" +
           orv::text::QuoteForTrace(design.Font.Name) + " size=" + std::to_string(design.Font.Size) +
           " display=" + std::to_string(width) + "x" + std::to_string(height);
  });
}

SIZE MainForm::LayOutDisplay() {
  const orv::settings::TEstablishDesignInfo& design = FEstablish->DesignInfo;
  return LayOutPositionDisplay(*PanelBase, *GradBox, orv::cfgpages::LookOfStyle(design.PosViewStyle),
                               FontOf(design.Font));
}

void MainForm::FollowDisplayDpi(int dpi) {
  if (dpi == displayDpi_) return;
  displayDpi_ = dpi;
  // The display is the main window: its monitor's scale is the program's.
  orv::forms::SetUiDpi(dpi);
  const SIZE size = LayOutDisplay();
  ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  TraceWith([&] {
    return "display dpi=" + std::to_string(dpi) + " size=" + std::to_string(size.cx) + "x" +
           std::to_string(size.cy);
  });
}

void MainForm::ApplyGradation() {
  const orv::settings::TEstablishDesignInfo& design = FEstablish->DesignInfo;
  GradBox->SetStartColor(design.GradationStartColor);
  GradBox->SetEndColor(design.GradationEndColor);
  GradBox->SetDirection(design.GradationMode == orv::settings::kGradVertical
                            ? orv::components::gdVertical
                            : orv::components::gdHorizontal);
  // The low byte; the box ignores 0.
  GradBox->SetGradStep(static_cast<std::uint8_t>(design.GradationSmooth & 0xFF));
}

void MainForm::ShowPosition() {
  const std::string text =
      orv::posview::PositionText(FTarget.Left, FTarget.Top, FTarget.Width, FTarget.Height);
  const std::wstring shown = orv::win::WideFromCp932(text);
  // Shown on the monitor of the dragged window's middle: laid out for that monitor's scale.
  FollowDisplayDpi(orv::forms::DpiOfPoint(
      POINT{FTarget.ScreenPos.x + FTarget.Width / 2, FTarget.ScreenPos.y + FTarget.Height / 2}));
  GradBox->SetCaption(shown);
  // Also the panel's window text, for screen readers and tools; only the box draws it. Set
  // by the default procedure itself: as a sent WM_SETTEXT every drag step would also be
  // reported by the hook library as a caption change, to ourselves.
  ::DefWindowProcW(PanelBase->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));

  RECT r{};
  ::GetWindowRect(Handle(), &r);
  const orv::posview::Size display{r.right - r.left, r.bottom - r.top};
  const orv::posview::Point at = orv::posview::PlaceDisplay(
      FEstablish->PosSnapInfo.ViewCenter, {FTarget.ScreenPos.x, FTarget.ScreenPos.y},
      {FTarget.Width, FTarget.Height}, display, {ScreenWidth(), ScreenHeight()});
  // Moves the display without changing whether it is shown. Where it stays, it is left
  // alone: it is topmost already, and asking the system to place it again costs more than
  // the rest of the step.
  if (at.x != r.left || at.y != r.top) {
    ::SetWindowPos(Handle(), HWND_TOPMOST, at.x, at.y, display.w, display.h, SWP_NOACTIVATE);
  }
  ::UpdateWindow(PanelBase->Handle());
  TraceWith([&] {
    return "posview text=" + orv::text::QuoteForTrace(text) + " at=" + std::to_string(at.x) + "," +
           std::to_string(at.y) + " fills=" + std::to_string(GradBox->BandFills());
  });
}

void MainForm::SetPosViewVisible(bool show) {
  if (show == FPosViewShown) return;
  FPosViewShown = show;
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  Trace(show ? "posview shown" : "posview hidden");
}

void MainForm::HidePosViewKeepingState() {
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  Trace("posview hidden for the rest of the drag");
}

void MainForm::OnDisplayChange() {
  CentreOnScreen();
  if (GradBox) GradBox->Update();
  Trace("displaychange");
}

}  // namespace orv::resident
