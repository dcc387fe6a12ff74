// TTrayIcon: one icon in the notification area with its tooltip; mouse actions on it become
// events, and releasing a button pops up the menu assigned to that button.
//
// The icon is added when it is both visible and has a picture, changed in place while it is
// shown, and deleted when hidden or freed. The shell can lose it: when the taskbar is
// created again (the shell restarted) the icon is added again, and an add the shell
// refused (the resident started before the shell) is tried again at the next change and
// when the taskbar appears; an icon is never added twice.
#pragma once

#include <windows.h>
// After windows.h (WIN32_LEAN_AND_MEAN leaves the shell out):
#include <shellapi.h>

#include <functional>
#include <string>

#include "forms/Component.h"
#include "forms/PopupMenu.h"
#include "win/base/Handles.h"

namespace orv::components {

enum class TrayButton { Left, Right, Middle };

class TTrayIcon : public orv::forms::Component {
 public:
  // The callback message of the icon, and the class of its message window.
  static constexpr UINT kCallbackMessage = WM_USER + 200;
  static constexpr const wchar_t* kWindowClass = L"OrvTrayIconWindow";
  // The shell keeps 64 characters of a tip; the record has room for 63 and the end.
  static constexpr size_t kTipLength = 64;

  // `foreground`: the program's main window, brought to the front before a menu pops up.
  explicit TTrayIcon(HWND foreground);
  ~TTrayIcon() override;

  bool AutoPopup = true;
  orv::forms::PopupMenu* LBPopupMenu = nullptr;
  orv::forms::PopupMenu* RBPopupMenu = nullptr;

  std::function<void()> OnDblClick;
  std::function<void(TrayButton, POINT)> OnMouseDown;
  std::function<void(TrayButton, POINT)> OnMouseUp;
  std::function<void(POINT)> OnMouseMove;

  // A copy of the picture is kept; the caller keeps its own.
  void SetIcon(HICON icon);
  HICON Icon() const { return icon_.get(); }

  void SetTipHelp(const std::wstring& tip);
  const std::wstring& TipHelp() const { return tip_; }

  void SetVisible(bool visible);
  bool Visible() const { return visible_; }

  // Whether the shell holds the icon now.
  bool Added() const { return added_; }
  HWND MessageWindow() const { return window_.get(); }
  UINT Id() const { return id_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT HandleMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void OnCallback(UINT mouseMessage);
  void Popup(orv::forms::PopupMenu& menu);

  NOTIFYICONDATAW Record(UINT flags) const;
  void Add();
  void Modify();
  void Delete();
  // Adds or modifies as the state asks.
  void Show();

  HWND foreground_;
  orv::win::UniqueWindow window_;
  orv::win::UniqueIcon icon_;
  std::wstring tip_;
  bool visible_ = true;
  bool added_ = false;
  UINT id_;
};

}  // namespace orv::components
