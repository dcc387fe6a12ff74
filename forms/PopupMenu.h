// TPopupMenu: a context menu of named items with captions, shortcuts (shown beside the
// caption and handled by the owning form's key messages), hints, ticks and sub-menus.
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
  std::string name;  // e.g. "PMenuItemSave"
  std::wstring caption;  // empty: a separator
  Shortcut shortcut;
  std::wstring hint;
  bool checked = false;
  bool enabled = true;
  std::function<void()> onClick;
  std::vector<MenuItem> items;  // a sub-menu when not empty
};

class PopupMenu : public Component {
 public:
  explicit PopupMenu(std::vector<MenuItem> items) : items_(std::move(items)) {}

  MenuItem* Find(const std::string& name);
  // Runs the item's click as the menu does; false when there is no such item.
  bool Click(const std::string& name);

  // Opens the menu at a screen point for `owner` and runs the chosen item's click.
  void Popup(HWND owner, POINT screen);

  // True (and the item clicked) when a key message is the shortcut of an enabled item.
  bool HandleShortcut(const MSG& msg);

  // The hint of the item with the command id of a WM_MENUSELECT, or empty.
  std::wstring HintOfCommand(UINT id) const;

  // The menu as it is shown, made anew for each Popup; valid until the next Popup.
  HMENU Build();

 private:
  std::vector<MenuItem> items_;
  std::vector<MenuItem*> byCommand_;  // command id - 1 -> item
  orv::win::UniqueMenu menu_;
};

}  // namespace orv::forms
