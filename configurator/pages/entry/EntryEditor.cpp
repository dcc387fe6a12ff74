// The editing area of the entry page: its controls made from tables, in the order of their
// places (top to bottom, left to right), which is also the order Tab moves through them.
#include <windows.h>
#include <commctrl.h>

#include "configurator/pages/common/AccelLabel.h"
#include "configurator/pages/entry/EntryPage.h"
#include "core/store/WindowRecord.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

using orv::entrypage::Gated;
using orv::forms::Placement;
using namespace orv::settings;

namespace {

// Help context numbers for the controls and their labels. The controls of one group share a
// number, so the rectangle's boxes, group and check boxes all carry kHelpRect.
constexpr DWORD kHelpCaption = 10089;
constexpr DWORD kHelpClass = 10090;
constexpr DWORD kHelpDispMode = 10091;
constexpr DWORD kHelpRect = 10092;
constexpr DWORD kHelpAttr = 10093;
constexpr DWORD kHelpOptions = 10094;
constexpr DWORD kHelpRefAction = 10095;
constexpr DWORD kHelpMemo = 10096;
constexpr DWORD kHelpRegisterBoxes = 10097;
constexpr DWORD kHelpButtons = 10098;
// Character limit given as maxLength to the caption, class and memo boxes; LimitToStoredBytes
// trims those three further by stored bytes.
constexpr int kTextMax = 128;

// One check box: its EntryBits field and the bit it stands for there, the area it goes in, its
// position and width inside that area's parent, and its caption, hint and help number.
struct CheckRow {
  EntryBits field;
  uint8_t bit;
  CheckPlace where;
  int left, top, width;
  const wchar_t* caption;
  const wchar_t* hint;
  DWORD help;
};

// Every check box of the page; EntryPage::checks_ follows this order.
const CheckRow kChecks[] = {
    {EntryBits::RectFlags, kRectRightBase, CheckPlace::Rect, 8, 44, 138, L"画面右端を基準にする",
     L"X座標は画面右を０として扱います。（左右の関係が完全に逆になります）", kHelpRect},
    {EntryBits::RectFlags, kRectBottomBase, CheckPlace::Rect, 148, 44, 138, L"画面下端を基準にする",
     L"Y座標は画面下を０として扱います。（上下の関係が完全に逆になります）", kHelpRect},
    {EntryBits::RectFlags, kRectPercent, CheckPlace::Rect, 8, 63, 138, L"ﾊﾟｰｾﾝﾃｰｼﾞ入力",
     L"矩形の入力値をパーセンテージとして扱います。X,Y,W,Hはデスクトップに対する割合になります。",
     kHelpRect},
    {EntryBits::Attr, kAttrCaption, CheckPlace::Attr, 10, 18, 92, L"ﾀｲﾄﾙﾊﾞｰ",
     L"タイトルバーを表示します。", kHelpAttr},
    {EntryBits::Attr, kAttrTopmost, CheckPlace::Attr, 104, 18, 92, L"常に手前表示",
     L"常に手前表示します。", kHelpAttr},
    {EntryBits::Attr, kAttrThickFrame, CheckPlace::Attr, 198, 18, 86, L"ﾘｻｲｽﾞ枠",
     L"リサイズ枠を表示します。", kHelpAttr},
    {EntryBits::Attr, kAttrSysMenu, CheckPlace::Attr, 10, 37, 92, L"ｼｽﾃﾑﾒﾆｭｰ",
     L"システムニューを表示します。", kHelpAttr},
    {EntryBits::Attr, kAttrMinimizeBox, CheckPlace::Attr, 104, 37, 92, L"最小化ﾎﾞﾀﾝ",
     L"最小化ボタンを表示します。", kHelpAttr},
    {EntryBits::Attr, kAttrMaximizeBox, CheckPlace::Attr, 198, 37, 86, L"最大化ﾎﾞﾀﾝ",
     L"最大化ボタンを表示します。", kHelpAttr},
    {EntryBits::Attr, kAttrToolWindow, CheckPlace::Attr, 10, 56, 92, L"ﾂｰﾙｳｨﾝﾄﾞｳ",
     L"タスクバーに表示されないウィンドウになります。副作用として全ウィンドウスナップ処理が効かなくなります。",
     kHelpAttr},
    {EntryBits::Options, kOptionNoPosView, CheckPlace::Options, 10, 18, 138, L"ﾎﾟｼﾞｼｮﾝ表示対象外",
     L"ポジション表示の対象外とします。", kHelpOptions},
    {EntryBits::Options, kOptionNoSnap, CheckPlace::Options, 150, 18, 134, L"ｽﾅｯﾌﾟ対象外",
     L"全てのスナップ動作の対象外とします。", kHelpOptions},
    {EntryBits::Options, kOptionRegExp, CheckPlace::Options, 10, 37, 138, L"正規表現を使う",
     L"キャプションに正規表現を使用できるようになります。", kHelpOptions},
    {EntryBits::Options, kOptionFixed, CheckPlace::Options, 150, 37, 134, L"ｳｨﾝﾄﾞｳの固定",
     L"移動・リサイズを禁止しウィンドウを固定します。", kHelpOptions},
    {EntryBits::EntryParts, kPartDispMode, CheckPlace::Register, 4, 7, 86, L"表示状態(&D)",
     L"表示状態を登録します。", kHelpRegisterBoxes},
    {EntryBits::EntryParts, kPartPosition, CheckPlace::Register, 92, 7, 62, L"位置(&P)",
     L"位置を登録します。", kHelpRegisterBoxes},
    {EntryBits::EntryParts, kPartSize, CheckPlace::Register, 156, 7, 64, L"ｻｲｽﾞ(&Z)",
     L"サイズを登録します。", kHelpRegisterBoxes},
    {EntryBits::EntryParts, kPartAttr, CheckPlace::Register, 222, 7, 60, L"属性(&A)",
     L"ウィンドウ属性を登録します。", kHelpRegisterBoxes},
};

// The four rectangle boxes in one row of the group box "矩形", each with its spin's room.
struct RectRow {
  const wchar_t* label;
  const wchar_t* hint;
  Gated gate;
};
const RectRow kRectRows[4] = {
    {L"&X", L"ウィンドウの左側面の位置です。", Gated::RectX},
    {L"&Y", L"ウィンドウの上側面の位置です。", Gated::RectY},
    {L"&W", L"ウィンドウの幅です。", Gated::RectW},
    {L"&H", L"ウィンドウの高さです。", Gated::RectH},
};
// Each rectangle box takes a 70-pixel cell: a 14-wide label, then a 36-wide edit at the cell's
// left plus 14, leaving 20 pixels for the shared spin shown beside the focused box.
constexpr int kRectCellWidth = 70;
constexpr int kRectEditWidth = 36;

// A push button of the register row: the member that receives it, its left edge, its caption and
// its hint.
struct ButtonRow {
  orv::forms::Button* EntryPage::*member;
  int left;
  const wchar_t* caption;
  const wchar_t* hint;
};

// Converts the four CP932 item texts of a drop-down list to wide strings in the same order.
std::vector<std::wstring> Items(const std::array<const char*, 4>& texts) {
  std::vector<std::wstring> items;
  for (const char* t : texts) items.push_back(orv::win::WideFromCp932(t));
  return items;
}

}  // namespace

