// The other-settings page: its controls load from and save to their settings, the settings
// marked "at once" reach the model on the click, and the commands ask, act and report.
#include <gtest/gtest.h>

#include <shlobj.h>

#include "configurator/pages/etc/EtcPage.h"
#include "configurator/pages/etc/StartupShortcut.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/MemoryRegistry.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/configurator/pages/MessageBoxAnswerer.h"
#include "tests/wine/configurator/pages/PageHost.h"
#include "win/base/Cp932.h"
#include "win/base/ProgramFolder.h"
#include "win/registry/UserRegistry.h"

namespace orv::configurator {
namespace {

using pagetest::MessageBoxAnswerer;
using settings::TEstablishEtcInfo;

// Each test starts from a fresh in-memory tree for the page's model, a built and shown page, and
// no Software\Quorvane key in the real user registry, so a key left by an earlier failed run
// cannot count.
class EtcPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
    ASSERT_TRUE(page.Build(*host.sheet));
    // The uninstall tests count these calls to check that the page closed exactly once, or not at
    // all after a cancel.
    page.onCloseWithoutSaving = [this] { ++closes; };
    host.Show();
    ::orv::test::PumpQueued();
  }
  void TearDown() override {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
    ::DeleteFileW(LinkPath().c_str());
  }
  // The path where the startup command puts its shortcut in the current user's Startup folder;
  // TearDown deletes it so the next test starts without one.
  static std::wstring LinkPath() {
    wchar_t folder[MAX_PATH];
    ::SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\ｵﾙﾊﾞﾝﾃﾞﾙ.lnk";
  }
  static bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // Opens the key for reading only and closes it at once: only its presence matters.
  static bool KeyExists(const wchar_t* path) {
    HKEY key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(key);
    return true;
  }
  // Stored settings and sound events, as after a first save.
  void StoreSettings() {
    settings::TEstablishCfgCtrl stored(&win::OpenUserRegistry);
    stored.LoadAll();  // registers the sound events on a first start
    ASSERT_TRUE(stored.SaveAll().Ok());
    ASSERT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Settings"));
    ASSERT_TRUE(KeyExists(L"AppEvents\\Schemes\\Apps\\Orvan"));
  }

  // Declared before the model, which takes its opener on construction; the page is owned by the
  // host's form and lives as long as the host.
  store::MemoryRegTree registry;
  settings::TEstablishCfgCtrl model{registry.Opener()};
  pagetest::PageHost host;
  EtcPage& page = host.form->Own<EtcPage>();
  int closes = 0;
};

// All rows share one model and one page, so each Load must also overwrite what the previous row
// left in the controls.
TEST_F(EtcPageTest, SettingsRoundTripBothDirections) {
  // Each row: the stored values; what the page shows; what it saves back. A default command
  // that names no item shows no selection and is kept as it was stored.
  const struct {
    int defMenu;
    bool tray, alt, quick, reflect, agree;
    uint8_t dbl;
    int shownMenu, savedMenu;
  } cases[] = {
      {0, true, false, false, false, false, 0, 0, 0},
      {7, false, true, true, true, true, 1, 7, 7},
      {3, true, true, false, true, false, 1, 3, 3},
      {8, false, false, true, false, true, 0, -1, 8},    // out of range: kept
      {-1, true, false, false, false, false, 5, -1, -1},  // out of range: kept; the first radio
  };
  for (const auto& c : cases) {
    TEstablishEtcInfo& in = model.EtcInfo;
    in.DefaultMenu = c.defMenu;
    in.ShowTrayIcon = c.tray;
    in.AltKeyFollow = c.alt;
    in.QuickSave = c.quick;
    in.SaveAndRef = c.reflect;
    in.AgreementSelect = c.agree;
    in.GroupDblClickAction = c.dbl;
    page.Load(model);
    EXPECT_EQ(page.ComboEtcDefMenu().ItemIndex(), c.shownMenu);
    EXPECT_EQ(page.CheckEtcNotShowTrayIcon().Checked(), !c.tray);
    EXPECT_EQ(page.CheckEtcAltKeyFollow().Checked(), c.alt);
    EXPECT_EQ(page.CheckEtcQuickSave().Checked(), c.quick);
    EXPECT_EQ(page.CheckEtcSaveAndReflect().Checked(), c.reflect);
    EXPECT_EQ(page.CheckEtcAgreementSelect().Checked(), c.agree);
    // Only 1 selects the second radio; 0 and any other value select the first and save back as 0,
    // so in the last row 5 gives radio 0 and a saved 0.
    const int dbl = c.dbl == 1 ? 1 : 0;
    EXPECT_TRUE(page.GrpDblClick(dbl).Checked());
    EXPECT_FALSE(page.GrpDblClick(1 - dbl).Checked());

    // A new controller over the same tree, not loaded, receives each save.
    settings::TEstablishCfgCtrl out(registry.Opener());
    page.Save(out);
    EXPECT_EQ(out.EtcInfo.DefaultMenu, c.savedMenu);
    EXPECT_EQ(out.EtcInfo.ShowTrayIcon, c.tray);
    EXPECT_EQ(out.EtcInfo.AltKeyFollow, c.alt);
    EXPECT_EQ(out.EtcInfo.QuickSave, c.quick);
    EXPECT_EQ(out.EtcInfo.SaveAndRef, c.reflect);
    EXPECT_EQ(out.EtcInfo.AgreementSelect, c.agree);
    EXPECT_EQ(out.EtcInfo.GroupDblClickAction, dbl);
  }
}

