// What looks broken in a window and its visible descendants, one line per finding, named
// by class and text (or id) so that the lines compare across scales: a control outside its
// parent's client area, two sibling controls overlapping, a text larger than its control
// in the control's own font. The layout at 96 DPI is the baseline: NewFindings gives what
// another scale adds. (Interim stand-in for the shared layout checker, same contract.)
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv::test::geometry {

inline std::string NameOf(HWND wnd) {
  wchar_t cls[64] = L"", text[128] = L"";
  ::GetClassNameW(wnd, cls, 64);
  ::GetWindowTextW(wnd, text, 128);
  std::wstring name = std::wstring(cls) + L" \"" + text + L"\"";
  if (!text[0]) name += L" #" + std::to_wstring(::GetDlgCtrlID(wnd));
  std::string utf8(name.size() * 3 + 1, '\0');
  utf8.resize(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, name.c_str(), -1, utf8.data(),
                                                        static_cast<int>(utf8.size()), nullptr,
                                                        nullptr)) -
              1);
  return utf8;
}

// The control's rectangle in its parent's client coordinates.
inline RECT InParent(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  ::MapWindowPoints(nullptr, ::GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The text's extent in the control's font, without the accelerator marks.
inline SIZE TextExtent(HWND wnd) {
  wchar_t raw[256] = L"";
  ::GetWindowTextW(wnd, raw, 256);
  std::wstring text;
  for (const wchar_t* c = raw; *c; ++c) {
    if (*c != L'&') text += *c;
  }
  SIZE size{};
  if (text.empty()) return size;
  HDC dc = ::GetDC(wnd);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(wnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (old) ::SelectObject(dc, old);
  ::ReleaseDC(wnd, dc);
  return size;
}

inline bool TextOnOneLine(HWND wnd) {
  wchar_t cls[32] = L"";
  ::GetClassNameW(wnd, cls, 32);
  const LONG style = ::GetWindowLongW(wnd, GWL_STYLE);
  if (_wcsicmp(cls, L"Button") == 0) return (style & BS_TYPEMASK) != BS_GROUPBOX;
  return _wcsicmp(cls, L"Static") == 0 && (style & SS_TYPEMASK) <= SS_RIGHT;
}

inline std::vector<std::string> Findings(HWND top) {
  std::vector<HWND> shown;
  ::EnumChildWindows(
      top,
      [](HWND wnd, LPARAM list) {
        if (::IsWindowVisible(wnd)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&shown));
  std::vector<std::string> findings;
  for (HWND wnd : shown) {
    HWND parent = ::GetParent(wnd);
    RECT area{}, at = InParent(wnd);
    ::GetClientRect(parent, &area);
    if (at.left < area.left || at.top < area.top || at.right > area.right ||
        at.bottom > area.bottom) {
      findings.push_back("outside: " + NameOf(wnd) + " in " + NameOf(parent));
    }
    if (TextOnOneLine(wnd)) {
      RECT client{};
      ::GetClientRect(wnd, &client);
      const SIZE need = TextExtent(wnd);
      if (need.cx > client.right || need.cy > client.bottom) {
        findings.push_back("clipped: " + NameOf(wnd));
      }
    }
    for (HWND other : shown) {
      if (other <= wnd || ::GetParent(other) != parent) continue;
      RECT a = InParent(wnd), b = InParent(other), both{};
      if (::IntersectRect(&both, &a, &b)) {
        const std::string first = NameOf(wnd), second = NameOf(other);
        findings.push_back("overlap: " + std::min(first, second) + " / " + std::max(first, second));
      }
    }
  }
  std::sort(findings.begin(), findings.end());
  return findings;
}

inline std::vector<std::string> NewFindings(const std::vector<std::string>& at96,
                                            const std::vector<std::string>& other) {
  std::vector<std::string> added;
  for (const std::string& finding : other) {
    if (std::find(at96.begin(), at96.end(), finding) == at96.end()) added.push_back(finding);
  }
  return added;
}

}  // namespace orv::test::geometry