// Makes a label and then its edit inside parent; at arrives without a parent and gets it here. If
// either creation fails the result is nullptr, so callers test it. Label and edit share the help
// number, and every change of the text goes to EntryPageOnChange.
orv::forms::Edit* EntryPage::MakeEdit(orv::forms::Panel& parent, const wchar_t* label,
                                      int labelLeft, int labelTop, int labelWidth, Placement at,
                                      int maxLength, const wchar_t* hint, DWORD help) {
  auto& caption = parent.Own<orv::forms::Label>();
  if (!CreateAccelLabel(caption, Placement{&parent, labelLeft, labelTop, labelWidth, 12}, label))
    return nullptr;
  auto& edit = parent.Own<orv::forms::Edit>();
  at.parent = &parent;
  orv::forms::EditStyle style;
  style.maxLength = maxLength;
  if (!edit.Create(at, style)) return nullptr;
  edit.hint = hint;
  edit.helpContext = help;
  caption.helpContext = help;
  edit.onChange = [this] { EntryPageOnChange(); };
  return &edit;
}

// Works like MakeEdit for a drop-down list, except that labelAt's right and bottom are read as the
// label's width and height: RECT{8, 94, 80, 12} gives a label at 8, 94 that is 80 wide and 12
// high.
orv::forms::ComboBox* EntryPage::MakeCombo(orv::forms::Panel& parent, const wchar_t* label,
                                           RECT labelAt, Placement at,
                                           const std::array<const char*, 4>& items,
                                           const wchar_t* hint, DWORD help) {
  auto& caption = parent.Own<orv::forms::Label>();
  if (!CreateAccelLabel(caption,
                        Placement{&parent, labelAt.left, labelAt.top, labelAt.right, labelAt.bottom},
                        label))
    return nullptr;
  auto& combo = parent.Own<orv::forms::ComboBox>();
  at.parent = &parent;
  if (!combo.Create(at, Items(items))) return nullptr;
  combo.hint = hint;
  combo.helpContext = help;
  caption.helpContext = help;
  combo.onChange = [this] { EntryPageOnChange(); };  // the user's choice only
  return &combo;
}

