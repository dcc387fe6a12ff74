// Page 1, "ｳｨﾝﾄﾞｳ情報の登録": the window entries of the selected group. Its editing area
// is a tab control ("ﾒｲﾝ", "ｵﾌﾟｼｮﾝ") beside the finder panel; on a wide window the two
// tabs' controls stand side by side instead. Below: the register boxes and buttons, then
// the group tree's panel and the list.
//
// EntryPage.cpp holds the frame of the page (panels, list, layout, sorting),
// EntryEditor.cpp makes the editing area's controls from its tables, EntryActions.cpp
// fills and reads them and does register, update and delete.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "configurator/pages/Page.h"
#include "configurator/pages/entry/StoredTextLimit.h"
#include "core/entrypage/EntryPageValues.h"
#include "core/entrypage/EntryRules.h"
#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishWindowInfo.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/GroupBox.h"
#include "forms/Label.h"
#include "forms/ListView.h"
#include "forms/Splitter.h"
#include "forms/Panel.h"
#include "forms/TabControl.h"
#include "forms/UpDown.h"

namespace orv::configurator {

inline constexpr int kEntryColumnCount = 5;
inline constexpr int kMainSheetWidth = 314;
inline constexpr int kFinderPanelWidth = 182;

// Which byte of the entry a check box of the page stands for (one bit of it).
enum class EntryBits { Attr, RectFlags, Options, EntryParts };
// Where a check box of the page sits.
enum class CheckPlace { Rect, Attr, Options, Register };

class EntryPage : public Page {
 public:
  using Page::Page;

  bool Build(orv::forms::Panel& sheet) override;
  void Load(orv::settings::TEstablishCfgCtrl& settings) override;
  void DpiChanged() override;  // the list takes the small pictures made anew

  orv::forms::Panel& TreePanel() { return *PanelEntryGroupTree; }
  orv::forms::Panel& FinderPanel() { return *PanelFinder; }
  orv::forms::ListView& EntryList() { return *ListViewWndInfo; }
  orv::forms::Button& UpdateButton() { return *BitBtnWndUpdate; }
  orv::forms::Edit& CaptionEdit() { return *EditWndCaption; }

  // Wide (the option controls beside the main ones) or narrow (two tabs) for the form's
  // client width in pixels; the shown entry stays. Returns whether the layout is wide.
  bool Relayout(int clientWidth, int pageSelectorWidth);
  bool WideLayout() const { return FWideLayout; }
  // Alt with a letter of a control on the hidden tab (narrow layout): that tab is shown
  // first, so that the dialog navigation finds the control. True when it switched.
  bool ShowTabOfAccelerator(wchar_t letter);

  // The group's entries, sorted as stored; the first one is selected and shown.
  void FillEntryList(orv::settings::TEstablishGroupInfo* group);
  // Fills the editing area from a registered entry.
  void ShowEntry(const orv::settings::TEstablishWindowInfo& entry);
  // The editing area as values, and filled from values (the register boxes through their
  // click handling, so that the enabling and the size/base coupling follow).
  orv::entrypage::EntryPageValues PageValues() const;
  void ShowValues(const orv::entrypage::EntryPageValues& values);
  // Writes the editing area into the entry through its setters.
  void EntryFromPage(orv::settings::TEstablishWindowInfo& entry);

  // The list row whose entry is `entry`, or -1.
  int FindEntryItem(const orv::settings::TEstablishWindowInfo* entry) const;
  void SelectEntryItem(int row, bool focus);
  void ClearSelection();
  orv::settings::TEstablishWindowInfo* SelectedEntry() const;
  // The selected entry was moved to another group: its item leaves the list.
  void RemoveSelectedItem();
  void RefreshEntryOverlays();
  void RestoreSort();

  // The common change handler of the editing area.
  void EntryPageOnChange();

  // Buttons (also reached by keys).
  void RegisterClick();  // 登録
  void UpdateClick();    // 更新
  void DeleteClick();    // 削除, and the Delete key in the list
  // After a button that turned itself off: the keyboard goes on in the list.
  void KeepKeyboard(bool wasOnButton);

