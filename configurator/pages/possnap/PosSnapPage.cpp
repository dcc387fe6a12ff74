/*
 * Builds and runs the page for showing the position while moving or sizing and for snapping to a
 * grid. A table of check boxes, two grid size edits sharing one spin control, and three snap
 * action radio buttons are made by Build, which must run first. Load and Save then copy between
 * TEstablishPosSnapInfo and those controls, reaching each flag through the table's member
 * pointers. The text typed in a grid edit goes into its value; the checked value is what is shown
 * when the edit loses focus and what is saved.
 */
#include "configurator/pages/possnap/PosSnapPage.h"

#include <commctrl.h>

#include <string>

#include "configurator/pages/common/AccelLabel.h"
#include "configurator/pages/common/PageBase.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

namespace {

using components::TCheckBoxEx;
using forms::Placement;
using settings::TEstablishPosSnapInfo;

// The help context every group, check box, edit and radio button on this page carries.
constexpr DWORD kHelpPosSnap = 10110;

// Where a check box sits: the position display group, the snap group, or one of the two
// groups inside the snap group.
enum class Box { ViewPos, Snap, MoveSnap, SizeSnap };

// The member pointer lets Load and Save move every flag in one loop; left and top are relative to
// the group that `box` names.
struct CheckRow {
  bool TEstablishPosSnapInfo::*setting;
  Box box;
  int left, top, width;
  const wchar_t* caption;
  const wchar_t* hint;
};

// One row per check box, in PosSnapPage::CheckIndex order. The captions are shown exactly
// as they were always written (the doubled voiced marks included).
const CheckRow kChecks[PosSnapPage::kCheckCount] = {
    {&TEstablishPosSnapInfo::ViewPos, Box::ViewPos, 16, 16, 245,
     L"移動／ｻｲｽﾞ変更中にﾎﾟｼﾞｼｮﾝを表示する(&D)",
     L"移動／サイズﾞ変更中にポジションを表示するようになります。"},
    {&TEstablishPosSnapInfo::ViewCenter, Box::ViewPos, 16, 36, 237,
     L"対象ｳｨﾝﾄﾞｳの中央にﾎﾟｼﾞｼｮﾝ表示する(&C)",
     L"対象ウィンドウの中央にポジションを表示するようになります。"},
    {&TEstablishPosSnapInfo::ControlKeyViewPos, Box::ViewPos, 16, 56, 245,
     L"Controlキー押下時のみﾎﾟｼﾞｼｮﾝ表示する(&T)",
     L"通常はControlキーを押しているときだけポジション表示をキャンセルできますが、その効果を逆にします。"},
    {&TEstablishPosSnapInfo::MovePosSnap, Box::MoveSnap, 16, 16, 190,
     L"位置をｸﾞﾘｯﾄﾞにｽﾅｯﾌﾟする(&P)",
     L"ウィンドウ移動時に位置をグリッドにスナップするようになります。"},
    {&TEstablishPosSnapInfo::MoveSizeSnap, Box::MoveSnap, 16, 36, 190,
     L"ｻｲｽﾞをｸﾞﾞﾘｯﾄﾞにｽﾅｯﾌﾟする(&E)",
     L"ウィンドウ移動時にサイズをグリッドにスナップするようになります。"},
    {&TEstablishPosSnapInfo::ResizePosSnap, Box::SizeSnap, 16, 16, 190,
     L"位置をｸﾞﾞﾘｯﾄﾞにｽﾅｯﾌﾟする(&N)",
     L"サイズ変更時に位置をグリッドにスナップするようになります。"},
    {&TEstablishPosSnapInfo::ResizeSizeSnap, Box::SizeSnap, 16, 36, 190,
     L"ｻｲｽﾞをｸﾞﾞﾘｯﾄﾞにｽﾅｯﾌﾟする(&S)",
     L"サイズ変更時にサイズをグリッドにスナップするようになります。"},
    {&TEstablishPosSnapInfo::ShiftKeySnap, Box::Snap, 16, 233, 245,
     L"Shiftキー押下時のみｽﾅｯﾌﾟを有効にする(&K)",
     L"通常はShiftキーを押しているときだけスナップをキャンセルできますが、その効果を逆にします。"},
    {&TEstablishPosSnapInfo::VisibleFrame, Box::Snap, 272, 233, 196,
     L"見た目の枠で合わせる(&F)",
     L"見えない枠を除いた、見た目のウィンドウの枠で位置とサイズを扱うようになります。"},
};

// Index i is radio i and the SnapAction value that Save stores for it.
const wchar_t* const kSnapActionItems[] = {
    L"一番近いグリッドにスナップする",
    L"必ず値の小さい方にスナップする",
    L"必ず値の大きい方にスナップする",
};

// The edits hold ASCII digits; code page 932 keeps them as they are.
std::string Narrow(const std::wstring& text) { return win::Cp932FromWide(text); }

}  // namespace

