// The context-help pop-up: a topic's title and text in a small yellow window under the
// control (or the pointer), closed by the next click, key or change of focus.
#include <algorithm>
#include <string>

#include "win/base/GuardedCall.h"
#include "win/base/MonitorDpi.h"
#include "win/help/Help.h"
#include "win/help/HelpInternal.h"

namespace orv::help {
namespace {

// Designed at 96 pixels per inch; laid out at the scale where the pop-up opens.
constexpr int kMargin = 8;
constexpr int kMaxTextWidth = 360;
constexpr int kTitleGap = 6;
constexpr int kAboveControl = 24;  // how far up it goes when it does not fit below
constexpr wchar_t kNoTopic[] = L"この項目のヘルプはありません。";

// The one pop-up's window and what it draws. Layout fills the two rectangles at dpi and Paint
// draws into them unchanged, so dpi must be set before Layout runs.
struct PopupState {
  HWND wnd = nullptr;
  std::wstring title;
  std::wstring text;
  RECT titleRect{};
  RECT textRect{};
  int dpi = 96;
};
PopupState popup;

void Paint(HWND wnd) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(wnd, &ps);
  RECT client;
  ::GetClientRect(wnd, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_INFOBK));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_INFOTEXT));
  // The title and text use the cached fonts at the same scale Layout measured with, so the text
  // wraps where it was measured.
  HGDIOBJ old = ::SelectObject(dc, HelpFont(true, popup.dpi));
  ::DrawTextW(dc, popup.title.c_str(), -1, &popup.titleRect, DT_WORDBREAK | DT_NOPREFIX);
  ::SelectObject(dc, HelpFont(false, popup.dpi));
  ::DrawTextW(dc, popup.text.c_str(), -1, &popup.textRect, DT_WORDBREAK | DT_NOPREFIX);
  ::SelectObject(dc, old);
  ::EndPaint(wnd, &ps);
}

LRESULT HandlePopupMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(wnd);
      return 0;
    // Any click or key the pop-up receives closes it at once.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      ::DestroyWindow(wnd);
      return 0;
    case WM_ACTIVATE:
      // Losing activation or capture closes it through a posted WM_CLOSE, so the window outlives
      // the message that reported the change.
      if (LOWORD(wParam) == WA_INACTIVE) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_CAPTURECHANGED:
      // lParam names the window that takes the capture; losing it to any other window closes the
      // pop-up.
      if (reinterpret_cast<HWND>(lParam) != wnd) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_NCDESTROY:
      // Forgets the window only if it is still the recorded one, so CloseHelpPopup and
      // ShowHelpPopup see no stale handle.
      if (popup.wnd == wnd) popup.wnd = nullptr;
      break;
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

LRESULT CALLBACK PopupProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return orv::win::GuardedCall("help popup", msg, 0,
                               [&] { return HandlePopupMessage(wnd, msg, wParam, lParam); });
}

bool RegisterPopupClass(HINSTANCE instance) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // Registering the class a second time would fail, so a class that already exists counts as
  // success.
  if (::GetClassInfoExW(instance, kHelpPopupClass, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DROPSHADOW;
  wc.lpfnWndProc = PopupProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kHelpPopupClass;
  return ::RegisterClassExW(&wc) != 0;
}

int S(int designPixels) { return orv::win::ScaledFor(designPixels, popup.dpi); }

// Lays the title and the text out at popup.dpi and returns the window size (with its
// one-pixel border on each side).
SIZE Layout() {
  // Measured on the screen DC, since the window does not exist yet.
  HDC dc = ::GetDC(nullptr);
  RECT title{0, 0, S(kMaxTextWidth), 0}, text{0, 0, S(kMaxTextWidth), 0};
  HGDIOBJ old = ::SelectObject(dc, HelpFont(true, popup.dpi));
  ::DrawTextW(dc, popup.title.c_str(), -1, &title, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  ::SelectObject(dc, HelpFont(false, popup.dpi));
  ::DrawTextW(dc, popup.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  // With no text, the window ends just below the title.
  const int gap = popup.text.empty() ? 0 : S(kTitleGap);
  ::OffsetRect(&title, S(kMargin), S(kMargin));
  ::OffsetRect(&text, S(kMargin), title.bottom + gap);
  popup.titleRect = title;
  popup.textRect = text;
  // At 96, a 200-pixel title and a full 360-pixel text give max(208, 368) + 8 = 376, plus 2 for
  // the border, 378.
  int width = std::max(title.right, text.right) + S(kMargin);
  return SIZE{width + 2, text.bottom + S(kMargin) + 2};
}

// Keeps the pop-up inside the work area of the screen it is on.
POINT Fit(POINT at, SIZE size) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ::GetMonitorInfoW(::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& area = info.rcWork;
  // x is clamped into the work area; a pop-up wider than the area starts at its left edge.
  at.x = std::max(area.left, std::min(at.x, area.right - size.cx));
  // A pop-up too low to fit moves up by its own height plus 24 design pixels, to clear the
  // control, but never above the area's top. At 96, y 1000 with height 100 becomes 876.
  if (at.y + size.cy > area.bottom) at.y = std::max(area.top, at.y - size.cy - S(kAboveControl));
  return at;
}

}  // namespace

bool ShowHelpPopup(HWND owner, const HelpTopic* topic, POINT at) {
  // DestroyWindow runs WM_NCDESTROY before it returns, so popup.wnd is null again before the new
  // pop-up is made.
  CloseHelpPopup();
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (!RegisterPopupClass(instance)) return false;
  popup.title = topic ? WideFromUtf8(topic->title) : L"ヘルプ";
  popup.text = topic ? WideFromUtf8(topic->text) : kNoTopic;
  // Each LF gets a CR in front of it; pos += 2 steps past the new pair, so the same LF is not
  // found again.
  for (size_t pos = 0; (pos = popup.text.find(L'\n', pos)) != std::wstring::npos; pos += 2) {
    popup.text.insert(pos, 1, L'\r');
  }
  // The scale is taken where the pop-up is asked to open, before Layout measures with it.
  popup.dpi = HelpDpiAt(at);
  SIZE size = Layout();
  POINT place = Fit(at, size);
  popup.wnd = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kHelpPopupClass,
                                popup.title.c_str(), WS_POPUP | WS_BORDER, place.x, place.y,
                                size.cx, size.cy, owner, nullptr, instance, nullptr);
  if (!popup.wnd) return false;
  ::ShowWindow(popup.wnd, SW_SHOW);
  ::SetForegroundWindow(popup.wnd);
  ::SetCapture(popup.wnd);
  // By now the pop-up is in the foreground and holds the capture, so deactivation or a lost
  // capture closes it through its handler.
  return true;
}

void CloseHelpPopup() {
  if (popup.wnd) ::DestroyWindow(popup.wnd);
}

}  // namespace orv::help
