// OrvWindowHost.exe: a window-holding second process for the Wine tests (see HostProtocol.h).
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "tests/wine/common/HostProtocol.h"

namespace {

using namespace orv::test;

HINSTANCE g_instance;
// Set by the driver to end the stalls (see kHostReleaseEvent): a stall waits on it for at
// most its time.
HANDLE g_release;

// A window with this property takes that many milliseconds over each style change.
constexpr wchar_t kSlowStyleProp[] = L"OrvSlowStyle";
// ... over its next change of position, size, z-order or visibility.
constexpr wchar_t kSlowPosProp[] = L"OrvSlowPos";
// A window with these properties puts itself at that rectangle after each change of its
// style (as a program that docks its window to a side of the screen).
constexpr wchar_t kDockProps[4][12] = {L"OrvDockX", L"OrvDockY", L"OrvDockW", L"OrvDockH"};

// A window with these properties takes this size once, when a move brings its left edge to
// the given x or beyond (as a program aware of each monitor's scale resizes itself when it
// is dragged onto a monitor of another scale; no sizing message comes with it).
constexpr wchar_t kRescaleProps[3][16] = {L"OrvRescaleX", L"OrvRescaleW", L"OrvRescaleH"};

// Handles nothing for `ms` or until the driver releases the stalls.
void Stall(DWORD ms) { ::WaitForSingleObject(g_release, ms); }

void SleepFor(HWND wnd, const wchar_t* prop) {
  if (auto ms = reinterpret_cast<UINT_PTR>(::GetPropW(wnd, prop))) Stall(static_cast<DWORD>(ms));
}

LRESULT CALLBACK HostWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_STYLECHANGING) SleepFor(wnd, kSlowStyleProp);
  if (msg == WM_WINDOWPOSCHANGING && ::GetPropW(wnd, kSlowPosProp)) {
    SleepFor(wnd, kSlowPosProp);
    ::RemovePropW(wnd, kSlowPosProp);
  }
  if (msg == WM_STYLECHANGED && static_cast<int>(wParam) == GWL_STYLE && ::GetPropW(wnd, kDockProps[2])) {
    int r[4];
    for (int k = 0; k < 4; ++k) r[k] = static_cast<int>(reinterpret_cast<INT_PTR>(::GetPropW(wnd, kDockProps[k])));
    ::SetWindowPos(wnd, nullptr, r[0], r[1], r[2], r[3], SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (msg == WM_MOVING && ::GetPropW(wnd, kRescaleProps[1])) {
    int v[3];
    for (int k = 0; k < 3; ++k) v[k] = static_cast<int>(reinterpret_cast<INT_PTR>(::GetPropW(wnd, kRescaleProps[k])));
    if (reinterpret_cast<RECT*>(lParam)->left >= v[0]) {
      for (const wchar_t* prop : kRescaleProps) ::RemovePropW(wnd, prop);
      ::SetWindowPos(wnd, nullptr, 0, 0, v[1], v[2], SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

// A command split into its words; the last word of a creating command is the rest of the
// line, so captions may hold spaces.
struct Command {
  std::vector<std::wstring> words;
  std::wstring rest(size_t from) const {
    std::wstring out;
    for (size_t i = from; i < words.size(); ++i) out += (i > from ? L" " : L"") + words[i];
    return out;
  }
};

Command Split(const std::wstring& line) {
  Command c;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == L' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != L' ') ++j;
    if (j > i) c.words.push_back(line.substr(i, j - i));
    i = j;
  }
  return c;
}

bool Number(const std::wstring& word, long long& out) {
  if (word.empty()) return false;
  wchar_t* end = nullptr;
  out = std::wcstoll(word.c_str(), &end, 0);
  return end && *end == L'\0';
}

HWND Window(const std::wstring& word) {
  long long v = 0;
  return Number(word, v) ? reinterpret_cast<HWND>(static_cast<intptr_t>(v)) : nullptr;
}

// words[first..first+3] as a rectangle.
bool Rect(const Command& c, size_t first, int (&r)[4]) {
  if (c.words.size() < first + 4) return false;
  for (int k = 0; k < 4; ++k) {
    long long v = 0;
    if (!Number(c.words[first + k], v)) return false;
    r[k] = static_cast<int>(v);
  }
  return true;
}

// The class of the tooltips of programs made with the same class library as the resident.
constexpr wchar_t kHintWindowClass[] = L"THintWindow";

HWND Create(DWORD style, HWND parent, const Command& c, size_t rectAt,
            const wchar_t* className = kHostWindowClass, int show = SW_SHOWNORMAL) {
  int r[4];
  if (!Rect(c, rectAt, r)) return nullptr;
  const std::wstring caption = c.rest(rectAt + 4);
  const UINT_PTR id = (style & WS_CHILD) ? 1 : 0;
  HWND w = ::CreateWindowExW(0, className, caption.c_str(), style, r[0], r[1], r[2], r[3], parent,
                             reinterpret_cast<HMENU>(id), g_instance, nullptr);
  if (w) {
    ::ShowWindow(w, show);
    ::UpdateWindow(w);
  }
  return w;
}

LRESULT Run(const std::wstring& line) {
  const Command c = Split(line);
  if (c.words.empty()) return 0;
  const std::wstring& verb = c.words[0];
  const HWND arg = c.words.size() > 1 ? Window(c.words[1]) : nullptr;
  auto handle = [](HWND w) { return reinterpret_cast<LRESULT>(w); };

  if (verb == L"top") return handle(Create(WS_OVERLAPPEDWINDOW, nullptr, c, 1));
  if (verb == L"topof" && c.words.size() > 1) {
    const std::wstring& className = c.words[1];
    WNDCLASSW wc{};
    if (!::GetClassInfoW(g_instance, className.c_str(), &wc)) {
      wc.hInstance = g_instance;
      wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
      wc.lpfnWndProc = HostWindowProc;
      wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
      wc.lpszClassName = className.c_str();
      if (!::RegisterClassW(&wc)) return 0;
    }
    return handle(Create(WS_OVERLAPPEDWINDOW, nullptr, c, 2, className.c_str()));
  }
  // A program that shows its new window maximised.
  if (verb == L"topmax") {
    return handle(Create(WS_OVERLAPPEDWINDOW, nullptr, c, 1, kHostWindowClass, SW_SHOWMAXIMIZED));
  }
  if (verb == L"tool") {
    HWND w = Create(WS_OVERLAPPEDWINDOW, nullptr, c, 1);
    if (w) ::SetWindowLongPtrW(w, GWL_EXSTYLE, ::GetWindowLongPtrW(w, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    return handle(w);
  }
  if (verb == L"child") return handle(Create(WS_CHILD | WS_BORDER, arg, c, 2));
  if (verb == L"framedchild") return handle(Create(WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, arg, c, 2));
  if (verb == L"owned") return handle(Create(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, arg, c, 2));
  if (verb == L"hint") return handle(Create(WS_POPUP | WS_BORDER, nullptr, c, 1, kHintWindowClass));
  if (verb == L"text") return ::SetWindowTextW(arg, c.rest(2).c_str());
  if (verb == L"minimize") return ::ShowWindow(arg, SW_MINIMIZE), 1;
  if (verb == L"restore") return ::ShowWindow(arg, SW_RESTORE), 1;
  if (verb == L"maximize") return ::ShowWindow(arg, SW_MAXIMIZE), 1;
  if (verb == L"openicon") return ::OpenIcon(arg);
  if (verb == L"show") return ::ShowWindow(arg, SW_SHOW), 1;
  if (verb == L"hide") return ::ShowWindow(arg, SW_HIDE), 1;
  if (verb == L"destroy") return ::DestroyWindow(arg);
  if (verb == L"activate") return ::SetForegroundWindow(arg);
  if (verb == L"move") {
    int r[4];
    return Rect(c, 2, r) && ::SetWindowPos(arg, nullptr, r[0], r[1], r[2], r[3], SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (verb == L"hang") {
    long long ms = 0;
    if (c.words.size() < 2 || !Number(c.words[1], ms) || ms < 0) return 0;
    ::ResetEvent(g_release);
    if (::InSendMessage()) ::ReplyMessage(1);
    Stall(static_cast<DWORD>(ms));
    return 1;
  }
  if (verb == L"slowstyle" || verb == L"slowpos") {
    long long ms = 0;
    if (c.words.size() < 3 || !Number(c.words[2], ms) || ms < 0) return 0;
    ::ResetEvent(g_release);
    return ::SetPropW(arg, verb == L"slowstyle" ? kSlowStyleProp : kSlowPosProp,
                      reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(ms)));
  }
  if (verb == L"dock") {
    int r[4];
    if (!Rect(c, 2, r)) return 0;
    BOOL set = TRUE;
    for (int k = 0; k < 4; ++k) set &= ::SetPropW(arg, kDockProps[k], reinterpret_cast<HANDLE>(static_cast<INT_PTR>(r[k])));
    return set;
  }
  if (verb == L"rescalepast") {
    int v[3];
    long long n = 0;
    for (int k = 0; k < 3; ++k) {
      if (c.words.size() < static_cast<size_t>(3 + k) || !Number(c.words[2 + k], n)) return 0;
      v[k] = static_cast<int>(n);
    }
    BOOL set = TRUE;
    for (int k = 0; k < 3; ++k) set &= ::SetPropW(arg, kRescaleProps[k], reinterpret_cast<HANDLE>(static_cast<INT_PTR>(v[k])));
    return set;
  }
  if (verb == L"icon") {
    ::SendMessageW(arg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(::LoadIconW(nullptr, IDI_APPLICATION)));
    return ::IsWindow(arg);
  }
  if (verb == L"quit") return ::PostQuitMessage(0), 1;
  return 0;
}

LRESULT CALLBACK ControlProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data == nullptr || data->dwData != kHostCommandTag) return 0;
    std::wstring line(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
    return Run(line);
  }
  if (msg == kHostPing) {
    ::PostMessageW(reinterpret_cast<HWND>(wParam), kHostPong, 0, lParam);
    return 0;
  }
  if (msg == WM_CLOSE) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

bool RegisterClasses() {
  WNDCLASSW wc{};
  wc.hInstance = g_instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpfnWndProc = ControlProc;
  wc.lpszClassName = kHostControlClass;
  if (!::RegisterClassW(&wc)) return false;
  wc.lpfnWndProc = HostWindowProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kHostWindowClass;
  if (!::RegisterClassW(&wc)) return false;
  wc.lpszClassName = kHintWindowClass;
  return ::RegisterClassW(&wc) != 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  g_instance = instance;
  // Made before the control window, which the driver waits for before it opens the event.
  g_release = ::CreateEventW(nullptr, TRUE, FALSE, HostReleaseEventName(::GetCurrentProcessId()).c_str());
  if (!g_release || !RegisterClasses()) return 1;
  // Hidden and never shown, so that it adds no events of its own to what the tests watch.
  HWND control = ::CreateWindowExW(0, kHostControlClass, L"OrvWindowHost", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                   nullptr, instance, nullptr);
  if (!control) return 1;
  int argc = 0;
  if (LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc)) {
    for (int i = 1; i < argc; ++i) Run(argv[i]);
    ::LocalFree(argv);
  }
  MSG m;
  while (::GetMessageW(&m, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
  }
  return 0;
}
