/*
 * Reads the text of the tray icon's tooltip by moving the pointer onto the icon and taking the
 * text of the first visible tooltip window, and writes the whole screen to a 24-bit BMP when
 * ORV_SHOT names a file. The two functions share no state.
 */
#include "tests/wine/hookhost/TrayTip.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/wine/common/SendInputDriver.h"

namespace orv::test {

std::wstring IconTooltip() {
  MouseMoveTo({1014, 758});
  std::wstring text;
  ::EnumWindows(
      [](HWND wnd, LPARAM lParam) -> BOOL {
        wchar_t cls[32] = L"";
        ::GetClassNameW(wnd, cls, 32);
        if (std::wstring(cls) != L"tooltips_class32" || !::IsWindowVisible(wnd)) return TRUE;
        // With the 1 s abort-if-hung timeout, a tooltip that does not answer leaves this buffer
        // empty, so "" is returned rather than the call blocking.
        wchar_t buffer[256] = L"";
        DWORD_PTR copied = 0;
        ::SendMessageTimeoutW(wnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 1000,
                              &copied);
        *reinterpret_cast<std::wstring*>(lParam) = buffer;
        // Stops the enumeration at the first visible tooltip, so only one tooltip's text is ever
        // returned.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// The screen as a 24-bit BMP file, for a look at what the user sees.
void SaveScreenIfAsked() {
  const char* path = std::getenv("ORV_SHOT");
  if (!path) return;
  const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
  ::SelectObject(memory, old);
  // The bitmap was deselected just above, as GetDIBits needs for the bitmap it reads.
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = w;
  info.biHeight = h;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  // Each BMP row is padded to 4 bytes: a width of 1023 gives 3069 bytes, rounded up to 3072.
  const DWORD stride = (w * 3 + 3) & ~3u;
  std::vector<char> pixels(stride * h);
  ::GetDIBits(memory, bitmap, 0, h, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(info) + pixels.size()), 0, 0,
                        sizeof(BITMAPFILEHEADER) + sizeof(info)};
  if (FILE* out = std::fopen(path, "wb")) {
    std::fwrite(&file, sizeof(file), 1, out);
    std::fwrite(&info, sizeof(info), 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    std::fclose(out);
  }
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
}

}  // namespace orv::test
