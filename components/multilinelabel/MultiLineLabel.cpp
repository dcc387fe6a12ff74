/*
 * Draws a list of text lines in a window, with optional word wrap, alignment, vertical layout,
 * shadow and a disabled look. The background is either a solid colour or the parent's painting.
 * Every setter stores its value and calls Repaint, which invalidates the window only once it
 * exists. A change to shadow_ repaints through its OnChange.
 */
#include "components/multilinelabel/MultiLineLabel.h"

#include "win/base/Handles.h"

namespace orv::components {

using orv::forms::Handled;
using orv::forms::Message;

TMultiLineLabel::TMultiLineLabel()
    : colour_(::GetSysColor(COLOR_BTNFACE)), fontColour_(::GetSysColor(COLOR_WINDOWTEXT)) {
  shadow_.OnChange = [this] { Repaint(); };
}

bool TMultiLineLabel::Create(const orv::forms::Placement& at) {
  orv::forms::WindowParams params;
  params.className = kClass;
  params.style = 0;
  // Background erasing is skipped, because Paint fills the whole client area itself.
  On(WM_ERASEBKGND, [](const Message&) { return Handled(1); });
  OnPaint([this](HDC dc) { Paint(dc); });
  // Enabling or disabling changes how the text is drawn, so the label repaints.
  On(WM_ENABLE, [this](const Message&) {
    Repaint();
    return Handled();
  });
  return CreateControl(nullptr, params, at);
}

void TMultiLineLabel::Repaint() {
  if (Exists()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TMultiLineLabel::SetLines(const std::vector<std::wstring>& lines) {
  lines_ = lines;
  Repaint();
}
void TMultiLineLabel::SetAlignment(HAlign alignment) {
  alignment_ = alignment;
  Repaint();
}
void TMultiLineLabel::SetLayout(VAlign layout) {
  layout_ = layout;
  Repaint();
}
void TMultiLineLabel::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  Repaint();
}
void TMultiLineLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Repaint();
}
void TMultiLineLabel::SetColor(COLORREF colour) {
  colour_ = colour;
  Repaint();
}
void TMultiLineLabel::SetFontColor(COLORREF colour) {
  fontColour_ = colour;
  Repaint();
}

void TMultiLineLabel::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  if (transparent_) {
    // The viewport origin is shifted by the label's position in its parent, so the parent's
    // WM_PRINTCLIENT painting lines up under the label.
    POINT origin{0, 0};
    ::MapWindowPoints(Handle(), ParentHandle(), &origin, 1);
    POINT old{};
    ::SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
    ::SendMessageW(ParentHandle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    ::SetViewportOrgEx(dc, old.x, old.y, nullptr);
  } else {
    orv::win::UniqueBrush brush(::CreateSolidBrush(colour_));
    ::FillRect(dc, &client, brush.get());
  }
  std::wstring text;
  // Lines are joined with CRLF, so each one starts a new row.
  for (size_t i = 0; i < lines_.size(); ++i) text += (i ? L"\r\n" : L"") + lines_[i];
  ::SetBkMode(dc, TRANSPARENT);
  orv::win::SelectedObject font(dc, Font());

  UINT format = DT_NOPREFIX | DT_EXTERNALLEADING | DT_EXPANDTABS |
                (alignment_ == HAlign::kRight    ? DT_RIGHT
                 : alignment_ == HAlign::kCenter ? DT_CENTER
                                                 : DT_LEFT) |
                (wordWrap_ ? DT_WORDBREAK : 0);
  RECT r = client;
  // For a middle or bottom layout, the text's height is measured with DT_CALCRECT. LayoutShift
  // then moves the rectangle down inside the client height.
  if (layout_ != VAlign::kTop) {
    RECT measured = client;
    ::DrawTextW(dc, text.c_str(), -1, &measured, format | DT_CALCRECT);
    ::OffsetRect(&r, 0, orv::layout::LayoutShift(layout_, client.bottom, measured.bottom));
  }
  if (shadow_.Visible()) {
    // The shadow is drawn first, under the text. The rectangle is then moved by the negative
    // shadow offsets before the main text is drawn.
    auto shift = orv::layout::ShadowShift(alignment_, layout_, shadow_.OffsetLeft(),
                                          shadow_.OffsetTop());
    ::OffsetRect(&r, shift.dx, shift.dy);
    ::SetTextColor(dc, shadow_.Color());
    ::DrawTextW(dc, text.c_str(), -1, &r, format);
    ::OffsetRect(&r, -shadow_.OffsetLeft(), -shadow_.OffsetTop());
  }
  if (IsEnabled()) {
    ::SetTextColor(dc, fontColour_);
    ::DrawTextW(dc, text.c_str(), -1, &r, format);
  } else {
    // Disabled text is drawn twice: in the highlight colour one pixel down and right, then in the
    // shadow colour at the normal place, which gives an engraved look.
    RECT raised = r;
    ::OffsetRect(&raised, 1, 1);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::DrawTextW(dc, text.c_str(), -1, &raised, format);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
    ::DrawTextW(dc, text.c_str(), -1, &r, format);
  }
}

}  // namespace orv::components
