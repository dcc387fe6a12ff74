#include "forms/PopupMenu.h"

namespace orv::forms {
namespace {

MenuItem* FindIn(std::vector<MenuItem>& items, const std::string& name) {
  for (MenuItem& item : items) {
    if (item.name == name) return &item;
    if (MenuItem* found = FindIn(item.items, name)) return found;
  }
  return nullptr;
}

bool KeyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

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

}  // namespace

std::wstring Shortcut::Text() const {
  if (!key) return {};
  std::wstring text;
  if (ctrl) text += L"Ctrl+";
  if (shift) text += L"Shift+";
  if (alt) text += L"Alt+";
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    text += static_cast<wchar_t>(key);
  } else if (key >= VK_F1 && key <= VK_F12) {
    text += L"F" + std::to_wstring(key - VK_F1 + 1);
  }
  return text;
}

MenuItem* PopupMenu::Find(const std::string& name) { return FindIn(items_, name); }

bool PopupMenu::Click(const std::string& name) {
  MenuItem* item = Find(name);
  if (!item) return false;
  if (item->onClick) item->onClick();
  return true;
}

HMENU PopupMenu::Build() {
  byCommand_.clear();
  std::function<HMENU(std::vector<MenuItem>&)> make = [&](std::vector<MenuItem>& items) {
    HMENU menu = ::CreatePopupMenu();
    for (MenuItem& item : items) {
      if (item.caption.empty()) {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      std::wstring text = item.caption;
      if (item.shortcut.key) text += L"\t" + item.shortcut.Text();
      UINT flags = MF_STRING | (item.checked ? MF_CHECKED : 0) | (item.enabled ? 0 : MF_GRAYED);
      if (!item.items.empty()) {
        ::AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(make(item.items)),
                      text.c_str());
      } else {
        byCommand_.push_back(&item);
        ::AppendMenuW(menu, flags, byCommand_.size(), text.c_str());
      }
    }
    return menu;
  };
  menu_.reset(make(items_));
  return menu_.get();
}

void PopupMenu::Popup(HWND owner, POINT screen) {
  HMENU menu = Build();
  ::SetForegroundWindow(owner);
  UINT chosen = static_cast<UINT>(::TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, screen.x, screen.y, 0, owner, nullptr));
  ::PostMessageW(owner, WM_NULL, 0, 0);
  if (chosen == 0 || chosen > byCommand_.size()) return;
  MenuItem* item = byCommand_[chosen - 1];
  if (item->onClick) item->onClick();
}

bool PopupMenu::HandleShortcut(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  MenuItem* item = ShortcutIn(items_, static_cast<WORD>(msg.wParam));
  if (!item || !item->enabled) return false;
  if (item->onClick) item->onClick();
  return true;
}

std::wstring PopupMenu::HintOfCommand(UINT id) const {
  if (id == 0 || id > byCommand_.size()) return {};
  return byCommand_[id - 1]->hint;
}

}  // namespace orv::forms