// Returns false as soon as any control fails to be made, leaving the page partly built.
bool PosSnapPage::Build(forms::Panel& sheet) {
  forms::Panel* basePanel = MakePageBase(*this, sheet);
  if (!basePanel) return false;
  forms::Panel& base = *basePanel;

  auto group = [&](forms::Window& parent, int l, int t, int w, int h, const wchar_t* caption)
      -> forms::GroupBox* {
    auto& box = Own<forms::GroupBox>();
    if (!box.Create(Placement{&parent, l, t, w, h}, caption)) return nullptr;
    box.helpContext = kHelpPosSnap;
    return &box;
  };
  forms::GroupBox* viewPos = group(base, 0, 0, 480, 82, L"ﾎﾟｼﾞｼｮﾝ表示");
  auto& spacer = Own<forms::Panel>();
  forms::PanelStyle plain;
  plain.bevelOuter = forms::Bevel::kNone;
  forms::GroupBox* snap = nullptr;
  // The plain 10-high panel keeps space between the two top-aligned groups; snap is made only
  // after the spacer succeeds.
  if (!viewPos || !spacer.Create(Placement{&base, 0, 0, 480, 10}, plain) ||
      !(snap = group(base, 0, 0, 480, 258, L"ｽﾅｯﾌﾟ")))
    return false;
  viewPos->SetAlign(forms::Align::kTop);
  spacer.SetAlign(forms::Align::kTop);
  snap->SetAlign(forms::Align::kTop);
  forms::GroupBox* moveSnap = group(*snap, 16, 16, 220, 61, L"移動時");
  forms::GroupBox* sizeSnap = group(*snap, 248, 16, 220, 61, L"ﾘｻｲｽﾞ時");
  forms::GroupBox* grid = group(*snap, 16, 88, 453, 49, L"ｸﾞﾘｯﾄﾞ");
  forms::GroupBox* action = group(*snap, 16, 148, 453, 73, L"動作");
  if (!moveSnap || !sizeSnap || !grid || !action) return false;
  grid->hint = L"スナップするときのグリッドの間隔です。";
  action->hint = L"スナップ時のグリッドの使い方です。";

  // Rows go to the group their box names, so MoveSnap and SizeSnap rows are placed inside the two
  // groups made within snap.
  for (const CheckRow& row : kChecks) {
    forms::Window* parent = row.box == Box::ViewPos    ? static_cast<forms::Window*>(viewPos)
                            : row.box == Box::Snap     ? snap
                            : row.box == Box::MoveSnap ? moveSnap
                                                       : sizeSnap;
    auto& check = Own<TCheckBoxEx>();
    if (!check.Create(Placement{parent, row.left, row.top, row.width, 17}, row.caption))
      return false;
    check.hint = row.hint;
    check.helpContext = kHelpPosSnap;
    checks_.push_back(&check);
  }
  // Both start disabled; CheckViewPosClick, also run by Load, enables them from the ViewPos box.
  CheckViewCenter().SetEnabled(false);
  CheckCtrlKeyViewPos().SetEnabled(false);
  CheckViewPos().onClick = [this] { CheckViewPosClick(); };

  const struct { int labelLeft, editLeft; const wchar_t* label; } gridRows[] = {
      {16, 68, L"水平(&H)："}, {144, 196, L"垂直(&V)："}};
  for (int i = 0; i < 2; ++i) {
    auto& label = Own<forms::Label>();
    auto& edit = Own<forms::Edit>();
    forms::EditStyle style;
    style.text = L"5";
    style.maxLength = 3;
    if (!CreateAccelLabel(label, Placement{grid, gridRows[i].labelLeft, 22, 52, 12}, gridRows[i].label) ||
        !edit.Create(Placement{grid, gridRows[i].editLeft, 18, 37, 20}, style))
      return false;
    edit.helpContext = kHelpPosSnap;
    GridEdit& g = gridEdits_[i];
    g.edit = &edit;
    // The lambdas hold a reference into the gridEdits_ member array, which lives as long as the
    // page; both focus handlers return NotHandled so the edit still gets its normal handling.
    edit.onChange = [&g] { g.value.TextChanged(Narrow(g.edit->Text())); };
    edit.On(WM_SETFOCUS, [this, &g](const forms::Message&) {
      EditGridSizeEnter(g);
      return forms::NotHandled();
    });
    edit.On(WM_KILLFOCUS, [this, &g](const forms::Message&) {
      EditGridSizeExit(g);
      return forms::NotHandled();
    });
  }
  // A single spin control serves both edits; it is made against the horizontal edit with position
  // 5 and stays hidden until an edit takes the focus.
  upDown_ = &Own<forms::UpDown>();
  // Beside the edit, which keeps its width.
  if (!upDown_->Create(EditGridSizeHorz(), {cfgpages::kGridRange.min, cfgpages::kGridRange.max, 5, false, true}))
    return false;
  upDown_->SetVisible(false);

  for (int i = 0; i < 3; ++i) {
    auto& radio = Own<forms::RadioButton>();
    forms::RadioStyle style;
    style.caption = kSnapActionItems[i];
    style.firstOfGroup = i == 0;
    style.checked = i == 0;
    // The radios stand 17 apart: tops 16, 33 and 50 within the action group.
    if (!radio.Create(Placement{action, 10, 16 + 17 * i, 430, 17}, style)) return false;
    radio.hint = action->hint;
    radio.helpContext = kHelpPosSnap;
    snapActions_.push_back(&radio);
  }
  return true;
}