// The box holds at most what an entry's text stores (counted in bytes, not characters).
void EntryPage::LimitToStoredBytes(orv::forms::Edit& edit) {
  // The limits are held in textLimits_ through unique_ptr, so the pointer captured below stays
  // valid when the vector grows. This handler replaces the one MakeEdit set, and a change is
  // reported only when Fit returns true.
  textLimits_.push_back(std::make_unique<StoredTextLimit>(edit, orv::store::kRecordTextMax));
  edit.onChange = [this, limit = textLimits_.back().get()] {
    if (limit->Fit()) EntryPageOnChange();
  };
}

// Creation order is the Tab order: caption, class, display mode, the rectangle group with its four
// boxes and spin, then the rectangle's check boxes. Returns false at the first control that can't
// be made.
bool EntryPage::BuildMainSheet(orv::forms::Panel& sheet) {
  EditWndCaption = MakeEdit(sheet, L"ｷｬﾌﾟｼｮﾝ(&C)", 8, 6, 120, Placement{nullptr, 8, 20, 290, 20},
                            kTextMax,
                            L"ウィンドウのキャプションです。ワイルドカードを使用することもできます。",
                            kHelpCaption);
  EditWndClassName = MakeEdit(sheet, L"ｸﾗｽ(&L)", 8, 48, 120, Placement{nullptr, 8, 62, 290, 20},
                              kTextMax, L"ウィンドウのクラス名です。", kHelpClass);
  ComboWndDispMode = MakeCombo(sheet, L"表示状態(&S)", RECT{8, 94, 80, 12},
                               Placement{nullptr, 90, 90, 140, 120}, orv::entrypage::kDispModeTexts,
                               L"ウィンドウの表示状態です。", kHelpDispMode);
  if (!EditWndCaption || !EditWndClassName || !ComboWndDispMode) return false;
  LimitToStoredBytes(*EditWndCaption);
  LimitToStoredBytes(*EditWndClassName);
  // The handler copies the caption into the memo when MemoAfterCaptionDblClick decides so, then
  // selects the whole caption.
  EditWndCaption->onDblClick = [this] { CaptionDblClick(); };

  GroupWndRect = &sheet.Own<orv::forms::GroupBox>();
  if (!GroupWndRect->Create(Placement{&sheet, 8, 118, 290, 88}, L"矩形")) return false;
  GroupWndRect->helpContext = kHelpRect;
  for (size_t i = 0; i < rectEdits_.size(); ++i) {
    const RectRow& row = kRectRows[i];
    // Cells start at 8, 78, 148 and 218 for X, Y, W and H; for example, W (i = 2) has its label at
    // 148 and its edit at 162.
    int left = 8 + kRectCellWidth * static_cast<int>(i);
    orv::forms::Edit* edit =
        MakeEdit(*GroupWndRect, row.label, left, 22, 14,
                 Placement{nullptr, left + 14, 18, kRectEditWidth, 20},
                 orv::entrypage::kRectMaxChars, row.hint, kHelpRect);
    if (!edit) return false;
    edit->SetText(L"0");
    rectEdits_[i] = edit;
    // Focus entering a box moves the single spin onto it, and focus leaving writes the box's text
    // as RectTextOnExit settles it; NotHandled lets the edit's own focus handling run as well.
    edit->On(WM_SETFOCUS, [this, edit](const orv::forms::Message&) {
      RectEnter(*edit);
      return orv::forms::NotHandled();
    });
    edit->On(WM_KILLFOCUS, [this, edit](const orv::forms::Message&) {
      RectExit(*edit);
      return orv::forms::NotHandled();
    });
  }
  // The one hidden spin goes to the box that has the focus (RectEnter).
  UpDownWndRect = &GroupWndRect->Own<orv::forms::UpDown>();
  orv::forms::UpDownStyle spin;
  spin.min = orv::entrypage::kRectSpinMin;
  spin.max = orv::entrypage::kRectSpinMax;
  spin.thousands = false;
  spin.beside = true;
  // The spin is first created against the first box and stays hidden until some box gains the
  // focus.
  if (!UpDownWndRect->Create(*rectEdits_[0], spin)) return false;
  UpDownWndRect->SetVisible(false);
  return BuildChecks(CheckPlace::Rect);
}

