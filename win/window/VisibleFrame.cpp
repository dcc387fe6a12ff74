/*
 * Finds the margins between a window's rectangle and the frame it shows on screen. The answer
 * comes from the window manager's extended frame bounds, or from a fixed test margin when
 * ORV_TEST_FRAME_MARGINS is set. Both the dwmapi lookup and the environment reading are cached in
 * function statics, so the first call settles them for the whole process.
 */
#include "win/window/VisibleFrame.h"

#include <cstdlib>
#include <string>

namespace orv::win {

namespace {

using DwmGetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);

// dwmapi.dll by its full path in the system folder, never through the search path.
DwmGetWindowAttributeFn DwmQuery() {
  // Runs once; a failed load leaves the pointer null for good, so every later query returns
  // E_NOTIMPL.
  static const auto fn = [] {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    // A result of MAX_PATH or more is the size the folder name would need, so the name would not
    // fit.
    if (length == 0 || length >= MAX_PATH) return DwmGetWindowAttributeFn{};
    const std::wstring path = std::wstring(folder, length) + L"\\dwmapi.dll";
    HMODULE dwm = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return dwm ? reinterpret_cast<DwmGetWindowAttributeFn>(
                     reinterpret_cast<void*>(::GetProcAddress(dwm, "DwmGetWindowAttribute")))
               : DwmGetWindowAttributeFn{};
  }();
  return fn;
}

// The test stand-in's margin, 0 when it is off.
int StandInMargin() {
  static const int margin = [] {
    const char* text = std::getenv("ORV_TEST_FRAME_MARGINS");
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 1 && value <= 32 ? static_cast<int>(value) : 0;
  }();
  return margin;
}

frame::Margins StandInMargins(HWND wnd, int margin) {
  const LONG style = ::GetWindowLongW(wnd, GWL_STYLE);
  const bool topLevel = (style & WS_CHILD) == 0;
  // Children, windows without a sizing border and minimized windows get no margins.
  if (!topLevel || (style & WS_THICKFRAME) == 0 || ::IsIconic(wnd)) return {};
  // Each qualifying window gets the same margin on three sides and none on the fourth.
  return {margin, 0, margin, margin};
}

}  // namespace

HRESULT DwmWindowAttribute(HWND wnd, DWORD attribute, void* value, DWORD size) {
  const auto query = DwmQuery();
  return query ? query(wnd, attribute, value, size) : E_NOTIMPL;
}

frame::Box WindowBox(HWND wnd) {
  RECT r{};
  if (!::GetWindowRect(wnd, &r)) return {};
  return {r.left, r.top, r.right, r.bottom};
}

frame::Margins VisibleFrameMargins(HWND wnd) {
  if (!::IsWindow(wnd)) return {};
  if (const int margin = StandInMargin()) return StandInMargins(wnd, margin);
  // DWMWA_EXTENDED_FRAME_BOUNDS, written out for older headers.
  constexpr DWORD kExtendedFrameBounds = 9;
  RECT bounds{};
  if (FAILED(DwmWindowAttribute(wnd, kExtendedFrameBounds, &bounds, sizeof bounds))) return {};
  return frame::MarginsOf(WindowBox(wnd), {bounds.left, bounds.top, bounds.right, bounds.bottom});
}

}  // namespace orv::win