// The two dependent boxes can be changed only while the position is shown.
void PosSnapPage::CheckViewPosClick() {
  bool on = CheckViewPos().Checked();
  CheckViewCenter().SetEnabled(on);
  CheckCtrlKeyViewPos().SetEnabled(on);
}

// Selecting all means the first key typed replaces the value rather than adding to it.
void PosSnapPage::EditGridSizeEnter(GridEdit& grid) {
  // The one spin moves to the edit that has the focus, right beside it.
  upDown_->AttachTo(*grid.edit);
  upDown_->SetPosition(grid.value.Checked());
  upDown_->SetVisible(true);
  grid.edit->SelectAll();
}

// Putting the checked value back means an empty or out-of-range entry is shown as the value Save
// will store.
void PosSnapPage::EditGridSizeExit(GridEdit& grid) {
  grid.edit->SetText(std::to_wstring(grid.value.Checked()));
  upDown_->SetVisible(false);
}

void PosSnapPage::Load(const settings::TEstablishCtrl& establish) {
  const TEstablishPosSnapInfo& info = establish.PosSnapInfo;
  // Build pushed the boxes in table order, so index i is both the box and its setting.
  for (int i = 0; i < kCheckCount; ++i) Check(i).SetChecked(info.*kChecks[i].setting);
  CheckViewPosClick();
  const int stored[2] = {info.SnapGridW, info.SnapGridH};
  for (int i = 0; i < 2; ++i) {
    // The stored size goes through GridEditValue, and the edit shows its checked value rather than
    // the raw stored one.
    gridEdits_[i].value = cfgpages::GridEditValue(stored[i]);
    gridEdits_[i].edit->SetText(std::to_wstring(gridEdits_[i].value.Checked()));
  }
  // The stored action becomes a radio index, and only the radio at that index is checked.
  int action = cfgpages::ItemIndexOrFirst(info.SnapAction, 3);
  for (int i = 0; i < 3; ++i) SnapAction(i).SetChecked(i == action);
}

void PosSnapPage::Save(settings::TEstablishCtrl& establish) const {
  TEstablishPosSnapInfo& info = establish.PosSnapInfo;
  // checks_ follows kChecks order, as Build filled it from that table.
  for (int i = 0; i < kCheckCount; ++i) info.*kChecks[i].setting = checks_[static_cast<size_t>(i)]->Checked();
  // The checked values: whatever the edits show at this moment, never 0 or out of range.
  info.SnapGridW = gridEdits_[0].value.Checked();
  info.SnapGridH = gridEdits_[1].value.Checked();
  // Stays 0 if no radio is checked; if several were, the last one checked wins.
  info.SnapAction = 0;
  for (int i = 0; i < 3; ++i)
    if (snapActions_[static_cast<size_t>(i)]->Checked()) info.SnapAction = static_cast<uint8_t>(i);
}

}  // namespace orv::configurator
