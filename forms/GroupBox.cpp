/*
 * Makes a group box as a panel of its own class with no outer bevel, and paints it by hand. The
 * paint fills the button face, draws an etched frame starting half a text line down, and draws the
 * caption on a patch of face colour over the frame's top line.
 */
#include "forms/GroupBox.h"

#include "win/base/Handles.h"

namespace orv::forms {

bool GroupBox::Create(const Placement& at, const std::wstring& caption) {
  PanelStyle style;
  style.bevelOuter = Bevel::kNone;
  style.caption = caption;
  if (!CreateWithClass(kClass, at, style)) return false;
  // A caption with an accelerator ("属性(&I)") answers Alt with its letter like a label:
  // the focus goes to the first control inside.
  On(WM_GETDLGCODE, [](const Message&) { return Handled(DLGC_STATIC); });
  return true;
}

void GroupBox::Paint(HDC dc, const RECT& client) {
  orv::win::UniqueBrush face(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));
  ::FillRect(dc, &client, face.get());
  // The control's font is selected first, so the metrics and the measurement below match the
  // caption as drawn.
  orv::win::SelectedObject selected(dc, Font());
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  RECT frame = client;
  // The frame's top line runs through the middle of the caption: a font 12 pixels high puts it 6
  // pixels down.
  frame.top += tm.tmHeight / 2;
  ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::wstring& caption = Style().caption;
  if (caption.empty()) return;
  RECT measure{0, 0, 0, 0};
  ::DrawTextW(dc, caption.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
  // The caption box starts 8 pixels in and is 4 pixels wider than the text; filling it hides the
  // frame line behind the caption.
  RECT text{client.left + 8, client.top, client.left + 8 + measure.right + 4,
            client.top + tm.tmHeight};
  ::FillRect(dc, &text, face.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(IsEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  ::DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_SINGLELINE);
}

}  // namespace orv::forms