// The second sheet holds the attribute group and its check boxes, the option group and its check
// boxes, the reflect-action list and the memo, in Tab order. Any failure returns false.
bool EntryPage::BuildSubSheet(orv::forms::Panel& sheet) {
  GroupWndAttr = &sheet.Own<orv::forms::GroupBox>();
  if (!GroupWndAttr->Create(Placement{&sheet, 8, 4, 290, 78}, L"ｳｨﾝﾄﾞｳ属性(&I)")) return false;
  GroupWndAttr->hint = L"ウィンドウの属性です。WindowsNTの時のみ全て使用できます。";
  GroupWndAttr->helpContext = kHelpAttr;
  if (!BuildChecks(CheckPlace::Attr)) return false;
  GroupWndOpt = &sheet.Own<orv::forms::GroupBox>();
  if (!GroupWndOpt->Create(Placement{&sheet, 8, 86, 290, 58}, L"ｵﾌﾟｼｮﾝ(&O)")) return false;
  GroupWndOpt->hint = L"オプション設定です。反映動作には影響されません。";
  GroupWndOpt->helpContext = kHelpOptions;
  if (!BuildChecks(CheckPlace::Options)) return false;
  ComboWndRefAction = MakeCombo(sheet, L"情報の反映動作(&T)：", RECT{8, 154, 118, 12},
                                Placement{nullptr, 128, 150, 130, 120},
                                orv::entrypage::kRefActionTexts,
                                L"登録したウィンドウ情報を反映する動作です。", kHelpRefAction);
  EditWndMemo = MakeEdit(sheet, L"ﾒﾓ(&M)", 8, 178, 80, Placement{nullptr, 8, 192, 290, 20},
                         kTextMax,
                         L"メモです、ご自由にお使いください。空の時キャプションをダブルクリックするとキャプションが取り込まれます。",
                         kHelpMemo);
  if (!ComboWndRefAction || !EditWndMemo) return false;
  LimitToStoredBytes(*EditWndMemo);
  return true;
}

