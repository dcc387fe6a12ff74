/*
 * Owns one topmost tooltip window for an owner and registers controls with it. Each tip is the
 * short part of the control's hint, and the constructor's delays apply to every tool.
 */
#include "forms/Tooltip.h"

#include <commctrl.h>

#include "forms/Hints.h"

namespace orv::forms {

Tooltip::Tooltip(HWND owner, int showDelay, int showTime)
    : tips_(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr)) {
  // If the window can't be made, tips_ stays empty and AddTool returns false.
  if (!tips_) return;
  ::SendMessageW(tips_.get(), TTM_SETDELAYTIME, TTDT_INITIAL, showDelay);
  ::SendMessageW(tips_.get(), TTM_SETDELAYTIME, TTDT_AUTOPOP, showTime);
  ::SendMessageW(tips_.get(), TTM_SETDELAYTIME, TTDT_RESHOW, showDelay);
}

bool Tooltip::AddTool(Control& control) {
  if (!tips_) return false;
  std::wstring text = ShortHint(control.hint);
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  // uId is the control's handle, and the tooltip watches that control's mouse messages itself.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = control.ParentHandle();
  info.uId = reinterpret_cast<UINT_PTR>(control.Handle());
  info.lpszText = text.data();
  return ::SendMessageW(tips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

}  // namespace orv::forms
