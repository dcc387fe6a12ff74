/*
 * Finds layout faults in a window tree and compares two layouts of it. Walk goes down through the
 * visible children and reports three kinds of finding: a child outside its parent's client area,
 * siblings that overlap (unless one is a container holding the other), and text that needs more
 * room than its control has, measured in the control's own font. Findings returns these as
 * strings, and NewFindings keeps only those with no matching entry in a 96-DPI baseline. Looks and
 * LookDifferences record each visible window's place, client size and font height, then compare
 * two such records within one pixel. The remaining functions are size helpers and environment
 * switches for screenshots.
 */
#include "tests/wine/common/LayoutCheck.h"

#include "tests/wine/common/MessagePump.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace orv::test::layout {
namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  // Two passes: the first call with no buffer returns the byte count n, and the second fills a
  // string of exactly n bytes; the length is passed explicitly, so no terminator is counted or
  // written.
  int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring ClassOf(HWND wnd) {
  // Zero-filled, so a failed call yields an empty name; longer class names are cut to 127
  // characters.
  wchar_t name[128] = {};
  ::GetClassNameW(wnd, name, 128);
  return name;
}

std::wstring TextOf(HWND wnd) {
  // Asked with a bound: a window of this process that hangs must not hang the test.
  DWORD_PTR length = 0;
  // A failed, timed-out or zero length query gives empty text; the buffer gets one extra slot for
  // the terminator WM_GETTEXT writes.
  if (!::SendMessageTimeoutW(wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length) || length == 0) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR got = 0;
  ::SendMessageTimeoutW(wnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 2000, &got);
  // Keeps only the characters copied, capped at the length first reported, so text that grew
  // between the two calls never adds to the result.
  text.resize(std::min<size_t>(got, length));
  return text;
}

LONG_PTR StyleOf(HWND wnd) { return ::GetWindowLongPtrW(wnd, GWL_STYLE); }
bool HasStyle(HWND wnd, LONG_PTR bit) { return (StyleOf(wnd) & bit) != 0; }

bool IsClass(HWND wnd, const wchar_t* name) { return ::lstrcmpiW(ClassOf(wnd).c_str(), name) == 0; }

LONG_PTR ButtonKind(HWND wnd) { return StyleOf(wnd) & BS_TYPEMASK; }

bool IsGroupBox(HWND wnd) {
  // Both the standard Button with BS_GROUPBOX and the TGroupBox class count as group boxes.
  return (IsClass(wnd, L"Button") && ButtonKind(wnd) == BS_GROUPBOX) || IsClass(wnd, L"TGroupBox");
}

bool IsCheckOrRadio(HWND wnd) {
  if (!IsClass(wnd, L"Button")) return false;
  switch (ButtonKind(wnd)) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
      // Push-like checks and radios look like push buttons, so CheckText measures them in its
      // push-button branch.
      return !HasStyle(wnd, BS_PUSHLIKE);
    default:
      return false;
  }
}

LONG_PTR StaticKind(HWND wnd) { return StyleOf(wnd) & SS_TYPEMASK; }

// Containers are siblings that may enclose others without that being an overlap; statics count
// only when they are rectangles or frames, never text statics.
bool IsContainer(HWND wnd) {
  if (IsGroupBox(wnd) || IsClass(wnd, L"TPanel") || IsClass(wnd, WC_TABCONTROLW)) return true;
  if (!IsClass(wnd, L"Static")) return false;
  switch (StaticKind(wnd)) {
    case SS_BLACKRECT: case SS_GRAYRECT: case SS_WHITERECT:
    case SS_BLACKFRAME: case SS_GRAYFRAME: case SS_WHITEFRAME: case SS_ETCHEDFRAME:
      return true;
    default:
      return false;
  }
}

// Tests only the window's own WS_VISIBLE bit, not whether its ancestors are shown.
bool Visible(HWND wnd) { return HasStyle(wnd, WS_VISIBLE); }

