#include "forms/CommandMenu.h"

namespace orv::forms {

CommandMenu::CommandMenu() : menu_(::CreatePopupMenu()) {}

CommandItem& CommandMenu::Add(CommandItem item) {
  // Items are kept by value in a vector: hand out references only after the menu is built.
  items_.push_back(std::move(item));
  UpdateItem(Count() - 1);
  return items_.back();
}

bool CommandMenu::InWin32Menu(int index) const {
  return ::GetMenuState(menu_.get(), CommandOf(index), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

void CommandMenu::Rebuild() {
  // A hidden item is absent, so that the positions of the Win32 menu (which its typed
  // characters answer with) are those of the visible items.
  while (::GetMenuItemCount(menu_.get()) > 0) ::DeleteMenu(menu_.get(), 0, MF_BYPOSITION);
  for (int i = 0; i < Count(); ++i) {
    if (!Item(i).visible) continue;
    ::AppendMenuW(menu_.get(), MF_STRING, CommandOf(i), L"");
    SetWin32Item(i);
  }
}

int CommandMenu::IndexOf(const CommandItem& item) const {
  for (int i = 0; i < Count(); ++i) {
    if (&items_[static_cast<size_t>(i)] == &item) return i;
  }
  return -1;
}

int CommandMenu::IndexOfCommand(UINT command) const {
  if (command < kFirstCommand || command >= kFirstCommand + items_.size()) return -1;
  return static_cast<int>(command - kFirstCommand);
}

void CommandMenu::UpdateItem(int index) {
  if (Item(index).visible != InWin32Menu(index)) {
    Rebuild();
  } else if (Item(index).visible) {
    SetWin32Item(index);
  }
}

void CommandMenu::SetWin32Item(int index) {
  const CommandItem& item = Item(index);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_DATA;
  info.fType = item.IsSeparator() ? MFT_SEPARATOR : MFT_STRING;
  info.fState = (item.enabled ? MFS_ENABLED : MFS_DISABLED) |
                (item.checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.isDefault ? MFS_DEFAULT : 0);
  info.dwTypeData = const_cast<wchar_t*>(item.caption.c_str());
  info.dwItemData = 0;
  ::SetMenuItemInfoW(menu_.get(), CommandOf(index), FALSE, &info);
}

void CommandMenu::Refresh() { Rebuild(); }

void CommandMenu::Click(int index) {
  if (index < 0 || index >= Count()) return;
  // A copy: the handler may change the menu.
  std::function<void()> handler = Item(index).onClick;
  if (handler) handler();
}

int CommandMenu::Popup(HWND owner, POINT at) {
  if (onPopup) onPopup();
  UINT command = static_cast<UINT>(::TrackPopupMenuEx(
      menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y,
      owner, nullptr));
  // Lets the menu close properly when it was left by clicking elsewhere.
  ::PostMessageW(owner, WM_NULL, 0, 0);
  const int index = IndexOfCommand(command);
  if (index >= 0 && Item(index).enabled) Click(index);
  return index;
}

}  // namespace orv::forms
