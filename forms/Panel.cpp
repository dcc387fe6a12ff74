/*
 * Creates a container window of its own class that paints itself entirely: background erasing is
 * suppressed, then the face, the outer and inner bevels with a border between them and a centred
 * caption are drawn, then the graphic controls. The setters update style_ and invalidate;
 * SetBevels also realigns, because AlignRect shrinks the client area by Inset() for the aligned
 * children.
 */
#include "forms/Panel.h"

#include "forms/Dpi.h"
#include "win/base/Handles.h"

namespace orv::forms {

bool Panel::Create(const Placement& at, const PanelStyle& style) {
  return CreateWithClass(kClass, at, style);
}

bool Panel::CreateWithClass(const wchar_t* className, const Placement& at, const PanelStyle& style) {
  style_ = style;
  WindowParams params;
  params.className = className;
  params.caption = style.caption;  // also the window text, by which tools find the panel
  params.style = WS_CLIPCHILDREN;
  // Tab and arrow keys walk into the panel's controls.
  params.exStyle = WS_EX_CONTROLPARENT;
  params.background = nullptr;
  // Erasing is reported as done without painting, so the face is drawn only once, in PaintAll.
  On(WM_ERASEBKGND, [](const Message&) { return Handled(1); });
  OnPaint([this](HDC dc) { PaintAll(dc); });
  // Control's own WM_SIZE handler then runs onResize.
  On(WM_SIZE, [this](const Message&) {
    // Children are placed again for the new size and the whole panel is repainted, since the
    // bevels and the centred caption move with its edges.
    Realign();
    ::InvalidateRect(Handle(), nullptr, FALSE);
    return NotHandled();
  });
  On(WM_PRINTCLIENT, [this](const Message& msg) {
    // Paints into the DC given by WM_PRINTCLIENT, so the panel can be drawn into another DC.
    PaintAll(reinterpret_cast<HDC>(msg.wParam));
    return Handled();
  });
  ClickOnRelease();
  return CreateControl(nullptr, params, at);
}

void Panel::SetBevelOuter(Bevel bevel) {
  style_.bevelOuter = bevel;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void Panel::SetBevelInner(Bevel bevel) {
  style_.bevelInner = bevel;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void Panel::SetBevels(Bevel inner, Bevel outer, int width) {
  style_.bevelInner = inner;
  style_.bevelOuter = outer;
  style_.bevelWidth = width;
  Realign();
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void Panel::AlignToParent() {
  RECT area{};
  ::GetClientRect(ParentHandle(), &area);
  SetPixelBounds(area);
}

void Panel::SetCaption(const std::wstring& caption) {
  style_.caption = caption;
  Window::SetCaption(caption);
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void Panel::SetColor(COLORREF color) {
  color_ = color;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

RECT Panel::AlignRect() const {
  RECT area{};
  ::GetClientRect(Handle(), &area);
  int inset = Inset();
  ::InflateRect(&area, -inset, -inset);
  return area;
}

int Panel::Inset() const {
  // Each bevel present adds one bevel width: at a scale of 1, two bevels of width 1 and a border
  // of 2 give 1 + 1 + 2 = 4 pixels.
  int bevels = (style_.bevelOuter != Bevel::kNone) + (style_.bevelInner != Bevel::kNone);
  return bevels * Scale(style_.bevelWidth) + Scale(style_.borderWidth);
}

void Panel::Realign() {
  AlignChildren(Handle(), AlignRect());
  RealignGraphics();
}

void Panel::PaintAll(HDC dc) {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  {
    // Opaque graphic controls cover their rectangles: the face filled beneath them first
    // would show for a moment at every repaint (a flicker while the display follows a drag).
    const int saved = ::SaveDC(dc);
    ForEachOpaqueGraphic(
        [dc](const RECT& b) { ::ExcludeClipRect(dc, b.left, b.top, b.right, b.bottom); });
    Paint(dc, client);
    ::RestoreDC(dc, saved);
  }
  // The graphic controls paint after the clipping is restored, on top of the face.
  PaintGraphics(dc);
}

void Panel::Paint(HDC dc, const RECT& client) {
  // A set high bit marks a system colour index in the low byte, as the default COLOR_BTNFACE value
  // does; any other value is plain RGB.
  COLORREF faceColour = (color_ & 0x80000000u) ? ::GetSysColor(color_ & 0xFF) : color_;
  orv::win::UniqueBrush face(::CreateSolidBrush(faceColour));
  ::FillRect(dc, &client, face.get());
  RECT r = client;
  DrawBevel(dc, r, style_.bevelOuter, Scale(style_.bevelWidth));
  int border = Scale(style_.borderWidth);
  ::InflateRect(&r, -border, -border);
  DrawBevel(dc, r, style_.bevelInner, Scale(style_.bevelWidth));
  if (!style_.caption.empty()) {
    // The caption is centred on the whole client area, not on the area inside the bevels.
    RECT text = client;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(IsEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // The caption uses the font set on the window through WM_SETFONT.
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(Handle(), WM_GETFONT, 0, 0));
    orv::win::SelectedObject selected(dc, font);
    ::DrawTextW(dc, style_.caption.c_str(), -1, &text,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

}  // namespace orv::forms
