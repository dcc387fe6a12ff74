#include "configurator/pages/entry/EntryPage.h"

#include <vector>

#include "configurator/Frame.h"
#include "core/cfgwindow/WindowRules.h"
#include "core/entrypage/EntryRules.h"
#include "core/entrypage/EntrySort.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

using orv::forms::Align;
using orv::forms::Placement;
using orv::settings::TEstablishWindowInfo;
using orv::win::Cp932FromWide;
using orv::win::WideFromCp932;

namespace {

const wchar_t* const kRefActionTexts[] = {L"自動＆手動", L"自動反映のみ", L"手動反映のみ", L"無効"};

orv::forms::PanelStyle Plain() {
  orv::forms::PanelStyle s;
  s.bevelOuter = orv::forms::Bevel::kNone;
  return s;
}

int ImageOf(const TEstablishWindowInfo& e) { return orv::entrypage::EntryImageIndex(e); }

}  // namespace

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

  if (!BuildEditingArea() || !BuildList(listArea)) return false;

  BitBtnWndUpdate = &PanelEntryButtons->Own<orv::forms::Button>();
  if (!BitBtnWndUpdate->Create(Placement{PanelEntryButtons, 4, 3, 80, 24}, {L"更新(&U)"})) {
    return false;
  }
  BitBtnWndUpdate->hint = L"選択している登録情報を作成したウィンドウ情報で更新します。";
  BitBtnWndUpdate->helpContext = 10098;
  BitBtnWndUpdate->SetEnabled(false);
  return true;
}

bool EntryPage::BuildEditingArea() {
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
  orv::forms::Panel& main = PageControlEntrySheet->Sheet(0);  // SheetWinSetMain
  orv::forms::Panel& sub = PageControlEntrySheet->Sheet(1);   // SheetWinSetSub

  struct Field {
    orv::forms::Panel* sheet;
    const wchar_t* caption;
    int top;
    orv::forms::Edit** edit;
    const wchar_t* hint;
    DWORD help;
  };
  const Field fields[] = {
      {&main, L"ｷｬﾌﾟｼｮﾝ(&C)", 8, &EditWndCaption,
       L"ウィンドウのキャプションです。ワイルドカードを使用することもできます。", 10089},
      {&main, L"ｸﾗｽ(&L)", 52, &EditWndClassName, L"ウィンドウのクラス名です。", 10090},
      {&sub, L"ﾒﾓ(&M)", 8, &EditWndMemo,
       L"メモです、ご自由にお使いください。空の時キャプションをダブルクリックするとキャプションが取り込まれます。",
       10096},
  };
  for (const Field& f : fields) {
    auto& label = f.sheet->Own<orv::forms::Label>();
    if (!label.Create(Placement{f.sheet, 8, f.top, 120, 14}, {f.caption})) return false;
    auto& edit = f.sheet->Own<orv::forms::Edit>();
    if (!edit.Create(Placement{f.sheet, 8, f.top + 16, 290, 20}, {L"", 128})) return false;
    edit.hint = f.hint;
    edit.helpContext = f.help;
    edit.onChange = [this] { EntryPageOnChange(); };
    *f.edit = &edit;
  }
  return true;
}

bool EntryPage::BuildList(orv::forms::Panel& area) {
  PanelEntryGroupTree = &area.Own<orv::forms::Panel>();
  if (!PanelEntryGroupTree->Create(Placement{&area, 0, 0, 150, 100}, Plain())) return false;
  PanelEntryGroupTree->SetAlign(Align::kLeft);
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
  ListViewWndInfo->onSelect = [this](int) {
    if (TEstablishWindowInfo* entry = SelectedEntry()) ShowEntry(*entry);
    frame_.SetEntryModified(false);  // an entry loaded into the page
  };
  ListViewWndInfo->onColumnClick = [this](int column) { ColumnClick(column); };
  area.On(WM_NOTIFY, [this](const orv::forms::Message& m) -> orv::forms::Reply {
    const auto* hdr = reinterpret_cast<const NMHDR*>(m.lParam);
    if (hdr->hwndFrom != ListViewWndInfo->Handle() || hdr->code != LVN_BEGINDRAG)
      return orv::forms::NotHandled();
    if (onBeginDrag && SelectedEntry()) onBeginDrag();
    return orv::forms::Handled(0);
  });
  return true;
}

void EntryPage::RemoveSelectedItem() {
  int row = ListViewWndInfo->Selected();
  if (row >= 0) ListViewWndInfo->Delete(row);
}

void EntryPage::Load(orv::settings::TEstablishCfgCtrl& settings) {
  formInfo_ = &settings.FormInfo;
  if (formInfo_->GroupTreeWidth > 0) PanelEntryGroupTree->SetPixelWidth(formInfo_->GroupTreeWidth);
  for (int i = 0; i < kEntryColumnCount; ++i) {
    if (formInfo_->ColumnWidth(i) != 0) ListViewWndInfo->SetColumnWidth(i, formInfo_->ColumnWidth(i));
  }
}