// An unknown stored default command stays unless the user picks one in the list.
TEST_F(EtcPageTest, AnUnknownDefaultCommandIsKeptUntilTheUserChooses) {
  // Neither 12 nor the 8 of the round-trip table names an item, so the list shows no selection.
  model.EtcInfo.DefaultMenu = 12;
  page.Load(model);
  EXPECT_EQ(page.ComboEtcDefMenu().ItemIndex(), -1);
  EXPECT_EQ(page.ComboEtcDefMenu().Caption(), L"") << "no command shown";
  settings::TEstablishCfgCtrl out(registry.Opener());
  page.Save(out);
  EXPECT_EQ(out.EtcInfo.DefaultMenu, 12);
  // Setting the index directly stands in for the user's choice; Save reads the index, so the
  // stored 12 gives way to 5.
  page.ComboEtcDefMenu().SetItemIndex(5);
  page.Save(out);
  EXPECT_EQ(out.EtcInfo.DefaultMenu, 5);
}

TEST_F(EtcPageTest, SettingsMarkedAtOnceReachTheModelOnTheClick) {
  page.Load(model);
  // Resetting the model after Load means any field that turns true afterwards can only have come
  // from a click handler.
  model.EtcInfo = TEstablishEtcInfo{};
  page.CheckEtcNotShowTrayIcon().Send(BM_CLICK);
  page.CheckEtcQuickSave().Send(BM_CLICK);
  page.CheckEtcSaveAndReflect().Send(BM_CLICK);
  page.CheckEtcAgreementSelect().Send(BM_CLICK);
  page.GrpDblClick(1).Send(BM_CLICK);
  EXPECT_TRUE(model.EtcInfo.QuickSave);
  EXPECT_TRUE(model.EtcInfo.SaveAndRef);
  EXPECT_TRUE(model.EtcInfo.AgreementSelect);
  EXPECT_EQ(model.EtcInfo.GroupDblClickAction, 1);
  EXPECT_FALSE(model.EtcInfo.ShowTrayIcon) << "marked on save: unchanged until then";
  // Clicking the first radio again must write 0, so both radios report, not only the second.
  page.GrpDblClick(0).Send(BM_CLICK);
  EXPECT_EQ(model.EtcInfo.GroupDblClickAction, 0);
  host.PauseForShot();
}

TEST_F(EtcPageTest, StartupRegistrationMakesTheShortcutAndSaysSo) {
  page.Load(model);
  // Answers the boxes in order with these buttons and records their texts: the confirmation, then
  // the result.
  MessageBoxAnswerer boxes({IDOK, IDOK});
  page.BtnEtcEntryStartup().Send(BM_CLICK);
  const auto& texts = boxes.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], L"スタートメニューにO-Vandelを登録します。\rよろしいですか？");
  EXPECT_EQ(texts[1], L"スタートメニューのスタートアップグループに登録しました。");
  EXPECT_TRUE(Exists(LinkPath()));
}

