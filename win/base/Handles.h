// Move-only owners for the Win32 handle kinds the programs touch. Each owner closes its
// handle exactly once, with the function that matches how the handle was obtained.
#pragma once

#include <windows.h>

#include <utility>

namespace orv::win {

// Owner of one handle value; Traits gives the empty value and the release function.
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle h) : h_(h) {}
  ~UniqueHandle() { reset(); }

  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : h_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Handle get() const { return h_; }
  explicit operator bool() const { return h_ != Traits::empty(); }

  // Gives up ownership without closing.
  Handle release() { return std::exchange(h_, Traits::empty()); }

  void reset(Handle h = Traits::empty()) {
    Handle old = std::exchange(h_, h);
    if (old != Traits::empty()) Traits::close(old);
  }

  // For out-parameters of APIs that create the handle (RegOpenKeyExW and the like).
  Handle* put() {
    reset();
    return &h_;
  }

 private:
  Handle h_ = Traits::empty();
};

struct KernelHandleTraits {  // CreateMutex, OpenProcess, CreateEvent, ...
  using Handle = HANDLE;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::CloseHandle(h); }
};
struct FileHandleTraits {  // CreateFile, CreateToolhelp32Snapshot: INVALID_HANDLE_VALUE means none
  using Handle = HANDLE;
  static Handle empty() { return INVALID_HANDLE_VALUE; }
  static void close(Handle h) { ::CloseHandle(h); }
};
struct RegKeyTraits {
  using Handle = HKEY;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::RegCloseKey(h); }
};
struct ModuleTraits {  // LoadLibrary
  using Handle = HMODULE;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::FreeLibrary(h); }
};
struct HookTraits {
  using Handle = HHOOK;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::UnhookWindowsHookEx(h); }
};
struct WindowTraits {  // a window this program created and must destroy
  using Handle = HWND;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::DestroyWindow(h); }
};
struct IconTraits {  // CreateIcon, ExtractIcon, LoadImage without LR_SHARED
  using Handle = HICON;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::DestroyIcon(h); }
};
struct MenuTraits {
  using Handle = HMENU;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::DestroyMenu(h); }
};
struct MemoryDcTraits {  // CreateCompatibleDC
  using Handle = HDC;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::DeleteDC(h); }
};
template <typename T>
struct GdiObjectTraits {  // fonts, bitmaps, brushes, pens, regions
  using Handle = T;
  static Handle empty() { return nullptr; }
  static void close(Handle h) { ::DeleteObject(h); }
};
struct AtomTraits {  // GlobalAddAtom
  using Handle = ATOM;
  static Handle empty() { return 0; }
  static void close(Handle h) { ::GlobalDeleteAtom(h); }
};

using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFileHandle = UniqueHandle<FileHandleTraits>;
using UniqueHKey = UniqueHandle<RegKeyTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;
using UniqueHook = UniqueHandle<HookTraits>;
using UniqueWindow = UniqueHandle<WindowTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueMemoryDc = UniqueHandle<MemoryDcTraits>;
using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueBitmap = UniqueHandle<GdiObjectTraits<HBITMAP>>;
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;
using UniquePen = UniqueHandle<GdiObjectTraits<HPEN>>;
using UniqueRegion = UniqueHandle<GdiObjectTraits<HRGN>>;
using UniqueAtom = UniqueHandle<AtomTraits>;

// A device context borrowed with GetDC, given back with ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND wnd) : wnd_(wnd), dc_(::GetDC(wnd)) {}
  ~WindowDc() {
    if (dc_) ::ReleaseDC(wnd_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  WindowDc(WindowDc&& other) noexcept
      : wnd_(other.wnd_), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDc& operator=(WindowDc&&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND wnd_;
  HDC dc_;
};

// Selects a GDI object into a DC for one scope and puts the previous one back.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ obj) : dc_(dc), old_(::SelectObject(dc, obj)) {}
  ~SelectedObject() {
    if (old_ && old_ != HGDI_ERROR) ::SelectObject(dc_, old_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace orv::win
