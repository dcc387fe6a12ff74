#include "forms/GroupBox.h"

#include "win/base/Handles.h"

namespace orv::forms {

bool GroupBox::Create(const Placement& at, const std::wstring& caption) {
  PanelStyle style;
  style.bevelOuter = Bevel::kNone;
  style.caption = caption;
  return CreateWithClass(kClass, at, style);
}

void GroupBox::Paint(HDC dc, const RECT& client) {
  orv::win::UniqueBrush face(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));
  ::FillRect(dc, &client, face.get());
  orv::win::SelectedObject selected(dc, Font());
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  RECT frame = client;
  frame.top += tm.tmHeight / 2;
  ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::wstring& caption = Style().caption;
  if (caption.empty()) return;
  SIZE size{};
  ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  RECT text{client.left + 8, client.top, client.left + 8 + size.cx + 4, client.top + tm.tmHeight};
  ::FillRect(dc, &text, face.get());
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(IsEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  ::DrawTextW(dc, caption.c_str(), -1, &text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace orv::forms