TEST_F(EtcPageTest, StartupRegistrationThatFailsSaysSo) {
  page.Load(model);
  // A directory in the shortcut's place makes creating the file fail; Exists would still hold, so
  // only the message shows the failure.
  ASSERT_TRUE(::CreateDirectoryW(LinkPath().c_str(), nullptr));  // the file cannot be made
  MessageBoxAnswerer boxes({IDOK, IDOK});
  page.BtnEtcEntryStartup().Send(BM_CLICK);
  const auto& texts = boxes.Texts();
  ASSERT_EQ(texts.size(), 2u);
  // rfind at position 0 checks that the text starts with the message, which may go on after it.
  EXPECT_EQ(texts[1].rfind(L"スタートアップに登録できませんでした。", 0), 0u) << texts[1].c_str();
  ::RemoveDirectoryW(LinkPath().c_str());
}

TEST_F(EtcPageTest, CancelInTheUninstallConfirmationChangesNothing) {
  StoreSettings();
  page.Load(model);
  // Cancel in the confirmation must end the command, so exactly one box appears.
  MessageBoxAnswerer boxes({IDCANCEL});
  page.BtnEtcEntryUninstall().Send(BM_CLICK);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  ::orv::test::PumpQueued();
  // Pumping first lets any posted close or removal run before the checks.
  EXPECT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Settings"));
  EXPECT_TRUE(KeyExists(L"AppEvents\\Schemes\\Apps\\Orvan"));
  EXPECT_EQ(closes, 0);
}

TEST_F(EtcPageTest, UninstallWithoutBackupRemovesEverythingAndCloses) {
  StoreSettings();
  std::wstring link;
  // A real shortcut, so the check below shows that uninstall deletes it; link receives its path.
  ASSERT_TRUE(ShellLinkFile(win::ProgramFolder(), L"Orvan.exe", true, CSIDL_STARTUP,
                            kStartupLinkName, nullptr, &link));
  page.Load(model);
  // Uninstall: OK; backup: Cancel (declined, not a failure); done: OK.
  MessageBoxAnswerer boxes({IDOK, IDCANCEL, IDOK});
  // Declining the backup does not stop the uninstall, and the third box reports the removal.
  page.BtnEtcEntryUninstall().Send(BM_CLICK);
  const auto& texts = boxes.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], L"設定情報を起動ディレクトリに保存します。\rよろしいですか？");
  EXPECT_EQ(texts[2].rfind(L"設定値などを削除しました。", 0), 0u);
  EXPECT_FALSE(Exists(link));
  // The whole vendor key goes, not only its Settings subkey.
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane"));
  EXPECT_FALSE(KeyExists(L"AppEvents\\Schemes\\Apps\\Orvan"));
  EXPECT_EQ(closes, 1);
}

TEST_F(EtcPageTest, BackupSaysSavedOnlyForAFileThatHoldsTheSettings) {
  StoreSettings();
  page.Load(model);
  MessageBoxAnswerer boxes({IDOK, IDOK});
  page.BtnEtcBackup().Send(BM_CLICK);
  const auto& texts = boxes.Texts();
  ASSERT_EQ(texts.size(), 2u);
  // "設定情報を OrvanDataYYMMDDhhnnss.REG に保存しました。"
  ASSERT_EQ(texts[1].rfind(L"設定情報を OrvanData", 0), 0u) << texts[1].c_str();
  // The name follows the 6-character prefix; 9 letters, 12 digits and ".REG" make 25 characters,
  // so ".REG" starts at 21.
  std::wstring name = texts[1].substr(6, 25);
  EXPECT_EQ(name.substr(21), L".REG");
  std::wstring file = win::ProgramFolder() + name;
  EXPECT_TRUE(Exists(file));
  ::DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace orv::configurator
