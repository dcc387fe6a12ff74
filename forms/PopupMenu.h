// TPopupMenu: a popup menu of items (caption, name, tag, hint, shortcut, state, click
// handler, sub-menu) behind one Win32 menu. The items are the truth; the Win32 menu is
// brought up to date from them by Refresh (or item by item) and made anew at every popup.
// Hidden items are not in the Win32 menu at all, so its positions are those of the visible
// items. The menu is popped up at a screen point, owned by a window of ours, which then
// receives the menu's messages (measuring and drawing of owner-drawn items, menu
// characters, selection); shortcuts shown beside the captions are handled by the owning
// form's key messages through HandleShortcut.
//
// The settings program's menu finds its items by name; the tray menu by position and tag,
// and TPopupCool draws it by the command identifiers of its top-level items.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Component.h"
#include "win/base/Handles.h"

namespace orv::forms {

struct Shortcut {
  WORD key = 0;     // virtual key, 0 for none
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  std::wstring Text() const;  // "Ctrl+F"
};

inline Shortcut Ctrl(WORD key) { return Shortcut{key, true, false, false}; }

struct MenuItem {
  std::string name;      // e.g. "PMenuItemSave"
  std::wstring caption;  // empty or "-": a separator
  Shortcut shortcut;
  std::wstring hint;
  bool checked = false;
  bool enabled = true;
  std::function<void()> onClick;
  std::vector<MenuItem> items;  // a sub-menu when not empty
  int tag = 0;
  bool isDefault = false;  // drawn bold; the tray's double click runs it
  bool visible = true;

  bool IsSeparator() const { return caption.empty() || caption == L"-"; }
};

class PopupMenu : public Component {
 public:
  PopupMenu();
  explicit PopupMenu(std::vector<MenuItem> items);

  // Top-level items by position.
  MenuItem& Add(MenuItem item);
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& Item(int index) { return items_[static_cast<size_t>(index)]; }
  const MenuItem& Item(int index) const { return items_[static_cast<size_t>(index)]; }

  // Any item by name, also in sub-menus; nullptr when there is none.
  MenuItem* Find(const std::string& name);

  // The command identifier of a top-level item in the Win32 menu, and back (-1 for none).
  static UINT CommandOf(int index) { return kFirstCommand + static_cast<UINT>(index); }
  int IndexOfCommand(UINT command) const;

  // The Win32 menu as it stands.
  HMENU Handle() const { return menu_.get(); }

  // Brings one top-level item of the Win32 menu up to date (a plain text or separator
  // item: an owner-drawing component marks it again afterwards, as it does after Refresh);
  // a change of `visible` makes the whole menu anew.
  void UpdateItem(int index);
  // Makes the Win32 menu anew from the items; returns it.
  HMENU Refresh();
  HMENU Build() { return Refresh(); }

  // Runs the item's click handler, as choosing it does.
  void Click(int index);
  // By name; false when there is no such item.
  bool Click(const std::string& name);

  // Called before the menu is shown, after it was made anew.
  std::function<void()> onPopup;

  // Brings `owner` to the foreground (so that the menu closes when the user clicks
  // elsewhere), shows the menu at a screen point, and runs the chosen item's handler after
  // the menu has closed. Returns the chosen top-level item, or -1.
  int Popup(HWND owner, POINT at);

  // True (and the item clicked) when a key message is the shortcut of an enabled item.
  bool HandleShortcut(const MSG& msg);

  // The hint of the item with the command id of a WM_MENUSELECT, or empty.
  std::wstring HintOfCommand(UINT id) const;

 private:
  static constexpr UINT kFirstCommand = 100;

  bool InWin32Menu(int index) const;
  void SetWin32Item(HMENU menu, UINT command, const MenuItem& item);
  // Adds the visible items to `menu`; sub-menu items take identifiers after the top level.
  void Fill(HMENU menu, std::vector<MenuItem>& items, bool topLevel);
  MenuItem* ItemOfCommand(UINT command);
  const MenuItem* ItemOfCommand(UINT command) const;

  std::vector<MenuItem> items_;
  std::vector<MenuItem*> nested_;  // command kFirstCommand + Count() + i -> nested_[i]
  orv::win::UniqueMenu menu_;
};

}  // namespace orv::forms
