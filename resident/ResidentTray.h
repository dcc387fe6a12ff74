// The resident's face: its icon in the notification area (normal and paused pictures), the
// tray menu with its items, the default item a double click runs, and the owner-drawn look
// of the menu (item images and the emblem strip) when the settings ask for it.
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "components/coolmenu/CoolMenu.h"
#include "components/trayicon/TrayIcon.h"
#include "forms/Form.h"
#include "forms/PopupMenu.h"
#include "win/base/Handles.h"

namespace orv::resident {

// The tags of the command items: the DefaultMenu value that makes each the default item,
// and its image in the image list.
enum TrayTag : int {
  kTagPause = 0,
  kTagSnapPositions = 1,
  kTagSnapSizes = 2,
  kTagReflect = 3,
  kTagRefreshDesktop = 4,
  kTagProperties = 5,
  kTagHelp = 6,
  kTagQuit = 7,
  kTagNone = -1,  // separators and the information line
};
// The DefaultMenu value that makes the information line (the last row: name and version)
// the default item: drawn bold, and a double click on the icon runs nothing.
inline constexpr int kTagInformation = kTagNone;
inline constexpr int kPausedImage = 7;  // the pause item's image while paused

inline constexpr wchar_t kPauseCaptionUnavailable[] = L"機能使用不可";
inline constexpr wchar_t kPauseCaptionPause[] = L"一時停止(&P)";
inline constexpr wchar_t kPauseCaptionResume[] = L"一時停止解除(&P)";

class ResidentTray {
 public:
  // What the command items run, by tag.
  using Handlers = std::function<void(TrayTag)>;

  ResidentTray(orv::forms::Form& form, Handlers handlers);
  ~ResidentTray();
  ResidentTray(const ResidentTray&) = delete;
  ResidentTray& operator=(const ResidentTray&) = delete;

  orv::forms::PopupMenu& Menu() { return menu_; }
  // The first item with that tag (the command items have one each).
  int IndexOfTag(TrayTag tag) const;
  void ClickTag(TrayTag tag) { menu_.Click(IndexOfTag(tag)); }

  // The pause item: enabled once the hook library works; a click toggles its check mark
  // and caption and returns the new check state (the pause to set).
  orv::forms::MenuItem& PauseItem() { return menu_.Item(IndexOfTag(kTagPause)); }
  void EnablePauseItem();
  bool TogglePauseItem();

  // Marks the item whose tag equals `defaultMenu` as default: a command (0..7), the
  // information line (kTagInformation), or none for any other value.
  void UpdateDefaultMenu(int defaultMenu);
  // Runs the first default item, if any.
  void TrayIconDblClick();

  // The owner-drawn menu (images and/or emblem); nothing is drawn by us without it.
  void SetupCoolMenu(bool showImages);
  void SetupMenuEmblem();
  bool CoolMenuExists() const { return cool_ != nullptr; }
  // Lays the owner-drawn menu out for a monitor of `dpi` pixels per inch: row heights,
  // images, the emblem's slices and the fonts. Each popup does so for the monitor of the
  // pointer (where the menu opens).
  void LayOutMenuFor(int dpi);
  int MenuDpi() const { return menuDpi_; }
  // The owner-drawn menu's look, for checks: its image list and the emblem's slice of an
  // item (nullptr without).
  HIMAGELIST MenuImages() const { return images_; }
  const orv::components::TPopupCool* CoolMenu() const { return cool_; }
  HBITMAP EmblemSliceOf(int item) const;

  // The notification-area icon: created at start (not with "/CLOSE"), its picture switched
  // by the pause, shown or hidden by the settings, removed when the window is destroyed.
  void CreateTrayIcon(bool visible, const std::wstring& tip);
  // A line added below the tooltip's text (what the resident cannot do here).
  void AddTipNotice(const std::wstring& notice);
  void ShowPaused(bool paused);
  void SetIconVisible(bool visible);
  void FreeTrayIcon();
  // The size the tray shows its icons at: the small-icon size at its monitor's scale.
  static int TrayIconSize();
  const orv::components::TTrayIcon* TrayIcon() const { return trayIcon_; }

 private:
  void BuildMenu();
  void LoadImages();
  void CutEmblemSlices();
  int RowHeight(int item) const;
  void PopupCoolMeasureItem(int item, int& height) const;
  void PopupCoolDrawItem(orv::components::TPopupCool& menu, int item, const RECT& rect,
                         UINT state) const;

  orv::forms::Form& form_;
  Handlers handlers_;
  orv::forms::PopupMenu& menu_;
  orv::components::TPopupCool* cool_ = nullptr;
  orv::components::TTrayIcon* trayIcon_ = nullptr;
  bool showImages_ = false;
  bool showEmblem_ = false;
  int menuDpi_ = 96;
  int textHeight_ = 0;  // of the menu's bold caption font at menuDpi_
  HIMAGELIST images_ = nullptr;
  std::vector<orv::win::UniqueBitmap> emblemSlices_;  // last item's slice first
  orv::win::UniqueIcon normalIcon_;
  orv::win::UniqueIcon pauseIcon_;
};

}  // namespace orv::resident