void EntryPage::MoveChildren(orv::forms::Panel& from, orv::forms::Panel& to) {
  std::vector<HWND> children;
  for (HWND c = ::GetWindow(from.Handle(), GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    children.push_back(c);
  }
  for (HWND c : children) {
    if (auto* control = orv::forms::Control::ControlFromHandle(c)) control->MoveTo(to);
  }
}

bool EntryPage::Relayout(int clientWidth, int pageSelectorWidth) {
  orv::cfgwindow::EntryLayoutWidths widths;
  widths.finderPanel = PanelFinder->IsVisible() ? PanelFinder->PixelWidth() : 0;
  widths.mainSheet = PanelEntryMainSheet->PixelWidth();
  widths.pageSelector = pageSelectorWidth;
  widths.extra = orv::forms::Scale(26);
  bool wide = orv::cfgwindow::WantsWideLayout(clientWidth, widths);
  if (wide == FWideLayout) return FWideLayout;
  orv::forms::Panel& main = PageControlEntrySheet->Sheet(0);
  orv::forms::Panel& sub = PageControlEntrySheet->Sheet(1);
  if (wide) {
    PageControlEntrySheet->SetVisible(false);
    PanelEntryMainSheet->Realign();
    MoveChildren(main, *PanelEntryMainSheet);
    MoveChildren(sub, *PanelEntrySubSheet);
    PanelEntrySubSheet->SetPixelWidth(PanelEntryMainSheet->PixelWidth());
  } else {
    MoveChildren(*PanelEntryMainSheet, main);
    MoveChildren(*PanelEntrySubSheet, sub);
    PageControlEntrySheet->SetVisible(true);
    PanelEntryMainSheet->Realign();
    PanelEntrySubSheet->SetPixelWidth(orv::forms::Scale(7));
  }
  FWideLayout = wide;
  PanelEntryTop->Realign();
  if (TEstablishWindowInfo* entry = SelectedEntry()) ShowEntry(*entry);
  return FWideLayout;
}

void EntryPage::SetListItem(int row, const TEstablishWindowInfo& entry) {
  ListViewWndInfo->SetTexts(row, {WideFromCp932(orv::entrypage::EntryPartLetters(entry.EntryParts)),
                                  WideFromCp932(entry.Caption), WideFromCp932(entry.ClassName),
                                  entry.RefAction < 4 ? kRefActionTexts[entry.RefAction] : L"",
                                  WideFromCp932(entry.Memo)});
  ListViewWndInfo->SetOverlay(row, entry.Modified ? 0 : -1);
}

void EntryPage::FillEntryList(orv::settings::TEstablishGroupInfo* group) {
  ListViewWndInfo->SetRedraw(false);
  ListViewWndInfo->Clear();
  if (group) {
    for (int i = 0; i < group->EntryCount(); ++i) {
      TEstablishWindowInfo* entry = group->Entries(i);
      int row = ListViewWndInfo->Add({L""}, reinterpret_cast<LPARAM>(entry), ImageOf(*entry));
      SetListItem(row, *entry);
    }
  }
  SortList();
  ListViewWndInfo->SetRedraw(true);
}

TEstablishWindowInfo* EntryPage::SelectedEntry() const {
  int row = ListViewWndInfo->Selected();
  return row < 0 ? nullptr : reinterpret_cast<TEstablishWindowInfo*>(ListViewWndInfo->Data(row));
}

void EntryPage::ShowEntry(const TEstablishWindowInfo& entry) {
  showing_ = true;
  EditWndCaption->SetText(WideFromCp932(entry.Caption));
  EditWndClassName->SetText(WideFromCp932(entry.ClassName));
  EditWndMemo->SetText(WideFromCp932(entry.Memo));
  showing_ = false;
}

void EntryPage::EntryPageOnChange() {
  if (showing_ || !SelectedEntry()) return;
  frame_.SetEntryModified(true);
}

void EntryPage::RefreshEntryOverlays() {
  for (int row = 0; row < ListViewWndInfo->Count(); ++row) {
    auto* entry = reinterpret_cast<TEstablishWindowInfo*>(ListViewWndInfo->Data(row));
    ListViewWndInfo->SetOverlay(row, entry && entry->Modified ? 0 : -1);
  }
}

void EntryPage::ColumnClick(int column) {
  if (!formInfo_) return;
  auto order = orv::entrypage::ClickColumn({formInfo_->SortColumn, formInfo_->SortMode}, column);
  formInfo_->SortColumn = order.column;
  formInfo_->SortMode = order.descending;
  SortList();
}

void EntryPage::RestoreSort() {
  if (!formInfo_) return;
  auto order = orv::entrypage::RestoredSort(formInfo_->SortColumn, formInfo_->SortMode);
  formInfo_->SortColumn = order.column;
  formInfo_->SortMode = order.descending;
  SortList();
}

void EntryPage::SortList() {
  if (!formInfo_) return;
  orv::entrypage::SortOrder order{formInfo_->SortColumn, formInfo_->SortMode};
  ListViewWndInfo->Sort([order](LPARAM a, LPARAM b) {
    return orv::entrypage::CompareEntries(*reinterpret_cast<const TEstablishWindowInfo*>(a),
                                          *reinterpret_cast<const TEstablishWindowInfo*>(b),
                                          order);
  });
}

}  // namespace orv::configurator
