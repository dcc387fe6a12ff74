/*
 * Builds and runs the page of general settings: four group boxes stacked down the page hold a
 * default-menu combo box, check boxes made from a table, two radio buttons and four buttons. Load
 * copies the settings object's EtcInfo into the controls and keeps a pointer to that object, and
 * Save writes the controls back. The check boxes marked for immediate effect and the radio buttons
 * write into the kept model on each click, so they do nothing before Load. The startup, uninstall
 * and backup buttons hand the page to cfgpages functions, which reach the user and the system
 * through the page's message-box, shortcut, backup and removal methods.
 */
#include "configurator/pages/etc/EtcPage.h"

#include <shlobj.h>

#include "configurator/pages/common/AccelLabel.h"
#include "configurator/pages/common/PageBase.h"
#include "configurator/pages/etc/SettingsBackup.h"
#include "configurator/pages/etc/SoundSettings.h"
#include "configurator/pages/etc/StartupShortcut.h"
#include "core/cfgpages/PageValues.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "win/base/Cp932.h"
#include "win/base/ProgramFolder.h"
#include "win/registry/UserRegistry.h"

namespace orv::configurator {

namespace {

using components::TCheckBoxEx;
using forms::Placement;
using settings::TEstablishEtcInfo;

constexpr DWORD kHelpEtc = 10110;
constexpr int kWidth = 490;  // the groups take the page's full width

// Item order is the stored DefaultMenu index; kDefaultMenuCount must equal this array's length.
const wchar_t* const kDefaultMenuItems[] = {
    L"一時停止",           L"全ウィンドウ位置のスナップ", L"全ウィンドウサイズのスナップ",
    L"登録内容の反映",     L"デスクトップのリフレッシュ", L"プロパティ",
    L"ヘルプ",             L"終了",
};
constexpr int kDefaultMenuCount = 8;

// The groups the check boxes sit in.
enum class Box { Orvan, InForm };

// One row per check box, in EtcPage::CheckIndex order: where it sits, what it says, the
// setting it shows (inverted: checked means off) and whether a click writes it into the
// settings at once (else only a full save does).
struct CheckRow {
  // Points to the bool in EtcInfo that the box shows; it is read and written as etc.*setting.
  bool TEstablishEtcInfo::*setting;
  // On an inverted row, ShowTrayIcon true shows the box unchecked. ShownAs maps both ways because
  // comparing with the same flag twice undoes itself.
  bool inverted;
  bool atOnce;
  Box box;
  int left, top, width;
  const wchar_t* caption;
  const wchar_t* hint;
};

// A setting as its box shows it, and a box's state as the setting: the same either way.
bool ShownAs(const CheckRow& row, bool value) { return value != row.inverted; }

// Indices must match EtcPage's check index constants: Build tests kNotShowTrayIcon by index, and
// Check(i) and checks_[i] use the same index.
const CheckRow kChecks[EtcPage::kCheckCount] = {
    {&TEstablishEtcInfo::ShowTrayIcon, true, false, Box::Orvan, 16, 20, 181,
     L"ﾀｽｸﾄﾚｲにｱｲｺﾝを表示しない(&T)",
     L"チェックすると、タスクトレイにO-Vandelのアイコンが表示されなくなります。"},
    {&TEstablishEtcInfo::AltKeyFollow, false, false, Box::Orvan, 16, 40, 241,
     L"Altキー押下時のみグループ追従を行う(&A)",
     L"通常はAltキーを押しているときだけ追従をキャンセルできますが、その効果を逆にします。"},
    {&TEstablishEtcInfo::QuickSave, false, true, Box::InForm, 16, 20, 337,
     L"ウィンドウ情報登録で [登録]・[更新]・[削除] は即保存する(&Q)",
     L"ウィンドウ情報の登録・更新・削除時に、即保存するようにします。"},
    {&TEstablishEtcInfo::SaveAndRef, false, true, Box::InForm, 16, 40, 325,
     L"設定内容の保存が行われた場合即登録情報を反映する(&R)",
     L"当画面で設定内容の保存を行うと、即全登録情報の反映を行うようになります。"},
    {&TEstablishEtcInfo::AgreementSelect, false, true, Box::InForm, 16, 60, 421,
     L"ウィンドウを検索した時、適合する登録情報があればそれを選択状態にする(&F)",
     L"検索したウィンドウに適合するウィンドウ情報の優先度が最も高いものを選択状態にします。"},
};

// Stored values outside the eight menu items are treated as no selection.
bool InMenu(int stored) { return stored >= 0 && stored < kDefaultMenuCount; }

// Message boxes show the line breaks of the texts ("\r") as line breaks.
std::wstring BoxText(const std::string& cp932) { return win::WideFromCp932(cp932); }

// What a removal from the registry left behind, one line each.
std::vector<std::string> LeftOver(const store::StoreResult& result) {
  // Only failed deletions are reported; a failed result that has none of them gives one line
  // saying that HKEY_CURRENT_USER could not be opened.
  std::vector<std::string> left;
  for (const store::StoreProblem& problem : result.problems) {
    if (problem.kind == store::ProblemKind::kDeleteFailed) left.push_back(store::ProblemUserText(problem));
  }
  if (result.failed && left.empty()) left.push_back("ﾚｼﾞｽﾄﾘ HKEY_CURRENT_USER を開けませんでした");
  return left;
}

}  // namespace

bool EtcPage::Build(forms::Panel& sheet) {
  // Every control is placed under the page base, so without it the page cannot be built.
  base_ = MakePageBase(*this, sheet);
  if (!base_) return false;

  forms::PanelStyle plain;
  plain.bevelOuter = forms::Bevel::kNone;
  // Spacers and group boxes are top-aligned, so they stack in creation order, with a 10-pixel
  // spacer before each group but the first; any failed creation yields null.
  auto group = [&](int height, const wchar_t* caption, bool spacerFirst) -> forms::GroupBox* {
    if (spacerFirst) {
      auto& spacer = Own<forms::Panel>();
      if (!spacer.Create(Placement{base_, 0, 0, kWidth, 10}, plain)) return nullptr;
      spacer.SetAlign(forms::Align::kTop);
    }
    auto& box = Own<forms::GroupBox>();
    if (!box.Create(Placement{base_, 0, 0, kWidth, height}, caption)) return nullptr;
    box.SetAlign(forms::Align::kTop);
    box.helpContext = kHelpEtc;
    return &box;
  };
  forms::GroupBox* menu = group(50, L"ﾃﾞﾌｫﾙﾄﾒﾆｭｰ", false);
  forms::GroupBox* orvan = group(66, L"O-Vandelの動作", true);
  forms::GroupBox* inForm = group(146, L"設定画面内での動作", true);
  forms::GroupBox* backup = group(54, L"ｲﾝｽﾄｰﾙ・ｱﾝｲﾝｽﾄｰﾙ", true);
  // Checked once all four groups have been attempted, so a single failure ends the build.
  if (!menu || !orvan || !inForm || !backup) return false;
  menu->hint = L"トレイアイコンをダブルクリックした時に動作させるメニューです。";
  inForm->hint = L"当設定画面内での動作です。それぞれ設定を切り替えると即有効になります。";

  auto& menuLabel = Own<forms::Label>();
  defMenu_ = &Own<forms::ComboBox>();
  std::vector<std::wstring> items(kDefaultMenuItems, kDefaultMenuItems + kDefaultMenuCount);
  if (!CreateAccelLabel(menuLabel, Placement{menu, 12, 23, 54, 12}, L"ﾒﾆｭｰ(&M)：") ||
      !defMenu_->Create(Placement{menu, 68, 19, 289, 200}, items))
    return false;
  defMenu_->hint = menu->hint;
  defMenu_->helpContext = kHelpEtc;

  // Check boxes are 17 pixels high and, like the buttons, share the page's help context.
  auto check = [&](forms::Window* parent, int l, int t, int w, const wchar_t* caption,
                   const wchar_t* hint) -> TCheckBoxEx* {
    auto& box = Own<TCheckBoxEx>();
    if (!box.Create(Placement{parent, l, t, w, 17}, caption)) return nullptr;
    box.hint = hint;
    box.helpContext = kHelpEtc;
    return &box;
  };
  auto button = [&](forms::Window* parent, int l, int t, const wchar_t* caption,
                    const wchar_t* hint) -> forms::Button* {
    auto& b = Own<forms::Button>();
    if (!b.Create(Placement{parent, l, t, 150, 22}, {caption})) return nullptr;
    b.hint = hint;
    b.helpContext = kHelpEtc;
    return &b;
  };

  // checks_ is filled in table order, so checks_[i] and kChecks[i] describe the same box.
  for (int i = 0; i < kCheckCount; ++i) {
    const CheckRow& row = kChecks[i];
    TCheckBoxEx* box = check(row.box == Box::Orvan ? orvan : inForm, row.left, row.top, row.width,
                             row.caption, row.hint);
    if (!box) return false;
    checks_.push_back(box);
    // Boxes without atOnce change the settings only through Save.
    if (row.atOnce) box->onClick = [this, i] { CheckAtOnceClick(i); };
    // The sound button sits beside the first box and comes next in the tab order.
    if (i == kNotShowTrayIcon) {
      // Created right after the first box, so the tab order runs from that box to the sound button
      // and then to the next box.
      soundSetup_ = button(orvan, 324, 17, L"ｻｳﾝﾄﾞの設定(&S)...",
                           L"サウンドのプロパティを起動します。");
      if (!soundSetup_) return false;
    }
  }

  auto& dblClick = Own<forms::GroupBox>();
  if (!dblClick.Create(Placement{inForm, 12, 88, 329, 45}, L"ｸﾞﾙｰﾌﾟをﾀﾞﾌﾞﾙｸﾘｯｸした時の動作"))
    return false;
  dblClick.hint = L"グループ情報をダブルクリックした場合の動作です。";
  dblClick.helpContext = kHelpEtc;
  const wchar_t* const dblItems[] = {L"サブグループを開く", L"ページを切り替える"};
  // The first radio starts checked as a default; Load sets the stored choice.
  for (int i = 0; i < 2; ++i) {
    auto& radio = Own<forms::RadioButton>();
    forms::RadioStyle style;
    style.caption = dblItems[i];
    style.firstOfGroup = i == 0;
    style.checked = i == 0;
    if (!radio.Create(Placement{&dblClick, 10 + 160 * i, 20, 150, 17}, style)) return false;
    radio.hint = dblClick.hint;
    radio.helpContext = kHelpEtc;
    radio.onClick = [this] { RGroupEtcGrpDblClickClick(); };
    grpDblClick_.push_back(&radio);
  }

  entryStartup_ = button(backup, 12, 20, L"ｽﾀｰﾄｱｯﾌﾟ登録...",
                         L"O-Vandelをスタートメニューのスタートアップに登録します。");
  entryUninstall_ = button(backup, 168, 20, L"ｱﾝｲﾝｽﾄｰﾙ...",
                           L"設定情報（ﾚｼﾞｽﾄﾘﾃﾞｰﾀ）等を削除し、アンインストールできる状態にします。");
  backup_ = button(backup, 324, 20, L"設定情報ﾊﾞｯｸｱｯﾌﾟ...",
                   L"設定情報（ﾚｼﾞｽﾄﾘﾃﾞｰﾀ）を起動ﾃﾞｨﾚｸﾄﾘに保存します。");
  if (!entryStartup_ || !entryUninstall_ || !backup_) return false;

  // Click handlers are attached once all four buttons exist.
  soundSetup_->onClick = [this] { BtnEtcSoundSetupClick(); };
  entryStartup_->onClick = [this] { BtnEtcEntryStartupClick(); };
  entryUninstall_->onClick = [this] { BtnEtcUnistallClick(); };
  backup_->onClick = [this] { BtnEtcBackupClick(); };
  return true;
}

void EtcPage::Load(settings::TEstablishCtrl& establish) {
  // Kept for the immediate writes of CheckAtOnceClick and the radio handler.
  establish_ = &establish;
  const TEstablishEtcInfo& etc = establish.EtcInfo;
  // The stored menu index is kept aside so that a value outside the list survives Save: a stored
  // 12 shows no item, and Save writes 12 back unless the user picks one.
  keptDefaultMenu_ = etc.DefaultMenu;
  defMenu_->SetItemIndex(InMenu(etc.DefaultMenu) ? etc.DefaultMenu : -1);
  for (int i = 0; i < kCheckCount; ++i) {
    Check(i).SetChecked(ShownAs(kChecks[i], etc.*kChecks[i].setting));
  }
  // The stored double-click action becomes the index of the radio to check, out of two.
  int dbl = cfgpages::ItemIndexOrFirst(etc.GroupDblClickAction, 2);
  for (int i = 0; i < 2; ++i) GrpDblClick(i).SetChecked(i == dbl);
}

void EtcPage::Save(settings::TEstablishCtrl& establish) const {
  TEstablishEtcInfo& etc = establish.EtcInfo;
  const int chosen = defMenu_->ItemIndex();
  etc.DefaultMenu = InMenu(chosen) ? chosen : keptDefaultMenu_;
  for (int i = 0; i < kCheckCount; ++i) {
    // ShownAs turns each box's state back into its setting, so a checked inverted box saves false.
    etc.*kChecks[i].setting = ShownAs(kChecks[i], checks_[static_cast<size_t>(i)]->Checked());
  }
  // Action 1 when the second radio is checked, otherwise 0.
  etc.GroupDblClickAction = grpDblClick_[1]->Checked() ? 1 : 0;
}

void EtcPage::CheckAtOnceClick(int index) {
  const CheckRow& row = kChecks[index];
  // Writes only this box's setting into the live model and leaves the rest for Save.
  if (establish_) establish_->EtcInfo.*row.setting = ShownAs(row, Check(index).Checked());
}
void EtcPage::RGroupEtcGrpDblClickClick() {
  if (establish_) establish_->EtcInfo.GroupDblClickAction = grpDblClick_[1]->Checked() ? 1 : 0;
}

void EtcPage::BtnEtcSoundSetupClick() { OpenSoundSettings(Owner()); }
void EtcPage::BtnEtcEntryStartupClick() { cfgpages::RegisterStartup(*this); }
void EtcPage::BtnEtcUnistallClick() { cfgpages::Uninstall(*this); }
void EtcPage::BtnEtcBackupClick() { cfgpages::BackupSettings(*this); }

// Message boxes and the shortcut calls are owned by the page's top-level window; it is null before
// Build.
HWND EtcPage::Owner() const { return base_ ? ::GetAncestor(base_->Handle(), GA_ROOT) : nullptr; }

bool EtcPage::Confirm(const std::string& text) {
  // True for OK; Cancel, or closing the box, gives IDCANCEL and so false.
  return ::MessageBoxW(Owner(), BoxText(text).c_str(), L"確認", MB_OKCANCEL | MB_ICONQUESTION) != IDCANCEL;
}
void EtcPage::Inform(const std::string& text) {
  ::MessageBoxW(Owner(), BoxText(text).c_str(), L"情報", MB_OK | MB_ICONINFORMATION);
}
void EtcPage::ReportError(const std::string& text) {
  ::MessageBoxW(Owner(), BoxText(text).c_str(), L"エラー", MB_OK | MB_ICONERROR);
}

bool EtcPage::CreateStartupShortcut(std::string& linkPath) {
  std::wstring path;
  bool saved = ShellLinkFile(win::ProgramFolder(), L"Orvan.exe", true, CSIDL_STARTUP,
                             kStartupLinkName, Owner(), &path);
  // linkPath is filled from whatever path was produced, even when saving failed.
  linkPath = win::Cp932FromWide(path);
  return saved;
}
std::vector<std::string> EtcPage::DeleteStartupShortcut() {
  std::wstring path;
  // Without a Startup folder (no path) there is no shortcut to delete.
  if (ShellLinkFile(win::ProgramFolder(), L"Orvan.exe", false, CSIDL_STARTUP, kStartupLinkName,
                    Owner(), &path) ||
      path.empty())
    return {};
  return {"ｼｮｰﾄｶｯﾄ " + win::Cp932FromWide(path)};
}

cfgpages::LocalTime EtcPage::Now() { return LocalNow(); }

cfgpages::BackupWrite EtcPage::WriteBackup(const std::string& fileName) {
  // The backup file goes into the program's folder under the given code-page-932 name, widened for
  // the file system.
  return WriteSettingsBackup(win::ProgramFolder() + win::WideFromCp932(fileName));
}

// Removed as the command line's removal switches remove them: through a settings object of
// their own, so that the edited model stays as it is until the window closes unsaved.
std::vector<std::string> EtcPage::DeleteSettings() {
  // The temporary settings object exists only for this call.
  return LeftOver(settings::TEstablishCfgCtrl(&win::OpenUserRegistry).DeleteSettings());
}
std::vector<std::string> EtcPage::DeleteSoundEvents() {
  return LeftOver(settings::TEstablishCfgCtrl(&win::OpenUserRegistry).DeleteSoundEvents());
}

void EtcPage::CloseWithoutSaving() {
  // Does nothing when no owner has set onCloseWithoutSaving.
  if (onCloseWithoutSaving) onCloseWithoutSaving();
}

}  // namespace orv::configurator