// The visible children of `parent`, in z-order (top first).
std::vector<HWND> VisibleChildren(HWND parent) {
  std::vector<HWND> out;
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (Visible(c)) out.push_back(c);
  }
  return out;
}

// The window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  if (::GetWindowLongPtrW(::GetParent(wnd), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) std::swap(r.left, r.right);
  return r;
}

bool Inside(const RECT& inner, const RECT& outer) {
  // Shared edges count as inside, since RECT right and bottom are exclusive.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

int WindowDpi(HWND wnd) {
  using Fn = UINT(WINAPI*)(HWND);
  // Looked up at run time so the code also runs where user32 lacks GetDpiForWindow; if it is
  // missing or answers 0, the screen's LOGPIXELSY is used, and 96 if even that fails.
  static const auto fn = reinterpret_cast<Fn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (fn) {
    if (UINT dpi = fn(wnd)) return static_cast<int>(dpi);
  }
  HDC dc = ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

// What a text needs in a control, measured in the control's own font.
class Measure {
 public:
  // Selects the control's font (SYSTEM_FONT when it reports none) so measurements match what is
  // drawn; the destructor restores the old object and releases the DC, which is why copies are
  // forbidden.
  explicit Measure(HWND wnd) : wnd_(wnd), dc_(::GetDC(wnd)) {
    auto font = reinterpret_cast<HFONT>(::SendMessageW(wnd, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    old_ = ::SelectObject(dc_, font);
    ::GetTextMetricsW(dc_, &metrics_);
  }
  ~Measure() {
    ::SelectObject(dc_, old_);
    ::ReleaseDC(wnd_, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  // The size of `text` drawn on one line or wrapped at `wrapWidth` (0: one line).
  SIZE Text(const std::wstring& text, UINT extraFlags, int wrapWidth) const {
    RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    // DT_CALCRECT only grows the rectangle; with wrapping, a single word wider than wrapWidth
    // still makes cx exceed it, and CheckText then reports it as clipped.
    UINT flags = DT_CALCRECT | extraFlags | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r, flags);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }
  int LineHeight() const { return metrics_.tmHeight; }
  int HalfZero() const {
    SIZE zero{};
    ::GetTextExtentPoint32W(dc_, L"0", 1, &zero);
    // Half a "0" is the gap CheckText assumes between a check glyph and its text.
    return zero.cx / 2;
  }

 private:
  HWND wnd_;
  HDC dc_;
  HGDIOBJ old_;
  TEXTMETRICW metrics_{};
};

// The finding for a control whose text does not fit, or nothing.
void CheckText(HWND wnd, std::vector<std::string>& out) {
  RECT client{};
  ::GetClientRect(wnd, &client);
  const int width = client.right, height = client.bottom;
  const std::wstring cls = ClassOf(wnd);
  auto clipped = [&](int needW, int needH) {
    if (needW > width || needH > height) {
      out.push_back("clipped: " + Name(wnd) + " text needs " + Size(needW, needH) + " in " + Size(width, height));
    }
  };
  if (IsClass(wnd, L"Edit")) {
    Measure m(wnd);
    // An edit scrolls its text, so only whether one line's height fits is checked.
    if (m.LineHeight() > height) clipped(0, m.LineHeight());
    return;
  }
  const std::wstring text = TextOf(wnd);
  if (text.empty()) return;
  const int dpi = WindowDpi(wnd);
  if (IsClass(wnd, L"Button")) {
    Measure m(wnd);
    const bool multiline = HasStyle(wnd, BS_MULTILINE);
    if (IsCheckOrRadio(wnd)) {
      // The glyph as the system draws it at the window's scale, and half a "0" before the text.
      const int glyph = ::MulDiv(12, dpi, 96) + 1 + m.HalfZero();
      SIZE need = m.Text(text, 0, multiline ? std::max(1, width - glyph) : 0);
      clipped(glyph + need.cx, need.cy);
    } else if (IsGroupBox(wnd)) {
      SIZE need = m.Text(text, DT_SINGLELINE, 0);
      // Only the caption's one line plus a margin of 8 at 96 DPI (16 at 192) must fit; the box's
      // other contents are Walk's concern.
      clipped(need.cx + ::MulDiv(8, dpi, 96), need.cy);
    } else if (ButtonKind(wnd) == BS_OWNERDRAW) {
      return;
    } else {
      // MulDiv rounds, so at 120 DPI the border is 4 (3.75 rounded), and the text needs 8 pixels
      // more each way.
      const int border = ::MulDiv(3, dpi, 96);
      SIZE need = m.Text(text, 0, multiline ? std::max(1, width - 2 * border) : 0);
      clipped(need.cx + 2 * border, need.cy + 2 * border);
    }
    return;
  }
  if (IsClass(wnd, L"Static")) {
    const LONG_PTR kind = StaticKind(wnd);
    // Ellipsis styles shorten their text themselves, so such statics are never reported.
    if (HasStyle(wnd, SS_ENDELLIPSIS) || HasStyle(wnd, SS_PATHELLIPSIS) || HasStyle(wnd, SS_WORDELLIPSIS)) return;
    const UINT prefix = HasStyle(wnd, SS_NOPREFIX) ? DT_NOPREFIX : 0;
    Measure m(wnd);
    if (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT) {
      // At least 1, because a wrap width of 0 would make Text measure on one line.
      SIZE need = m.Text(text, prefix, std::max<int>(1, width));
      clipped(need.cx, need.cy);
    } else if (kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE) {
      SIZE need = m.Text(text, prefix | DT_SINGLELINE, 0);
      clipped(need.cx, need.cy);
    }
    return;
  }
  // The standard controls whose text is not a label, or who lay their texts out themselves.
  static const wchar_t* const kNotMeasured[] = {
      L"ComboBox", L"ComboBoxEx32", L"ListBox", WC_LISTVIEWW, WC_TREEVIEWW, WC_TABCONTROLW, WC_HEADERW,
      STATUSCLASSNAMEW, TOOLBARCLASSNAMEW, UPDOWN_CLASSW, TRACKBAR_CLASSW, PROGRESS_CLASSW, L"RichEdit20W",
      L"msctls_hotkey32", L"ScrollBar", L"SysLink", L"SysDateTimePick32", L"SysMonthCal32", L"ReBarWindow32"};
  for (const wchar_t* name : kNotMeasured) {
    if (::lstrcmpiW(cls.c_str(), name) == 0) return;
  }
  // Our own classes that answer WM_GETTEXT and WM_GETFONT: their text wrapped at their width.
  if (!::SendMessageW(wnd, WM_GETFONT, 0, 0)) return;
  Measure m(wnd);
  SIZE need = m.Text(text, 0, std::max<int>(1, width));
  clipped(need.cx, need.cy);
}

void Walk(HWND parent, std::vector<std::string>& out) {
  RECT area{};
  ::GetClientRect(parent, &area);
  const std::vector<HWND> children = VisibleChildren(parent);
  std::vector<RECT> rects;
  for (HWND c : children) rects.push_back(RectInParent(c));
  for (size_t i = 0; i < children.size(); ++i) {
    // Each visible child's rectangle is checked against the parent's client area.
    if (!Inside(rects[i], area)) out.push_back("outside: " + Name(children[i]) + " in " + Name(parent));
  }
  for (size_t i = 0; i < children.size(); ++i) {
    for (size_t j = i + 1; j < children.size(); ++j) {
      RECT common{};
      // Rectangles that only touch have an empty intersection and are not reported.
      if (!::IntersectRect(&common, &rects[i], &rects[j])) continue;
      // A control placed in a container sibling, whichever of the two is made first.
      if (IsContainer(children[j]) && Inside(rects[i], rects[j])) continue;
      if (IsContainer(children[i]) && Inside(rects[j], rects[i])) continue;
      // Each pair is reported once, the one higher in z-order named first.
      out.push_back("overlap: " + Name(children[i]) + " / " + Name(children[j]));
    }
  }
  for (HWND c : children) {
    CheckText(c, out);
    // Every visible child is both text-checked and walked, containers included.
    Walk(c, out);
  }
}

// A finding without its figures: what it is about.
std::string Subject(const std::string& finding) {
  // Strips the figures from a clipped finding so the same control clipped by different amounts at
  // two scales counts as one subject; outside and overlap findings are kept whole.
  auto at = finding.find(" text needs ");
  return at == std::string::npos ? finding : finding.substr(0, at);
}

}  // namespace

// A window's label, tried in this order: its text, cut to 40 characters with line breaks made
// spaces so a finding stays on one line; then its control id; then its place among same-class
// siblings.
std::string Name(HWND wnd) {
  const std::wstring cls = ClassOf(wnd);
  std::wstring text = TextOf(wnd);
  if (!text.empty()) {
    for (auto& ch : text) {
      if (ch == L'\r' || ch == L'\n') ch = L' ';
    }
    if (text.size() > 40) text = text.substr(0, 40) + L"...";
    return Utf8(cls) + " \"" + Utf8(text) + "\"";
  }
  // Only a child's GWLP_ID is an id; for other windows that slot holds something else.
  const LONG_PTR id = HasStyle(wnd, WS_CHILD) ? ::GetWindowLongPtrW(wnd, GWLP_ID) : 0;
  if (id != 0) return Utf8(cls) + " #" + std::to_string(id);
  // The place among the parent's children of this class (in creation order: z-order bottom up
  // is not stable, so count from the first child).
  HWND parent = ::GetParent(wnd);
  if (!parent || !HasStyle(wnd, WS_CHILD)) return Utf8(cls);
  int index = 0;
  // Counts the same-class siblings before it in GW_CHILD/GW_HWNDNEXT order, starting at 0.
  for (HWND c = ::GetWindow(parent, GW_CHILD); c && c != wnd; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (ClassOf(c) == cls) ++index;
  }
  return Utf8(cls) + "[" + std::to_string(index) + "]";
}

std::vector<std::string> Findings(HWND top) {
  std::vector<std::string> out;
  // A null or destroyed handle gives no findings instead of failing.
  if (top && ::IsWindow(top)) Walk(top, out);
  return out;
}

// Subtracts like multisets: if the baseline has two "overlap: A / B" and the other list three, one
// is reported.
std::vector<std::string> NewFindings(const std::vector<std::string>& at96, const std::vector<std::string>& other) {
  std::map<std::string, int> known;
  for (const auto& f : at96) ++known[Subject(f)];
  std::vector<std::string> out;
  for (const auto& f : other) {
    auto it = known.find(Subject(f));
    if (it != known.end() && it->second > 0) {
      --it->second;
    } else {
      out.push_back(f);
    }
  }
  return out;
}

SIZE IconSize(HICON icon) {
  ICONINFO info{};
  if (!icon || !::GetIconInfo(icon, &info)) return SIZE{0, 0};
  SIZE size{0, 0};
  if (info.hbmColor) {
    size = BitmapSize(info.hbmColor);
  } else if (info.hbmMask) {
    size = BitmapSize(info.hbmMask);
    size.cy /= 2;  // a monochrome icon's mask holds the AND and XOR halves
  }
  // GetIconInfo hands over its bitmaps, which the caller must delete.
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  if (info.hbmMask) ::DeleteObject(info.hbmMask);
  return size;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP bm{};
  if (!bitmap || !::GetObjectW(bitmap, sizeof bm, &bm)) return SIZE{0, 0};
  // A negative height marks a top-down bitmap; the size is its absolute value.
  return SIZE{bm.bmWidth, bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight};
}

SIZE ImageListSize(HIMAGELIST list) {
  int w = 0, h = 0;
  if (!list || !::ImageList_GetIconSize(list, &w, &h)) return SIZE{0, 0};
  return SIZE{w, h};
}

std::string Lines(const std::vector<std::string>& findings) {
  std::string out;
  for (const auto& f : findings) out += f + "\n";
  // "(none)" keeps an empty list visible in a failure message.
  return out.empty() ? "(none)\n" : out;
}

namespace {

int FontHeightOf(HWND wnd) {
  auto font = reinterpret_cast<HFONT>(::SendMessageW(wnd, WM_GETFONT, 0, 0));
  LOGFONTW lf{};
  if (!font || !::GetObjectW(font, sizeof lf, &lf)) return 0;
  // A negative lfHeight gives the character height and a positive one the cell height; the
  // absolute value is taken either way, and 0 means no font.
  return lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
}

void CollectLooks(HWND parent, const std::string& path, std::map<std::string, std::string>& out) {
  int index = 0;
  // The index counts hidden children too, so a hidden sibling never shifts the keys of the visible
  // ones.
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT), ++index) {
    if (!::IsWindowVisible(c)) continue;  // laid out when it is shown
    const std::string key = path + "/" + std::to_string(index) + " " + Name(c);
    RECT r{}, client{};
    ::GetWindowRect(c, &r);
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    ::GetClientRect(c, &client);
    // Seven numbers in one string: the rectangle in the parent, the client width and height, and
    // the font height.
    out[key] = std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom) + " " + std::to_string(client.right) + " " + std::to_string(client.bottom) +
               " " + std::to_string(FontHeightOf(c));
    CollectLooks(c, key, out);
  }
}

std::vector<long> Numbers(const std::string& look) {
  std::vector<long> n;
  size_t at = 0;
  while (at < look.size()) {
    size_t used = 0;
    // stol skips leading spaces, and used includes them: "3 4" reads 3 (used 1), then " 4" reads 4
    // (used 2).
    n.push_back(std::stol(look.substr(at), &used));
    at += used;
  }
  return n;
}

}  // namespace

std::map<std::string, std::string> Looks(HWND top) {
  std::map<std::string, std::string> out;
  CollectLooks(top, "", out);
  return out;
}

std::vector<std::string> LookDifferences(const std::map<std::string, std::string>& want,
                                         const std::map<std::string, std::string>& got) {
  static const char* const kFormat = "(left top right bottom, client width height, font height)";
  std::vector<std::string> lines;
  for (const auto& [key, w] : want) {
    auto it = got.find(key);
    if (it == got.end()) {
      lines.push_back(key + " is missing");
      continue;
    }
    const std::vector<long> a = Numbers(it->second), b = Numbers(w);
    bool within = a.size() == b.size();
    // Every number may differ by 1 to allow for rounding in the scaling; a different count of
    // numbers is a difference.
    for (size_t i = 0; within && i < a.size(); ++i) within = a[i] - b[i] <= 1 && b[i] - a[i] <= 1;
    if (!within) lines.push_back(key + ": " + it->second + ", wanted " + w + " " + kFormat);
  }
  return lines;
}

std::vector<int> TableDpis() {
  // ORV_SHOT_DPI limits the table to one scale; a non-numeric value gives 0.
  if (const char* shot = std::getenv("ORV_SHOT_DPI")) return {std::atoi(shot)};
  return {96, 120, 144, 192};
}

void PauseForShot() {
  // Handles messages during the pause so the window paints before a screenshot is taken.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::orv::test::PumpFor(static_cast<DWORD>(std::atoi(pause)));
}

SIZE ClientSize(HWND wnd) {
  RECT r{};
  ::GetClientRect(wnd, &r);
  return SIZE{r.right, r.bottom};
}

}  // namespace orv::test::layout
