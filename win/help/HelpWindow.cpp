// The help window: a search field, the list of topics (all, or those the search finds) and
// the chosen topic's title and text. One per program; Tab moves between the parts, Enter
// in the search field goes to the list, Escape closes the window.
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win/base/GuardedCall.h"
#include "win/base/MonitorDpi.h"
#include "win/help/Help.h"
#include "win/help/HelpInternal.h"

namespace orv::help {
namespace {

constexpr wchar_t kCaption[] = L"Orvandel ヘルプ";
constexpr wchar_t kSearchLabel[] = L"検索(&S):";
// Designed at 96 pixels per inch; laid out at the window's own scale (WindowState::dpi).
constexpr int kClientWidth = 720;
constexpr int kClientHeight = 480;
constexpr int kListWidth = 230;
constexpr int kGap = 8;
constexpr int kRow = 24;
constexpr int kLabelWidth = 64;
// Identifies the subclass that ControlProc installs on the search field, the list and the text.
constexpr UINT_PTR kSubclassId = 1;

// Child ids carried by WM_COMMAND; the values follow on from 100.
enum ControlId { kIdLabel = 100, kIdSearch, kIdList, kIdTitle, kIdText };

// The single help window's handles and document. It is reset wholesale at WM_NCDESTROY, so a null
// wnd means no window exists and the next ShowHelpWindow creates one.
struct WindowState {
  HWND wnd = nullptr;
  HWND label = nullptr, search = nullptr, list = nullptr, title = nullptr, text = nullptr;
  // The owned document the list and text are filled from; each ShowHelpWindow replaces it.
  HelpDocument document;
  std::vector<int> shown;  // topic index of each list row
  int dpi = 96;            // the scale the window is laid out with
};
WindowState state;

// Converts to UTF-16 and puts a CR before each LF, since a multiline edit breaks lines only at CR
// LF.
std::wstring WithCrLf(const std::string& utf8) {
  std::wstring text = WideFromUtf8(utf8);
  for (size_t pos = 0; (pos = text.find(L'\n', pos)) != std::wstring::npos; pos += 2) {
    text.insert(pos, 1, L'\r');
  }
  return text;
}

void ShowTopic(int topic) {
  const auto& topics = state.document.Topics();
  // Out of range, such as the -1 FillList passes for an empty list, clears the title and text.
  if (topic < 0 || topic >= static_cast<int>(topics.size())) {
    ::SetWindowTextW(state.title, L"");
    ::SetWindowTextW(state.text, L"");
    return;
  }
  ::SetWindowTextW(state.title, WideFromUtf8(topics[topic].title).c_str());
  ::SetWindowTextW(state.text, WithCrLf(topics[topic].text).c_str());
}

// Fills the list with the topics the search field finds and selects `select` (a topic
// index) when it is among them, else the first row.
void FillList(int select) {
  // Queries longer than 255 characters are cut off at 255.
  wchar_t query[256] = L"";
  ::GetWindowTextW(state.search, query, 256);
  // shown holds the topic indices that Search returns, one per list row, in list order.
  state.shown = state.document.Search(Utf8FromWide(query));
  ::SendMessageW(state.list, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(state.list, LB_RESETCONTENT, 0, 0);
  // Row 0 stays unless `select` is found, so FillList(-1) selects the first row.
  int row = 0;
  for (size_t i = 0; i < state.shown.size(); ++i) {
    const HelpTopic& topic = state.document.Topics()[state.shown[i]];
    // Topics below the top level are indented by four spaces.
    std::wstring title = (topic.level > 0 ? L"    " : L"") + WideFromUtf8(topic.title);
    ::SendMessageW(state.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
    if (state.shown[i] == select) row = static_cast<int>(i);
  }
  ::SendMessageW(state.list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(state.list, nullptr, TRUE);
  // Nothing found: no selection, and an empty title and text.
  if (state.shown.empty()) {
    ShowTopic(-1);
    return;
  }
  ::SendMessageW(state.list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  // The text pane follows the selection set here, since LB_SETCURSEL sends no LBN_SELCHANGE.
  ShowTopic(state.shown[row]);
}

int S(int designPixels) { return orv::win::ScaledFor(designPixels, state.dpi); }

void Layout() {
  RECT client;
  ::GetClientRect(state.wnd, &client);
  // At 96 the gap is 8, the row 24, the label 64 and the list 230. In a 720 by 480 client the list
  // spans x 8 to 238 and y 40 to 472, and the title and text run from x 246 to 712.
  const int gap = S(kGap), row = S(kRow), label = S(kLabelWidth), listWidth = S(kListWidth);
  const int right = client.right - gap, bottom = client.bottom - gap;
  ::MoveWindow(state.label, gap, gap + S(4), label, row - S(4), TRUE);
  ::MoveWindow(state.search, gap + label, gap, listWidth - label, row, TRUE);
  ::MoveWindow(state.list, gap, gap * 2 + row, listWidth, bottom - gap * 2 - row, TRUE);
  const int textLeft = gap * 2 + listWidth;
  ::MoveWindow(state.title, textLeft, gap + S(2), right - textLeft, row, TRUE);
  ::MoveWindow(state.text, textLeft, gap * 2 + row, right - textLeft, bottom - gap * 2 - row,
               TRUE);
}

void SetFonts() {
  // Only the title gets the bold font; WM_SETFONT with redraw TRUE repaints each child.
  for (HWND child : {state.label, state.search, state.list, state.title, state.text}) {
    const bool bold = child == state.title;
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(HelpFont(bold, state.dpi)), TRUE);
  }
}

// Moved to a monitor of another scale: the system's suggested rectangle, and everything
// inside laid out again at the new scale.
void ChangeScale(int dpi, const RECT& suggested) {
  // dpi is set first, since SetFonts and any WM_SIZE that SetWindowPos sends both read it.
  state.dpi = dpi;
  SetFonts();
  ::SetWindowPos(state.wnd, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // Layout also runs here directly, so the children take the new scale whether or not the move
  // brings a WM_SIZE.
  Layout();
  ::InvalidateRect(state.wnd, nullptr, TRUE);
}

// Tab, Enter and Escape inside the controls, since the programs' message loops do not run
// dialog navigation.
LRESULT HandleControlMessage(HWND control, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETDLGCODE && control == state.text) {
    // The read-only text would otherwise select everything when it gets the focus.
    return ::DefSubclassProc(control, msg, wParam, lParam) & ~DLGC_HASSETSEL;
  }
  if (msg == WM_KEYDOWN) {
    switch (wParam) {
      // Escape in any subclassed control closes the whole window.
      case VK_ESCAPE:
        ::DestroyWindow(state.wnd);
        return 0;
      case VK_TAB: {
        HWND order[] = {state.search, state.list, state.text};
        // GetKeyState gives a negative value, its high bit, while Shift is down.
        const bool back = ::GetKeyState(VK_SHIFT) < 0;
        for (int i = 0; i < 3; ++i) {
          // Forward adds 1 and back adds 2, modulo 3, so Shift+Tab from the search field lands on
          // the text (0 + 2 = 2).
          if (order[i] == control) ::SetFocus(order[(i + (back ? 2 : 1)) % 3]);
        }
        return 0;
      }
      case VK_RETURN:
      case VK_DOWN:
        // Enter or Down in the search field moves to the list; in the list, Down keeps its usual
        // meaning.
        if (control == state.search) {
          ::SetFocus(state.list);
          return 0;
        }
        break;
    }
  }
  // The Tab, Enter and Escape characters that follow the keys handled above are dropped, so the
  // edits neither insert them nor act on them.
  if (msg == WM_CHAR && (wParam == L'\t' || wParam == L'\r' || wParam == 27)) return 0;
  return ::DefSubclassProc(control, msg, wParam, lParam);
}

LRESULT CALLBACK ControlProc(HWND control, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
  return orv::win::GuardedCall("help control", msg, 0,
                               [&] { return HandleControlMessage(control, msg, wParam, lParam); });
}

// Children start at zero size, and Layout places them once WM_SIZE arrives. The label and the
// title are left out of the subclass that handles the keys.
HWND Child(const wchar_t* cls, DWORD style, DWORD exStyle, int id) {
  HWND child = ::CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                 state.wnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(HelpFont(id == kIdTitle, state.dpi)),
                 FALSE);
  if (id != kIdLabel && id != kIdTitle) ::SetWindowSubclass(child, ControlProc, kSubclassId, 0);
  return child;
}

LRESULT HandleWindowMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      // Set before the children are made, since Child uses state.wnd as their parent.
      state.wnd = wnd;
      // The scale comes from ShowHelpWindow through the creation parameter.
      state.dpi = static_cast<int>(
          reinterpret_cast<INT_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
      state.label = Child(L"STATIC", SS_LEFT, 0, kIdLabel);
      ::SetWindowTextW(state.label, kSearchLabel);
      state.search = Child(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kIdSearch);
      state.list = Child(L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                         WS_EX_CLIENTEDGE, kIdList);
      state.title = Child(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0, kIdTitle);
      state.text = Child(L"EDIT",
                         WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                         WS_EX_CLIENTEDGE, kIdText);
      return 0;
    case WM_SIZE:
      Layout();
      return 0;
    case WM_DPICHANGED:
      // The high word of wParam is the new vertical DPI, and lParam points to the suggested window
      // rectangle.
      ChangeScale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kIdSearch && HIWORD(wParam) == EN_CHANGE) {
        // Typing in the search field refills the list and selects its first row.
        FillList(-1);
      } else if (LOWORD(wParam) == kIdList && HIWORD(wParam) == LBN_SELCHANGE) {
        LRESULT row = ::SendMessageW(state.list, LB_GETCURSEL, 0, 0);
        // With no selection, LB_ERR (-1) fails the range check and leaves the text as it is.
        if (row >= 0 && row < static_cast<LRESULT>(state.shown.size())) ShowTopic(state.shown[row]);
      }
      return 0;
    case WM_CTLCOLORSTATIC:
      // A read-only edit asks for its colours with WM_CTLCOLORSTATIC.
      if (reinterpret_cast<HWND>(lParam) == state.text) {
        // Read-only, but a page to read: the window colour, not the dialog grey.
        ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    case WM_ACTIVATE:
      // Each activation puts the focus in the search field; ShowHelpWindow then sets the focus
      // again after SetForegroundWindow.
      if (LOWORD(wParam) != WA_INACTIVE) ::SetFocus(state.search);
      return 0;
    case WM_NCDESTROY:
      // Dropping all handles and the document lets the next ShowHelpWindow create the window
      // afresh.
      state = WindowState{};
      break;
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return orv::win::GuardedCall("help window", msg, 0,
                               [&] { return HandleWindowMessage(wnd, msg, wParam, lParam); });
}

bool RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // Registering the class a second time would fail, so a class that already exists counts as
  // success.
  if (::GetClassInfoExW(instance, kHelpWindowClass, &existing)) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // The system colour index plus one, the form a class brush takes.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.hIcon = ::LoadIconW(instance, L"MAINICON");
  wc.hIconSm = static_cast<HICON>(::LoadImageW(instance, L"MAINICON", IMAGE_ICON, 16, 16, 0));
  wc.lpszClassName = kHelpWindowClass;
  return ::RegisterClassExW(&wc) != 0;
}

}  // namespace

bool ShowHelpWindow(HelpDocument document, int topic, bool focusSearch) {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (!state.wnd) {
    if (!RegisterWindowClass(instance)) return false;
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The scale is taken at the centre of the work area SPI_GETWORKAREA reports, which is the
    // primary monitor's.
    const int dpi = HelpDpiAt(POINT{(work.left + work.right) / 2, (work.top + work.bottom) / 2});
    // At 144 the client is 1080 by 720 before AdjustWindowRectEx adds the frame.
    RECT frame{0, 0, orv::win::ScaledFor(kClientWidth, dpi),
               orv::win::ScaledFor(kClientHeight, dpi)};
    const DWORD style = WS_OVERLAPPEDWINDOW;
    ::AdjustWindowRectEx(&frame, style, FALSE, 0);
    // No larger than the work area: at a large scale on a small screen it fills it.
    const int width = std::min<int>(frame.right - frame.left, work.right - work.left);
    const int height = std::min<int>(frame.bottom - frame.top, work.bottom - work.top);
    // The window is centred in the work area, and the scale travels to WM_CREATE as the creation
    // parameter.
    HWND wnd = ::CreateWindowExW(0, kHelpWindowClass, kCaption, style,
                                 work.left + (work.right - work.left - width) / 2,
                                 work.top + (work.bottom - work.top - height) / 2, width, height,
                                 nullptr, nullptr, instance,
                                 reinterpret_cast<void*>(static_cast<INT_PTR>(dpi)));
    if (!wnd) return false;
  }
  // A window that is already open keeps its size and place and only takes the new document.
  state.document = std::move(document);
  ::SetWindowTextW(state.search, L"");  // refills the list through EN_CHANGE
  // Selects `topic` when the empty search lists it, else the first row.
  FillList(topic);
  ::ShowWindow(state.wnd, ::IsIconic(state.wnd) ? SW_RESTORE : SW_SHOW);
  ::SetForegroundWindow(state.wnd);
  ::SetFocus(focusSearch ? state.search : state.list);
  return true;
}

void CloseHelpWindow() {
  // WM_NCDESTROY then resets the state.
  if (state.wnd) ::DestroyWindow(state.wnd);
}

}  // namespace orv::help
