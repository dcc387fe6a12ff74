// Page 1, "ｳｨﾝﾄﾞｳ情報の登録": the window entries of the selected group. Its editing area
// is a tab control ("ﾒｲﾝ", "ｵﾌﾟｼｮﾝ") beside the finder panel; on a wide window the two
// tabs' controls stand side by side instead. Below: the group tree's panel and the list.
#pragma once

#include <functional>

#include "configurator/pages/Page.h"
#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishWindowInfo.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/ListView.h"
#include "forms/Panel.h"
#include "forms/TabControl.h"

namespace orv::configurator {

inline constexpr int kEntryColumnCount = 5;
inline constexpr int kMainSheetWidth = 314;
inline constexpr int kFinderPanelWidth = 182;

class EntryPage : public Page {
 public:
  using Page::Page;

  bool Build(orv::forms::Panel& sheet) override;
  void Load(orv::settings::TEstablishCfgCtrl& settings) override;

  orv::forms::Panel& TreePanel() { return *PanelEntryGroupTree; }
  orv::forms::Panel& FinderPanel() { return *PanelFinder; }
  orv::forms::ListView& EntryList() { return *ListViewWndInfo; }
  orv::forms::Button& UpdateButton() { return *BitBtnWndUpdate; }
  orv::forms::Edit& CaptionEdit() { return *EditWndCaption; }

  // Wide (the option controls beside the main ones) or narrow (two tabs) for the form's
  // client width in pixels; the shown entry stays. Returns whether the layout is wide.
  bool Relayout(int clientWidth, int pageSelectorWidth);
  bool WideLayout() const { return FWideLayout; }

  void FillEntryList(orv::settings::TEstablishGroupInfo* group);
  void ShowEntry(const orv::settings::TEstablishWindowInfo& entry);
  orv::settings::TEstablishWindowInfo* SelectedEntry() const;
  // The selected entry was moved to another group: its item leaves the list.
  void RemoveSelectedItem();
  // The user starts dragging the selected entry (onto the group tree).
  std::function<void()> onBeginDrag;
  void RefreshEntryOverlays();
  void RestoreSort();

 private:
  bool BuildEditingArea();
  bool BuildList(orv::forms::Panel& area);
  void SetListItem(int row, const orv::settings::TEstablishWindowInfo& entry);
  void ColumnClick(int column);
  void SortList();
  void EntryPageOnChange();
  static void MoveChildren(orv::forms::Panel& from, orv::forms::Panel& to);

  orv::forms::Panel* PanelEntryTop = nullptr;
  orv::forms::Panel* PanelEntryMainSheet = nullptr;
  orv::forms::Panel* PanelEntrySubSheet = nullptr;
  orv::forms::Panel* PanelFinder = nullptr;
  orv::forms::TabControl* PageControlEntrySheet = nullptr;
  orv::forms::Panel* PanelEntryButtons = nullptr;
  orv::forms::Panel* PanelEntryGroupTree = nullptr;
  orv::forms::ListView* ListViewWndInfo = nullptr;
  orv::forms::Edit* EditWndCaption = nullptr;
  orv::forms::Edit* EditWndClassName = nullptr;
  orv::forms::Edit* EditWndMemo = nullptr;
  orv::forms::Button* BitBtnWndUpdate = nullptr;

  orv::settings::TEstablishFormInfo* formInfo_ = nullptr;
  bool FWideLayout = false;
  bool showing_ = false;  // ShowEntry is filling the page: not an edit of the user
};

}  // namespace orv::configurator
