/*
 * Builds and runs the frame of the window-entry page: the editing area's panels and two-tab
 * control, the row of buttons, and a group-tree panel beside a five-column list. Each list row's
 * data is a pointer to one of the group's entries. Relayout moves the editing controls between the
 * tab sheets and two side-by-side panels when the client width crosses the wide-layout threshold.
 * FillEntryList puts a group's entries into the list, and sorting, overlays, selection and lookup
 * all work back from each row's data pointer to its entry. Load must run before sorting does
 * anything, because column clicks and sorting read and write the form settings it keeps.
 */
#include "configurator/pages/entry/EntryPage.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "configurator/SettingsWindow.h"
#include "core/cfgwindow/WindowRules.h"
#include "core/entrypage/EntryRules.h"
#include "core/entrypage/EntrySort.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"

namespace orv::configurator {

using orv::forms::Align;
using orv::forms::Placement;
using orv::settings::TEstablishWindowInfo;
using orv::win::Cp932FromWide;
using orv::win::WideFromCp932;

namespace {

// Panels made with this style show no outer bevel; in this file only the finder panel is created
// without it.
orv::forms::PanelStyle Plain() {
  orv::forms::PanelStyle s;
  s.bevelOuter = orv::forms::Bevel::kNone;
  return s;
}

int ImageOf(const TEstablishWindowInfo& e) { return orv::entrypage::EntryImageIndex(e); }

// The texts of an entry's row: the registered parts' letters, caption, class, reflect
// action, memo.
std::vector<std::wstring> ItemTexts(const TEstablishWindowInfo& entry) {
  // The order must match the five columns created in BuildList; every field is held in code page
  // 932 and widened here for display.
  return {WideFromCp932(orv::entrypage::EntryPartLetters(entry.EntryParts)),
          WideFromCp932(entry.Caption), WideFromCp932(entry.ClassName),
          WideFromCp932(orv::entrypage::RefActionText(entry.RefAction)), WideFromCp932(entry.Memo)};
}

// Whether a label, box or button under `root` (at any depth) has `letter` as its accelerator.
bool HasAccelerator(HWND root, wchar_t letter) {
  // Visits every child and recurses into it, so controls inside group boxes and nested panels
  // count too; edit boxes are skipped because their text is the user's content, not a caption.
  for (HWND c = ::GetWindow(root, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[32] = {};
    ::GetClassNameW(c, cls, 32);
    if (lstrcmpiW(cls, L"Edit") != 0) {
      wchar_t text[128] = {};
      ::GetWindowTextW(c, text, 128);
      // Each '&' followed by a character marks an accelerator, while "&&" is a literal ampersand
      // and is stepped over by p += 2. For "Save(&S)" the '&' before 'S' matches a letter of 's'
      // or 'S', since both sides are uppercased. A trailing '&' ends the loop.
      for (const wchar_t* p = text; (p = wcschr(p, L'&')) != nullptr && p[1]; p += 2) {
        if (p[1] != L'&' && towupper(p[1]) == towupper(letter)) return true;
      }
    }
    if (HasAccelerator(c, letter)) return true;
  }
  return false;
}

}  // namespace

// Top-aligned panels take their places in creation order, so the editing area comes first, then
// the 30-pixel button row, and the client-aligned list area fills what remains.
bool EntryPage::Build(orv::forms::Panel& sheet) {
  PanelEntryTop = &sheet.Own<orv::forms::Panel>();
  if (!PanelEntryTop->Create(Placement{&sheet, 0, 0, 500, 251}, Plain())) return false;
  PanelEntryTop->SetAlign(Align::kTop);
  PanelEntryButtons = &sheet.Own<orv::forms::Panel>();
  if (!PanelEntryButtons->Create(Placement{&sheet, 0, 0, 500, 30}, Plain())) return false;
  PanelEntryButtons->SetAlign(Align::kTop);
  orv::forms::Panel& listArea = sheet.Own<orv::forms::Panel>();
  if (!listArea.Create(Placement{&sheet, 0, 0, 500, 100}, Plain())) return false;
  listArea.SetAlign(Align::kClient);

  filling_ = true;  // the controls' start texts are no edits
  // filling_ is reset whether or not building succeeded, and BuildList is skipped when the editing
  // area fails.
  bool built = BuildEditingArea() && BuildList(listArea);
  filling_ = false;
  return built;
}

// The main sheet, a 7-pixel gap panel and the finder panel line up left to right in creation order
// inside the top panel. The tab control fills the main sheet, and its two sheets hold the editing
// controls in the narrow layout.
bool EntryPage::BuildFrame() {
  orv::forms::Panel& top = *PanelEntryTop;
  PanelEntryMainSheet = &top.Own<orv::forms::Panel>();
  if (!PanelEntryMainSheet->Create(Placement{&top, 0, 0, kMainSheetWidth, 251}, Plain())) {
    return false;
  }
  PanelEntryMainSheet->SetAlign(Align::kLeft);
  PanelEntrySubSheet = &top.Own<orv::forms::Panel>();
  if (!PanelEntrySubSheet->Create(Placement{&top, 0, 0, 7, 251}, Plain())) return false;
  PanelEntrySubSheet->SetAlign(Align::kLeft);
  PanelFinder = &top.Own<orv::forms::Panel>();
  if (!PanelFinder->Create(Placement{&top, 0, 0, kFinderPanelWidth, 251})) return false;
  PanelFinder->SetAlign(Align::kLeft);

  PageControlEntrySheet = &PanelEntryMainSheet->Own<orv::forms::TabControl>();
  if (!PageControlEntrySheet->Create(Placement{PanelEntryMainSheet, 0, 0, kMainSheetWidth, 251},
                                     {L"ﾒｲﾝ", L"ｵﾌﾟｼｮﾝ"})) {
    return false;
  }
  PageControlEntrySheet->SetAlign(Align::kClient);
  return true;
}

bool EntryPage::BuildList(orv::forms::Panel& area) {
  PanelEntryGroupTree = &area.Own<orv::forms::Panel>();
  if (!PanelEntryGroupTree->Create(Placement{&area, 0, 0, 150, 100}, Plain())) return false;
  PanelEntryGroupTree->SetAlign(Align::kLeft);
  // Between the tree and the list: dragged, it resizes both; neither below 60 pixels.
  auto& splitter = area.Own<orv::forms::Splitter>();
  if (!splitter.Create(Placement{&area, 150, 0, 3, 100}, *PanelEntryGroupTree, 60)) return false;
  splitter.SetAlign(Align::kLeft);
  // The columns follow ItemTexts' order, and their count must stay kEntryColumnCount, because Load
  // sets widths by that count.
  ListViewWndInfo = &area.Own<orv::forms::ListView>();
  if (!ListViewWndInfo->Create(Placement{&area, 0, 0, 300, 100},
                               {{L"登録内容", 60},
                                {L"ｷｬﾌﾟｼｮﾝ", 150},
                                {L"ｸﾗｽ", 150},
                                {L"反映動作", 100},
                                {L"ﾒﾓ", 280}})) {
    return false;
  }
  ListViewWndInfo->SetAlign(Align::kClient);
  ListViewWndInfo->hint = L"選択されているグループに登録されている情報の一覧です。";
  ListViewWndInfo->helpContext = 10099;
  ListViewWndInfo->SetImages(frame_.SmallImages());
  ListViewWndInfo->onSelect = [this](int row) { ListChange(row); };
  ListViewWndInfo->onColumnClick = [this](int column) { ColumnClick(column); };
  // List-view notifications go to the list's parent, so they are caught on the area panel; the
  // binding is kept in listNotify_.
  listNotify_ = area.On(WM_NOTIFY, [this](const orv::forms::Message& m) -> orv::forms::Reply {
    const auto* hdr = reinterpret_cast<const NMHDR*>(m.lParam);
    if (hdr->hwndFrom != ListViewWndInfo->Handle()) return orv::forms::NotHandled();
    // The Delete key runs DeleteClick but is reported as unhandled, so the list's own key
    // processing still happens.
    if (hdr->code == LVN_KEYDOWN) {
      if (reinterpret_cast<const NMLVKEYDOWN*>(hdr)->wVKey == VK_DELETE) DeleteClick();
      return orv::forms::NotHandled();
    }
    if (hdr->code != LVN_BEGINDRAG) return orv::forms::NotHandled();
    // A drag is passed on only when there is a selected entry and a callback is set; the
    // notification counts as handled either way.
    if (onBeginDrag && SelectedEntry()) onBeginDrag();
    return orv::forms::Handled(0);
  });
  return true;
}

void EntryPage::DpiChanged() { ListViewWndInfo->SetImages(frame_.SmallImages()); }

// After the row is removed, whatever the list now selects, or -1 when nothing is selected, goes to
// ListChange so the editing area follows.
void EntryPage::RemoveSelectedItem() {
  int row = ListViewWndInfo->Selected();
  if (row >= 0) ListViewWndInfo->Delete(row);
  ListChange(ListViewWndInfo->Selected());
}

void EntryPage::Load(orv::settings::TEstablishCfgCtrl& settings) {
  // formInfo_ points into the given settings and is what the sort methods read and write, so
  // nothing sorts before this runs.
  formInfo_ = &settings.FormInfo;
  // Both kept in design units (pixels at 96 DPI), so that they look the same at every
  // scale. A negative column width is the list's own sizing code and is passed on as it is.
  if (formInfo_->GroupTreeWidth > 0) PanelEntryGroupTree->SetPixelWidth(orv::forms::Scale(formInfo_->GroupTreeWidth));
  for (int i = 0; i < kEntryColumnCount; ++i) {
    // A stored width of 0 leaves the column as it was built.
    const int width = formInfo_->ColumnWidth(i);
    if (width != 0) ListViewWndInfo->SetColumnWidth(i, width > 0 ? orv::forms::Scale(width) : width);
  }
}

// Moves the controls in their order of creation and keeps that order on the new parent,
// which is the order Tab goes through them.
void EntryPage::MoveChildren(orv::forms::Panel& from, orv::forms::Panel& to) {
  orv::forms::MoveChildControls(from, to, PageControlEntrySheet);  // not the tabs
}

bool EntryPage::ShowTabOfAccelerator(wchar_t letter) {
  // In the wide layout both tabs' controls are visible side by side, so there is no tab to switch
  // to.
  if (FWideLayout) return false;
  const int active = PageControlEntrySheet->ActivePage();
  // With two tabs, 1 - active is the other one: active 0 gives 1, and active 1 gives 0.
  const int other = 1 - active;
  // Switches only when the letter is absent on the shown tab and present on the hidden one; a
  // letter found on both stays with the shown tab.
  if (HasAccelerator(PageControlEntrySheet->Sheet(active).Handle(), letter) ||
      !HasAccelerator(PageControlEntrySheet->Sheet(other).Handle(), letter))
    return false;
  PageControlEntrySheet->ShowPage(other);
  return true;
}

bool EntryPage::Relayout(int clientWidth, int pageSelectorWidth) {
  orv::cfgwindow::EntryLayoutWidths widths;
  // A hidden finder panel takes no width; 26 design pixels are added as extra room.
  widths.finderPanel = PanelFinder->IsVisible() ? PanelFinder->PixelWidth() : 0;
  widths.mainSheet = PanelEntryMainSheet->PixelWidth();
  widths.pageSelector = pageSelectorWidth;
  widths.extra = orv::forms::Scale(26);
  bool wide = orv::cfgwindow::WantsWideLayout(clientWidth, widths);
  // Nothing moves when the layout kind is unchanged, so calling this on every resize only does
  // work when the threshold is crossed.
  if (wide == FWideLayout) return FWideLayout;
  orv::forms::Panel& main = PageControlEntrySheet->Sheet(0);
  orv::forms::Panel& sub = PageControlEntrySheet->Sheet(1);
  if (wide) {
    // In the wide layout the tab control is hidden and each tab's controls move onto a panel of
    // their own; the option panel grows from the gap to the main sheet's width.
    PageControlEntrySheet->SetVisible(false);
    PanelEntryMainSheet->Realign();
    MoveChildren(main, *PanelEntryMainSheet);
    MoveChildren(sub, *PanelEntrySubSheet);
    PanelEntrySubSheet->SetPixelWidth(PanelEntryMainSheet->PixelWidth());
  } else {
    // In the narrow layout the controls go back onto their tab sheets before the tab control is
    // shown again, and the option panel shrinks back to a 7-design-pixel gap.
    MoveChildren(*PanelEntryMainSheet, main);
    MoveChildren(*PanelEntrySubSheet, sub);
    PageControlEntrySheet->SetVisible(true);
    PanelEntryMainSheet->Realign();
    PanelEntrySubSheet->SetPixelWidth(orv::forms::Scale(7));
  }
  FWideLayout = wide;
  // Realigning the top panel reflows the main, gap and finder panels after their widths changed.
  PanelEntryTop->Realign();
  return FWideLayout;
}

// Refreshes a row in place. Overlay 0 marks a modified entry and -1 clears the mark, the same
// convention as in FillEntryList and RefreshEntryOverlays.
void EntryPage::SetListItem(int row, const TEstablishWindowInfo& entry) {
  ListViewWndInfo->SetImage(row, ImageOf(entry));
  ListViewWndInfo->SetTexts(row, ItemTexts(entry));
  ListViewWndInfo->SetOverlay(row, entry.Modified ? 0 : -1);
}

void EntryPage::FillEntryList(orv::settings::TEstablishGroupInfo* group) {
  // Redraw stays off while rows are cleared, added and sorted, and is turned back on before
  // selecting.
  ListViewWndInfo->SetRedraw(false);
  ListViewWndInfo->Clear();
  // A null group leaves the list empty.
  if (group) {
    ListViewWndInfo->Reserve(group->EntryCount());
    for (int i = 0; i < group->EntryCount(); ++i) {
      TEstablishWindowInfo* entry = group->Entries(i);
      // Each row's data is the entry's address, which FindEntryItem, SelectedEntry, the overlays
      // and sorting read back, so the entries must outlive the rows.
      int row = ListViewWndInfo->Add(ItemTexts(*entry), reinterpret_cast<LPARAM>(entry),
                                     ImageOf(*entry));
      if (entry->Modified) ListViewWndInfo->SetOverlay(row, 0);
    }
  }
  currentGroup_ = group;
  SortList();
  ListViewWndInfo->SetRedraw(true);
  // An empty list still calls ListChange(-1), so the editing area follows the empty selection.
  if (ListViewWndInfo->Count() > 0) SelectEntryItem(0, false);
  else ListChange(-1);
  if (orv::win::TraceEnabled()) {
    orv::win::TraceLine("configurator: entry list filled (" +
                        std::to_string(ListViewWndInfo->Count()) + " rows)");
  }
}

// A linear search by address, not by contents, so two equal entries are told apart.
int EntryPage::FindEntryItem(const TEstablishWindowInfo* entry) const {
  for (int row = 0; row < ListViewWndInfo->Count(); ++row) {
    if (ListViewWndInfo->Data(row) == reinterpret_cast<LPARAM>(entry)) return row;
  }
  return -1;
}

void EntryPage::SelectEntryItem(int row, bool focus) {
  ListViewWndInfo->Select(row);
  if (focus) ListViewWndInfo->SetFocus();
}

void EntryPage::ClearSelection() { ListViewWndInfo->Select(-1); }

TEstablishWindowInfo* EntryPage::SelectedEntry() const {
  int row = ListViewWndInfo->Selected();
  // Returns null when no row is selected.
  return row < 0 ? nullptr : reinterpret_cast<TEstablishWindowInfo*>(ListViewWndInfo->Data(row));
}

void EntryPage::RefreshEntryOverlays() {
  for (int row = 0; row < ListViewWndInfo->Count(); ++row) {
    auto* entry = reinterpret_cast<TEstablishWindowInfo*>(ListViewWndInfo->Data(row));
    // Rows without data get no mark.
    ListViewWndInfo->SetOverlay(row, entry && entry->Modified ? 0 : -1);
  }
}

void EntryPage::ColumnClick(int column) {
  // Before Load there are no stored settings to update, so clicks do nothing. The core rule
  // derives the new column and direction from the current ones, and they are written back into the
  // form settings so that the order is stored; SortMode holds the descending flag.
  if (!formInfo_) return;
  auto order = orv::entrypage::ClickColumn({formInfo_->SortColumn, formInfo_->SortMode}, column);
  formInfo_->SortColumn = order.column;
  formInfo_->SortMode = order.descending;
  SortList();
  if (orv::win::TraceEnabled()) {
    orv::win::TraceLine("configurator: entry list sorted column=" + std::to_string(column));
  }
}

void EntryPage::RestoreSort() {
  if (!formInfo_) return;
  // The stored values pass through RestoredSort and are written back as it returns them before the
  // list is sorted.
  auto order = orv::entrypage::RestoredSort(formInfo_->SortColumn, formInfo_->SortMode);
  formInfo_->SortColumn = order.column;
  formInfo_->SortMode = order.descending;
  SortList();
}

void EntryPage::SortList() {
  if (!formInfo_) return;
  // The order is copied into the comparator, so every comparison in one sort uses the same order.
  orv::entrypage::SortOrder order{formInfo_->SortColumn, formInfo_->SortMode};
  ListViewWndInfo->Sort([order](LPARAM a, LPARAM b) {
    return orv::entrypage::CompareEntries(*reinterpret_cast<const TEstablishWindowInfo*>(a),
                                          *reinterpret_cast<const TEstablishWindowInfo*>(b),
                                          order);
  });
}

}  // namespace orv::configurator
