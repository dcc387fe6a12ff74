/*
 * Keeps the menu items as the truth and rebuilds one Win32 popup menu from them. Visible top-level
 * items get command identifiers counted from kFirstCommand by position; each visible nested item
 * gets the next identifier after all top-level ones, and Refresh records its address in nested_,
 * so ItemOfCommand can map a command back to its item. Popup rebuilds the menu, tracks it with
 * TPM_RETURNCMD and runs the chosen handler once the menu has closed; HandleShortcut matches key
 * messages against the modifier state, and Click runs a handler directly.
 */
#include "forms/PopupMenu.h"

namespace orv::forms {
namespace {

// Depth-first: the first item with the name wins, a parent before its sub-items.
MenuItem* FindIn(std::vector<MenuItem>& items, const std::string& name) {
  for (MenuItem& item : items) {
    if (item.name == name) return &item;
    if (MenuItem* found = FindIn(item.items, name)) return found;
  }
  return nullptr;
}

bool KeyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

// Compares the modifiers with the keyboard state of this message from GetKeyState; sub-menus are
// searched as well, depth-first.
MenuItem* ShortcutIn(std::vector<MenuItem>& items, WORD key) {
  for (MenuItem& item : items) {
    const Shortcut& s = item.shortcut;
    if (s.key == key && s.ctrl == KeyDown(VK_CONTROL) && s.shift == KeyDown(VK_SHIFT) &&
        s.alt == KeyDown(VK_MENU)) {
      return &item;
    }
    if (MenuItem* found = ShortcutIn(item.items, key)) return found;
  }
  return nullptr;
}

void Run(const MenuItem& item) {
  // A copy: the handler may change the menu.
  std::function<void()> handler = item.onClick;
  if (handler) handler();
}

}  // namespace

std::wstring Shortcut::Text() const {
  if (!key) return {};
  std::wstring text;
  if (ctrl) text += L"Ctrl+";
  if (shift) text += L"Shift+";
  if (alt) text += L"Alt+";
  // Letters and digits have virtual key codes equal to their characters; other keys outside F1 to
  // F12 get no name, so only the modifiers show.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    text += static_cast<wchar_t>(key);
  } else if (key >= VK_F1 && key <= VK_F12) {
    // VK_F5 is VK_F1 + 4 and gives "F5".
    text += L"F" + std::to_wstring(key - VK_F1 + 1);
  }
  return text;
}

PopupMenu::PopupMenu() : menu_(::CreatePopupMenu()) {}

PopupMenu::PopupMenu(std::vector<MenuItem> items) : items_(std::move(items)), menu_(::CreatePopupMenu()) {
  Refresh();
}

MenuItem& PopupMenu::Add(MenuItem item) {
  // Items are kept by value in a vector: hand out references only after the menu is built.
  items_.push_back(std::move(item));
  // Rebuilding renews nested_, whose pointers into items_ a reallocation by push_back would leave
  // stale.
  Refresh();
  return items_.back();
}

MenuItem* PopupMenu::Find(const std::string& name) { return FindIn(items_, name); }

int PopupMenu::IndexOfCommand(UINT command) const {
  // Only top-level commands map to an index: with 5 items, commands 100 to 104 give 0 to 4.
  if (command < kFirstCommand || command >= kFirstCommand + items_.size()) return -1;
  return static_cast<int>(command - kFirstCommand);
}

MenuItem* PopupMenu::ItemOfCommand(UINT command) {
  const int index = IndexOfCommand(command);
  if (index >= 0) return &Item(index);
  // Nested commands follow the top level: with 5 items, command 105 is nested_[0]. For smaller
  // commands the unsigned subtraction wraps, and the first test of the condition rejects them.
  const size_t nested = command - kFirstCommand - items_.size();
  if (command < kFirstCommand + items_.size() || nested >= nested_.size()) return nullptr;
  return nested_[nested];
}

const MenuItem* PopupMenu::ItemOfCommand(UINT command) const {
  return const_cast<PopupMenu*>(this)->ItemOfCommand(command);
}

