// What the entry page's controls do: filling the editing area and reading it back, the
// enabling and coupling of its boxes, the rectangle boxes' spin, the pattern check, the
// list's selection, and register, update and delete.
#include <windows.h>
#include <commctrl.h>

#include "configurator/ConfiguratorIds.h"
#include "configurator/SettingsWindow.h"
#include "configurator/pages/entry/EntryPage.h"
#include "win/base/Cp932.h"
#include "win/window/WindowHelpers.h"

namespace orv::configurator {

using orv::entrypage::EntryPageValues;
using orv::entrypage::Gated;
using orv::settings::TEstablishWindowInfo;
using orv::win::Cp932FromWide;
using orv::win::WideFromCp932;
using namespace orv::settings;

namespace {

const wchar_t kShowingEntry[] = L"登録済みのウィンドウ情報を表示しています。";

std::string Narrow(const orv::forms::Edit& edit) { return Cp932FromWide(edit.Text()); }

}  // namespace

orv::forms::CheckBox& EntryPage::Check(EntryBits field, uint8_t bit) const {
  for (const CheckSlot& slot : checks_)
    if (slot.field == field && slot.bit == bit) return *slot.box;
  return *checks_.front().box;  // every field and bit the page uses has its box
}

uint8_t EntryPage::Bits(EntryBits field) const {
  uint8_t bits = 0;
  for (const CheckSlot& slot : checks_)
    if (slot.field == field && slot.box->Checked()) bits = static_cast<uint8_t>(bits | slot.bit);
  return bits;
}

void EntryPage::SetBits(EntryBits field, uint8_t bits) {
  for (const CheckSlot& slot : checks_)
    if (slot.field == field) slot.box->SetChecked((bits & slot.bit) != 0);
}

void EntryPage::ApplyEnabling() {
  const uint8_t parts = Bits(EntryBits::EntryParts);
  const bool fullAttr = !orv::win::IsWin9x || orv::win::DebugMode;
  auto enabled = [&](Gated g) { return orv::entrypage::GateEnabled(g, parts, fullAttr); };
  ComboWndDispMode->SetEnabled(enabled(Gated::DispMode));
  const Gated rect[4] = {Gated::RectX, Gated::RectY, Gated::RectW, Gated::RectH};
  for (size_t i = 0; i < rectEdits_.size(); ++i) rectEdits_[i]->SetEnabled(enabled(rect[i]));
  for (const CheckSlot& slot : checks_) {
    if (slot.field != EntryBits::Attr) continue;
    slot.box->SetEnabled(enabled(slot.bit == kAttrTopmost ? Gated::AttrStayOnTop : Gated::AttrOther));
  }
}

// The click handler of the four register boxes (also when the program ticks them).
void EntryPage::RegisterBoxClick(uint8_t part) {
  ApplyEnabling();
  if (part == kPartSize) {
    auto boxes = orv::entrypage::AfterSizeClick({Bits(EntryBits::EntryParts), Bits(EntryBits::RectFlags)});
    SetBits(EntryBits::RectFlags, boxes.rectFlags);
  }
  EntryPageOnChange();
}

void EntryPage::BaseBoxClick() {
  const uint8_t parts = Bits(EntryBits::EntryParts);
  auto boxes = orv::entrypage::AfterBaseClick({parts, Bits(EntryBits::RectFlags)});
  if (boxes.parts != parts) {
    Check(EntryBits::EntryParts, kPartSize).SetChecked(true);
    RegisterBoxClick(kPartSize);
  }
  EntryPageOnChange();
}

bool EntryPage::PatternAccepted() {
  std::optional<std::string> warning = orv::entrypage::PatternWarning(Narrow(*EditWndCaption));
  if (!warning) return true;
  HWND owner = ::GetAncestor(EditWndCaption->Handle(), GA_ROOT);
  ::MessageBoxW(owner, WideFromCp932(*warning).c_str(), kApplicationTitle, MB_OK | MB_ICONWARNING);
  return false;
}

void EntryPage::RegExpBoxClick() {
  orv::forms::CheckBox& box = Check(EntryBits::Options, kOptionRegExp);
  if (box.Checked() && !PatternAccepted()) box.SetChecked(false);
  EntryPageOnChange();
}

void EntryPage::CaptionDblClick() {
  std::string memo =
      orv::entrypage::MemoAfterCaptionDblClick(Narrow(*EditWndCaption), Narrow(*EditWndMemo));
  if (memo != Narrow(*EditWndMemo)) EditWndMemo->SetText(WideFromCp932(memo));
  // After the edit's own double-click handling, which selects one word.
  EditWndCaption->Post(EM_SETSEL, 0, -1);
}

void EntryPage::RectEnter(orv::forms::Edit& box) {
  size_t index = 0;
  while (index < rectEdits_.size() && rectEdits_[index] != &box) ++index;
  if (index == rectEdits_.size()) return;
  int start = orv::entrypage::RectSpinStart(Narrow(box));
  UpDownWndRect->Send(UDM_SETBUDDY, 0);
  UpDownWndRect->SetPosition(start);
  // The box keeps its size and the spin stands right beside it.
  UpDownWndRect->AttachTo(box);
  UpDownWndRect->SetVisible(true);
  box.SelectAll();
}

void EntryPage::RectExit(orv::forms::Edit& box) {
  // The spin reads its buddy's text: a number it takes becomes its position, other text
  // leaves the last one.
  std::string text = orv::entrypage::RectTextOnExit(Narrow(box), UpDownWndRect->Position());
  if (Narrow(box) != text) box.SetText(WideFromCp932(text));
  UpDownWndRect->SetVisible(false);
}

EntryPageValues EntryPage::PageValues() const {
  EntryPageValues v;
  v.caption = Narrow(*EditWndCaption);
  v.className = Narrow(*EditWndClassName);
  v.dispModeIndex = ComboWndDispMode->ItemIndex();
  v.attr = Bits(EntryBits::Attr);
  for (size_t i = 0; i < rectEdits_.size(); ++i) v.rect[i] = Narrow(*rectEdits_[i]);
  v.rectFlags = Bits(EntryBits::RectFlags);
  v.options = Bits(EntryBits::Options);
  v.entryParts = Bits(EntryBits::EntryParts);
  v.refActionIndex = ComboWndRefAction->ItemIndex();
  v.memo = Narrow(*EditWndMemo);
  return v;
}

void EntryPage::ShowValues(const EntryPageValues& v) {
  const bool wasFilling = filling_;
  filling_ = true;
  const uint8_t oldParts = Bits(EntryBits::EntryParts);
  SetBits(EntryBits::EntryParts, v.entryParts);
  if ((oldParts ^ v.entryParts) & kPartSize) RegisterBoxClick(kPartSize);
  ApplyEnabling();
  EditWndCaption->SetText(WideFromCp932(v.caption));
  EditWndClassName->SetText(WideFromCp932(v.className));
  ComboWndDispMode->SetItemIndex(v.dispModeIndex);
  for (size_t i = 0; i < rectEdits_.size(); ++i) rectEdits_[i]->SetText(WideFromCp932(v.rect[i]));
  SetBits(EntryBits::Attr, v.attr);
  SetBits(EntryBits::RectFlags, v.rectFlags);
  BaseBoxClick();
  SetBits(EntryBits::Options, v.options);
  ComboWndRefAction->SetItemIndex(v.refActionIndex);
  EditWndMemo->SetText(WideFromCp932(v.memo));
  filling_ = wasFilling;
}

void EntryPage::ShowEntry(const TEstablishWindowInfo& entry) {
  if (onShowEntry) onShowEntry();
  frame_.ShowStatus(kShowingEntry);
  ShowValues(orv::entrypage::PageFromEntry(entry));
  SetEntryModified(false);
}

void EntryPage::EntryFromPage(TEstablishWindowInfo& entry) {
  orv::entrypage::EntryFromPage(PageValues(), entry);
}

void EntryPage::EntryPageOnChange() {
  if (filling_) return;
  if (SelectedEntry()) SetEntryModified(true);
  if (onPageEdited) onPageEdited();
}

void EntryPage::SetEntryModified(bool value) { frame_.SetEntryModified(value); }

// A change of the list's selection: row is the selected row, or -1.
void EntryPage::ListChange(int row) {
  BitBtnWndUpdate->SetEnabled(row >= 0);
  BitBtnWndDel->SetEnabled(row >= 0);
  if (row < 0) return;
  if (TEstablishWindowInfo* entry = SelectedEntry()) ShowEntry(*entry);
  if (onListChange) onListChange();
  SetEntryModified(false);
}

void EntryPage::RegisterClick() {
  EntryPageValues page = PageValues();
  if (!orv::entrypage::CanRegister(page) || !currentGroup_) return;
  if ((page.options & kOptionRegExp) && !PatternAccepted()) return;
  TEstablishWindowInfo* entry = currentGroup_->AddEntry(page.caption, page.className);
  EntryFromPage(*entry);
  int row = ListViewWndInfo->Add({L""}, reinterpret_cast<LPARAM>(entry),
                                 orv::entrypage::EntryImageIndex(*entry));
  SetListItem(row, *entry);
  SelectEntryItem(row, false);
  if (frame_.IsQuickSave()) frame_.SaveSettings(false);
}

void EntryPage::UpdateClick() {
  EntryPageValues page = PageValues();
  if (!orv::entrypage::CanRegister(page)) return;
  int row = ListViewWndInfo->Selected();
  if (TEstablishWindowInfo* entry = SelectedEntry()) {
    if ((page.options & kOptionRegExp) && !PatternAccepted()) return;
    EntryFromPage(*entry);
    if (frame_.IsQuickSave()) frame_.SaveSettings(false);
    SetListItem(row, *entry);
    if (onListChange) onListChange();  // the item's change reaches the list's handling too
  }
  const bool focusOnButton = ::GetFocus() == BitBtnWndUpdate->Handle();
  SetEntryModified(false);
  KeepKeyboard(focusOnButton);
}

// A button that turned itself off leaves the keyboard nowhere (Enter does nothing there):
// it goes on in the list.
void EntryPage::KeepKeyboard(bool wasOnButton) {
  if (wasOnButton && !::IsWindowEnabled(::GetFocus())) ListViewWndInfo->SetFocus();
}

void EntryPage::DeleteClick() {
  int row = ListViewWndInfo->Selected();
  TEstablishWindowInfo* entry = SelectedEntry();
  if (row < 0 || !entry) return;
  HWND focus = ::GetFocus();
  const bool focusOnButton = focus == BitBtnWndDel->Handle() || focus == BitBtnWndUpdate->Handle();
  int next = orv::entrypage::SelectionAfterDelete(row, ListViewWndInfo->Count());
  if (markGroupNode) markGroupNode(entry->Group());
  ListViewWndInfo->Delete(row);  // first: no notification may find the row's entry freed
  entry->MoveTo(nullptr);        // frees it and takes it out of its group
  if (next >= 0) SelectEntryItem(next, false);
  else ListChange(-1);
  KeepKeyboard(focusOnButton);
  if (frame_.IsQuickSave()) frame_.SaveSettings(false);
}

}  // namespace orv::configurator
