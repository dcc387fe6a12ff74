// A flat popup menu of commands (the tray menu): a list of items by position (caption,
// tag, hint, state, click handler) behind one Win32 menu, made to be owner-drawn by
// TPopupCool. (PopupMenu is the context menu of named items with shortcuts and sub-menus.) The items are the truth; the Win32 menu is brought up
// to date by Refresh (or item by item) and popped up at a screen point, owned by a window
// of ours, which then receives the menu's messages (measuring and drawing of owner-drawn
// items, menu characters, selection).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Component.h"
#include "win/base/Handles.h"

namespace orv::forms {

struct CommandItem {
  std::wstring caption;  // "-" for a separator
  int tag = 0;
  std::wstring hint;
  bool enabled = true;
  bool checked = false;
  bool isDefault = false;
  bool visible = true;
  std::function<void()> onClick;

  bool IsSeparator() const { return caption == L"-"; }
};

class CommandMenu : public Component {
 public:
  CommandMenu();

  CommandItem& Add(CommandItem item);
  int Count() const { return static_cast<int>(items_.size()); }
  CommandItem& Item(int index) { return items_[static_cast<size_t>(index)]; }
  const CommandItem& Item(int index) const { return items_[static_cast<size_t>(index)]; }
  int IndexOf(const CommandItem& item) const;

  // The command identifier of an item in the Win32 menu.
  static UINT CommandOf(int index) { return kFirstCommand + static_cast<UINT>(index); }
  // The item of a command identifier, or -1.
  int IndexOfCommand(UINT command) const;

  HMENU Handle() const { return menu_.get(); }

  // Rebuilds one item of the Win32 menu from its CommandItem (a plain text or separator item:
  // an owner-drawing component marks it again afterwards, as it does after Refresh). A
  // hidden item is not in the Win32 menu at all; a change of `visible` rebuilds the menu.
  void UpdateItem(int index);
  void Refresh();

  // Runs the item's click handler, as choosing it does.
  void Click(int index);

  // Called before the menu is shown.
  std::function<void()> onPopup;

  // Shows the menu at a screen point, owned by `owner` (which should be in the foreground,
  // so that the menu closes when the user clicks elsewhere), and runs the chosen item's
  // handler after the menu has closed. Returns the chosen item, or -1.
  int Popup(HWND owner, POINT at);

 private:
  bool InWin32Menu(int index) const;
  void SetWin32Item(int index);
  void Rebuild();

  static constexpr UINT kFirstCommand = 100;
  std::vector<CommandItem> items_;
  orv::win::UniqueMenu menu_;
};

}  // namespace orv::forms