bool PopupMenu::InWin32Menu(int index) const {
  // GetMenuState returns -1 when no item has the command: the case for hidden items and for items
  // with a sub-menu, which are appended by their sub-menu handle.
  return ::GetMenuState(menu_.get(), CommandOf(index), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

void PopupMenu::SetWin32Item(HMENU menu, UINT command, const MenuItem& item) {
  std::wstring text = item.caption;
  if (item.shortcut.key) text += L"\t" + item.shortcut.Text();
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  // Setting the type to MFT_STRING or MFT_SEPARATOR and the data to 0 undoes any owner-draw
  // marking made earlier.
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_DATA;
  info.fType = item.IsSeparator() ? MFT_SEPARATOR : MFT_STRING;
  info.fState = (item.enabled ? MFS_ENABLED : MFS_DISABLED) |
                (item.checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.isDefault ? MFS_DEFAULT : 0);
  info.dwTypeData = text.data();
  info.dwItemData = 0;
  ::SetMenuItemInfoW(menu, command, FALSE, &info);
}

void PopupMenu::Fill(HMENU menu, std::vector<MenuItem>& items, bool topLevel) {
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem& item = items[i];
    // A hidden item is absent, so that the positions of the Win32 menu (which its typed
    // characters answer with) are those of the visible items.
    if (!item.visible) continue;
    UINT command = 0;
    // Top-level items keep the identifier of their position even when earlier items are hidden, so
    // CommandOf stays valid.
    if (topLevel) {
      command = CommandOf(static_cast<int>(i));
    } else {
      nested_.push_back(&item);
      // The first nested item gets 100 + Count(), the next one 1 more.
      command = kFirstCommand + static_cast<UINT>(items_.size() + nested_.size() - 1);
    }
    if (!item.items.empty()) {
      // A sub-menu item takes no command of its own, so the identifier reserved for it goes
      // unused.
      HMENU sub = ::CreatePopupMenu();
      Fill(sub, item.items, false);
      ::AppendMenuW(menu, MF_POPUP | (item.enabled ? 0 : MF_GRAYED),
                    reinterpret_cast<UINT_PTR>(sub), item.caption.c_str());
      continue;
    }
    ::AppendMenuW(menu, MF_STRING, command, L"");
    SetWin32Item(menu, command, item);
  }
}

HMENU PopupMenu::Refresh() {
  // Deleting a sub-menu's item destroys the sub-menu as well.
  while (::GetMenuItemCount(menu_.get()) > 0) ::DeleteMenu(menu_.get(), 0, MF_BYPOSITION);
  nested_.clear();
  Fill(menu_.get(), items_, true);
  return menu_.get();
}

void PopupMenu::UpdateItem(int index) {
  if (index < 0 || index >= Count()) return;
  const MenuItem& item = Item(index);
  // A change of visibility or an item with a sub-menu needs a full rebuild; otherwise a visible
  // item is updated in place, and an item still hidden needs nothing.
  if (item.visible != InWin32Menu(index) || !item.items.empty()) {
    Refresh();
  } else if (item.visible) {
    SetWin32Item(menu_.get(), CommandOf(index), item);
  }
}

void PopupMenu::Click(int index) {
  if (index < 0 || index >= Count()) return;
  Run(Item(index));
}

bool PopupMenu::Click(const std::string& name) {
  MenuItem* item = Find(name);
  if (!item) return false;
  Run(*item);
  return true;
}

int PopupMenu::Popup(HWND owner, POINT at) {
  Refresh();
  // onPopup runs after the rebuild, so any change it makes to the Win32 menu is shown.
  if (onPopup) onPopup();
  ::SetForegroundWindow(owner);
  // With TPM_RETURNCMD the chosen command is returned instead of posted as WM_COMMAND; 0 means
  // nothing was chosen.
  const UINT command = static_cast<UINT>(::TrackPopupMenuEx(
      menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y,
      owner, nullptr));
  // Lets the menu close properly when it was left by clicking elsewhere.
  ::PostMessageW(owner, WM_NULL, 0, 0);
  const MenuItem* chosen = command ? ItemOfCommand(command) : nullptr;
  // A disabled item's command is ignored. A nested item's handler runs too, though its index is
  // -1, since IndexOfCommand covers only the top level.
  if (!chosen || !chosen->enabled) return -1;
  const int index = IndexOfCommand(command);
  Run(*chosen);
  return index;
}

bool PopupMenu::HandleShortcut(const MSG& msg) {
  // WM_SYSKEYDOWN brings the combinations that hold Alt.
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  MenuItem* item = ShortcutIn(items_, static_cast<WORD>(msg.wParam));
  // With no match, or a disabled one, the message is left unhandled and goes on.
  if (!item || !item->enabled) return false;
  Run(*item);
  return true;
}

std::wstring PopupMenu::HintOfCommand(UINT id) const {
  const MenuItem* item = ItemOfCommand(id);
  // The hints of nested items are found as well, through nested_.
  return item ? item->hint : std::wstring();
}

}  // namespace orv::forms