  // The user starts dragging the selected entry (onto the group tree).
  std::function<void()> onBeginDrag;
  // ShowEntry is about to fill the page: a found window is forgotten.
  std::function<void()> onShowEntry;
  // A list item is selected: the found window is forgotten, the owner button disabled.
  std::function<void()> onListChange;
  // The user changed the editing area (live following of a found window).
  std::function<void()> onPageEdited;
  // The group's tree node gets the modified mark (an entry of it was deleted).
  std::function<void(const orv::settings::TEstablishGroupInfo*)> markGroupNode;

 private:
  // EntryEditor.cpp
  bool BuildEditingArea();
  bool BuildMainSheet(orv::forms::Panel& sheet);
  bool BuildSubSheet(orv::forms::Panel& sheet);
  bool BuildRegisterRow();
  bool BuildChecks(CheckPlace place);
  orv::forms::Edit* MakeEdit(orv::forms::Panel& parent, const wchar_t* label, int labelLeft,
                             int labelTop, int labelWidth, orv::forms::Placement at, int maxLength,
                             const wchar_t* hint, DWORD help);
  orv::forms::ComboBox* MakeCombo(orv::forms::Panel& parent, const wchar_t* label, RECT labelAt,
                                  orv::forms::Placement at,
                                  const std::array<const char*, 4>& items, const wchar_t* hint,
                                  DWORD help);
  void LimitToStoredBytes(orv::forms::Edit& edit);

  // EntryActions.cpp
  uint8_t Bits(EntryBits field) const;
  void SetBits(EntryBits field, uint8_t bits);
  void ApplyEnabling();
  void RegisterBoxClick(uint8_t part);
  void BaseBoxClick();
  void RegExpBoxClick();
  bool PatternAccepted();
  void CaptionDblClick();
  void RectEnter(orv::forms::Edit& box);
  void RectExit(orv::forms::Edit& box);
  void ListChange(int row);
  void SetEntryModified(bool value);

  // EntryPage.cpp
  bool BuildFrame();  // the panels and the tab control of the editing area
  bool BuildList(orv::forms::Panel& area);
  void SetListItem(int row, const orv::settings::TEstablishWindowInfo& entry);
  void ColumnClick(int column);
  void SortList();
  void MoveChildren(orv::forms::Panel& from, orv::forms::Panel& to);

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
  orv::forms::ComboBox* ComboWndDispMode = nullptr;
  orv::forms::GroupBox* GroupWndRect = nullptr;
  std::array<orv::forms::Edit*, 4> rectEdits_{};  // EditWndRectX, Y, W, H
  orv::forms::UpDown* UpDownWndRect = nullptr;
  orv::forms::GroupBox* GroupWndAttr = nullptr;
  orv::forms::GroupBox* GroupWndOpt = nullptr;
  orv::forms::ComboBox* ComboWndRefAction = nullptr;
  orv::forms::Edit* EditWndMemo = nullptr;
  std::vector<std::unique_ptr<StoredTextLimit>> textLimits_;  // caption, class, memo
  // Every check box of the page, in the order of the check table (EntryEditor.cpp), with
  // the bit of the entry it stands for.
  struct CheckSlot {
    EntryBits field;
    uint8_t bit;
    orv::forms::CheckBox* box;
  };
  std::vector<CheckSlot> checks_;
  orv::forms::CheckBox& Check(EntryBits field, uint8_t bit) const;
  orv::forms::Button* BitBtnWndEntry = nullptr;
  orv::forms::Button* BitBtnWndUpdate = nullptr;
  orv::forms::Button* BitBtnWndDel = nullptr;

  orv::settings::TEstablishFormInfo* formInfo_ = nullptr;
  orv::settings::TEstablishGroupInfo* currentGroup_ = nullptr;
  bool FWideLayout = false;
  bool filling_ = false;  // the program fills the page: not an edit of the user
  // The list's notifications, bound on the area the page was given.
  orv::forms::ScopedBinding listNotify_;
};

}  // namespace orv::configurator
