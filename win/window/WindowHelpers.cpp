#include "win/window/WindowHelpers.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/drag/DragRules.h"
#include "win/base/Cp932.h"
#include "win/window/VisibleFrame.h"
#include "win/window/WindowRules.h"

namespace orv::win {

const bool IsWin9x = rules::IsWin9xVersion(static_cast<std::uint32_t>(::GetVersion()));
bool DebugMode = false;

namespace {

// 128 wide characters give at least 128 bytes in code page 932, so reading one more than
// that is never needed for a 128-byte result.
constexpr int kWideBufferChars = static_cast<int>(rules::kMaxTextBytes) + 1;

std::string CutCp932(const wchar_t* text, int length) {
  if (length <= 0) return {};
  return rules::CutToBytes(Cp932FromWide(std::wstring_view(text, static_cast<size_t>(length))));
}

std::uint32_t Style(HWND wnd) { return static_cast<std::uint32_t>(::GetWindowLongW(wnd, GWL_STYLE)); }
std::uint32_t ExStyle(HWND wnd) { return static_cast<std::uint32_t>(::GetWindowLongW(wnd, GWL_EXSTYLE)); }

}  // namespace

void GetCaptionClass(HWND wnd, std::string& caption, std::string& className) {
  wchar_t buffer[kWideBufferChars];
  className = CutCp932(buffer, ::GetClassNameW(wnd, buffer, kWideBufferChars));
  // For a window of another process this reads the text the system keeps, without sending
  // WM_GETTEXT, so a hung program cannot stop the caller here.
  caption = CutCp932(buffer, ::GetWindowTextW(wnd, buffer, kWideBufferChars));
}

bool IsCloaked(HWND wnd) {
  // DWMWA_CLOAKED, a newer attribute than the headers of the oldest systems know.
  constexpr DWORD kDwmCloaked = 14;
  DWORD cloaked = 0;
  return SUCCEEDED(DwmWindowAttribute(wnd, kDwmCloaked, &cloaked, sizeof cloaked)) && cloaked != 0;
}

bool IsArrangedBySystem(HWND wnd) {
  using IsWindowArrangedFn = BOOL(WINAPI*)(HWND);
  static const auto query = reinterpret_cast<IsWindowArrangedFn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "IsWindowArranged")));
  static const std::wstring standInClass = [] {
    wchar_t name[256];
    const DWORD length = ::GetEnvironmentVariableW(L"ORV_ARRANGED_CLASS", name, 256);
    return length > 0 && length < 256 ? std::wstring(name, length) : std::wstring();
  }();
  if (query && query(wnd)) return true;
  if (standInClass.empty()) return false;
  wchar_t className[256];
  const int length = ::GetClassNameW(wnd, className, 256);
  return length > 0 && standInClass == std::wstring_view(className, static_cast<size_t>(length));
}

bool IsFramedChild(HWND wnd) { return rules::IsFramedChildStyle(Style(wnd), ExStyle(wnd)); }

void ScreenToParent(HWND wnd, POINT screenPt, POINT& pt) {
  pt = screenPt;
  if (HWND parent = ::GetParent(wnd)) ::ScreenToClient(parent, &pt);
}

HWND GetTopFrame(HWND wnd) {
  for (;;) {
    HWND parent = ::GetParent(wnd);
    if (!rules::ClimbsToParent(parent != nullptr, Style(wnd), ExStyle(wnd))) return wnd;
    wnd = parent;
  }
}

bool IsFrameWindow(HWND wnd) {
  return rules::IsFrameWindowStyle(::GetParent(wnd) != nullptr, Style(wnd), ExStyle(wnd));
}

bool AltKeyPass(bool invert) {
  const bool held = (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
  return orv::drag::KeyActionPasses(held, invert);
}

}  // namespace orv::win