// Makes the check boxes of one area in table order and appends each one to checks_. The build
// functions call this for Rect, Attr, Options and Register in that order, so checks_ ends in the
// order of kChecks. Register boxes go into PanelEntryButtons, which must already exist.
bool EntryPage::BuildChecks(CheckPlace where) {
  for (const CheckRow& row : kChecks) {
    if (row.where != where) continue;
    orv::forms::Panel* parent = where == CheckPlace::Rect      ? GroupWndRect
                                : where == CheckPlace::Attr    ? GroupWndAttr
                                : where == CheckPlace::Options ? GroupWndOpt
                                                          : PanelEntryButtons;
    auto& check = parent->Own<orv::forms::CheckBox>();
    if (!check.Create(Placement{parent, row.left, row.top, row.width, 17}, {row.caption}))
      return false;
    check.hint = row.hint;
    check.helpContext = row.help;
    const uint8_t bit = row.bit;
    // Each register box passes its own bit to RegisterBoxClick. The two base boxes go through
    // BaseBoxClick, which can tick the size box. The regular-expression box checks the pattern
    // first. The percentage box and the other attribute and option boxes only report a change.
    switch (row.field) {
      case EntryBits::EntryParts: check.onClick = [this, bit] { RegisterBoxClick(bit); }; break;
      case EntryBits::RectFlags:
        if (bit == kRectPercent) check.onClick = [this] { EntryPageOnChange(); };
        else check.onClick = [this] { BaseBoxClick(); };
        break;
      case EntryBits::Options:
        if (bit == kOptionRegExp) check.onClick = [this] { RegExpBoxClick(); };
        else check.onClick = [this] { EntryPageOnChange(); };
        break;
      case EntryBits::Attr: check.onClick = [this] { EntryPageOnChange(); }; break;
    }
    checks_.push_back(CheckSlot{row.field, row.bit, &check});
  }
  return true;
}

// The register boxes come first, then three 64-wide buttons at 286, 354 and 422, so Tab meets the
// boxes before the buttons.
bool EntryPage::BuildRegisterRow() {
  if (!BuildChecks(CheckPlace::Register)) return false;
  const ButtonRow buttons[] = {
      {&EntryPage::BitBtnWndEntry, 286, L"登録(&N)",
       L"作成したウィンドウ情報を選択しているグループ内に新規に登録します。"},
      {&EntryPage::BitBtnWndUpdate, 354, L"更新(&U)",
       L"選択している登録情報を作成したウィンドウ情報で更新します。"},
      {&EntryPage::BitBtnWndDel, 422, L"削除(&R)", L"選択されている登録情報を削除します。"},
  };
  for (const ButtonRow& row : buttons) {
    auto& button = PanelEntryButtons->Own<orv::forms::Button>();
    if (!button.Create(Placement{PanelEntryButtons, row.left, 3, 64, 24}, {row.caption}))
      return false;
    button.hint = row.hint;
    button.helpContext = kHelpButtons;
    // Stores the button through its member pointer, so all three button members are set before the
    // handlers below are attached.
    this->*row.member = &button;
  }
  BitBtnWndEntry->onClick = [this] { RegisterClick(); };
  BitBtnWndUpdate->onClick = [this] { UpdateClick(); };
  BitBtnWndDel->onClick = [this] { DeleteClick(); };
  // Update and delete stay off until ListChange receives a selected row.
  BitBtnWndUpdate->SetEnabled(false);
  BitBtnWndDel->SetEnabled(false);
  return true;
}

bool EntryPage::BuildEditingArea() {
  // BuildFrame comes first because the page control whose two sheets are filled next must exist by
  // then.
  if (!BuildFrame()) return false;
  orv::forms::Panel& main = PageControlEntrySheet->Sheet(0);  // SheetWinSetMain
  orv::forms::Panel& sub = PageControlEntrySheet->Sheet(1);   // SheetWinSetSub
  if (!BuildMainSheet(main) || !BuildSubSheet(sub) || !BuildRegisterRow()) return false;
  // The cleared values are shown under filling_, so no change is reported and no entry is marked
  // modified.
  ShowValues(orv::entrypage::ClearedPage());
  return true;
}

}  // namespace orv::configurator
