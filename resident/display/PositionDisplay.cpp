#include "resident/display/PositionDisplay.h"

#include <string>

#include "core/cfgpages/PosViewStyle.h"
#include "core/posview/PositionView.h"
#include "core/text/TraceText.h"
#include "forms/Dpi.h"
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

PositionDisplay::PositionDisplay(orv::forms::Form& window,
                                 const orv::settings::TEstablishCtrl& settings)
    : window_(window), settings_(settings) {
  RECT client{};
  ::GetClientRect(window_.Handle(), &client);
  panel_ = &window_.Own<orv::forms::Panel>();
  panel_->Create(orv::forms::Placement{&window_, 0, 0, 0, 0});
  panel_->SetPixelBounds(client);
  box_ = &window_.Own<orv::components::TGradBox>(*panel_);
  box_->SetAlign(orv::forms::Align::kClient);
  box_->SetStartColor(RGB(0, 0, 255));
  box_->SetGradStep(128);
  box_->SetBufferling(true);
}

void PositionDisplay::Resized() { panel_->AlignToParent(); }

void PositionDisplay::ApplyDesign() {
  const orv::settings::TEstablishDesignInfo& design = settings_.DesignInfo;
  const HWND wnd = window_.Handle();
  // Laid out for the monitor the display is on now; a drag on another monitor lays it out
  // again for that one.
  dpi_ = orv::forms::DpiOfWindow(wnd);
  orv::forms::SetUiDpi(dpi_);
  const SIZE size = LayOut();
  const int width = size.cx;
  const int height = size.cy;
  RECT current{};
  ::GetWindowRect(wnd, &current);
  // Centred by its previous size, topmost and hidden until a drag shows it. Whether it is
  // "shown" stays as it was: during a drag that already showed it (or whose window hid
  // itself) the display stays away until that drag ends, and the next drag shows it.
  ::SetWindowPos(wnd, HWND_TOPMOST, (ScreenWidth() - (current.right - current.left)) / 2,
                 (ScreenHeight() - (current.bottom - current.top)) / 2, width, height,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE);
  ApplyGradation();
  TraceWith([&] {
    return "design style=" + std::to_string(design.PosViewStyle) + " font=" +
           orv::text::QuoteForTrace(design.Font.Name) + " size=" + std::to_string(design.Font.Size) +
           " display=" + std::to_string(width) + "x" + std::to_string(height);
  });
}

SIZE PositionDisplay::LayOut() {
  const orv::settings::TEstablishDesignInfo& design = settings_.DesignInfo;
  return LayOutPositionDisplay(*panel_, *box_, orv::cfgpages::LookOfStyle(design.PosViewStyle),
                               FontOf(design.Font));
}

void PositionDisplay::DpiChanged(int dpi) { FollowDpi(dpi); }

void PositionDisplay::FollowDpi(int dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  // The display is the main window: its monitor's scale is the program's.
  orv::forms::SetUiDpi(dpi);
  const SIZE size = LayOut();
  ::SetWindowPos(window_.Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  TraceWith([&] {
    return "display dpi=" + std::to_string(dpi) + " size=" + std::to_string(size.cx) + "x" +
           std::to_string(size.cy);
  });
}

void PositionDisplay::ApplyGradation() {
  const orv::settings::TEstablishDesignInfo& design = settings_.DesignInfo;
  box_->SetStartColor(design.GradationStartColor);
  box_->SetEndColor(design.GradationEndColor);
  box_->SetDirection(design.GradationMode == orv::settings::kGradVertical
                         ? orv::components::gdVertical
                         : orv::components::gdHorizontal);
  // The low byte; the box ignores 0.
  box_->SetGradStep(static_cast<std::uint8_t>(design.GradationSmooth & 0xFF));
}

void PositionDisplay::ShowPosition(const ShownPosition& p) {
  const HWND wnd = window_.Handle();
  const orv::frame::Box seen =
      orv::frame::VisibleOf({p.left, p.top, p.left + p.width, p.top + p.height}, p.margins);
  const std::string text =
      orv::posview::PositionText(seen.left, seen.top, seen.right - seen.left, seen.bottom - seen.top);
  const std::wstring shown = orv::win::WideFromCp932(text);
  // Shown on the dragged window's monitor and laid out for that monitor's scale.
  const orv::posview::Rect monitor =
      DisplayMonitorFor(RECT{p.screen.x, p.screen.y, p.screen.x + p.width, p.screen.y + p.height});
  FollowDpi(orv::forms::DpiOfPoint(POINT{monitor.left + (monitor.right - monitor.left) / 2,
                                         monitor.top + (monitor.bottom - monitor.top) / 2}));
  box_->SetCaption(shown);
  // Also the panel's window text, for screen readers and tools; only the box draws it. Set
  // by the default procedure itself: as a sent WM_SETTEXT every drag step would also be
  // reported by the hook library as a caption change, to ourselves.
  ::DefWindowProcW(panel_->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));

  RECT r{};
  ::GetWindowRect(wnd, &r);
  const orv::posview::Size display{r.right - r.left, r.bottom - r.top};
  const orv::posview::Point at = orv::posview::PlaceDisplay(
      settings_.PosSnapInfo.ViewCenter, {p.screen.x, p.screen.y}, {p.width, p.height}, display,
      monitor);
  // Moves the display without changing whether it is shown. Where it stays, it is left
  // alone: it is topmost already, and asking the system to place it again costs more than
  // the rest of the step.
  if (at.x != r.left || at.y != r.top) {
    ::SetWindowPos(wnd, HWND_TOPMOST, at.x, at.y, display.w, display.h, SWP_NOACTIVATE);
  }
  ::UpdateWindow(panel_->Handle());
  TraceWith([&] {
    return "posview text=" + orv::text::QuoteForTrace(text) + " at=" + std::to_string(at.x) + "," +
           std::to_string(at.y) + " fills=" + std::to_string(box_->BandFills());
  });
}

void PositionDisplay::SetVisible(bool show) {
  if (show == shown_) return;
  shown_ = show;
  ::SetWindowPos(window_.Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  Trace(show ? "posview shown" : "posview hidden");
}

void PositionDisplay::HideKeepingState() {
  ::SetWindowPos(window_.Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  Trace("posview hidden for the rest of the drag");
}

void PositionDisplay::DisplayChanged() {
  window_.CentreOnScreen();
  box_->Update();
  Trace("displaychange");
}

}  // namespace orv::resident
