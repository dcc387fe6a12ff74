// The startup shortcut in the Startup folder and the settings backup file.
#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

#include "configurator/pages/etc/SettingsBackup.h"
#include "configurator/pages/etc/StartupShortcut.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "win/base/ProgramFolder.h"
#include "win/base/Handles.h"
#include "win/registry/UserRegistry.h"

namespace orv::configurator {
namespace {

std::wstring StartupFolder() {
  wchar_t folder[MAX_PATH];
  EXPECT_EQ(::SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder), S_OK);
  return folder;
}

bool Exists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

struct LinkInfo {
  std::wstring target, workingDir, description;
};

LinkInfo ReadLink(const std::wstring& path) {
  LinkInfo info;
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* link = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkW, reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
        wchar_t text[MAX_PATH] = L"";
        link->GetPath(text, MAX_PATH, nullptr, 0);
        info.target = text;
        link->GetWorkingDirectory(text, MAX_PATH);
        info.workingDir = text;
        link->GetDescription(text, MAX_PATH);
        info.description = text;
      }
      file->Release();
    }
    link->Release();
  }
  ::CoUninitialize();
  return info;
}

TEST(StartupShortcut, CreatedWithTargetAndWorkingDirectoryThenDeleted) {
  const std::wstring dir = win::ProgramFolder();
  std::wstring path;
  ASSERT_TRUE(ShellLinkFile(dir, L"Orvan.exe", true, CSIDL_STARTUP, kStartupLinkName, nullptr, &path));
  EXPECT_EQ(path, StartupFolder() + L"\\ｵﾙﾊﾞﾝﾃﾞﾙ.lnk");
  ASSERT_TRUE(Exists(path));
  LinkInfo link = ReadLink(path);
  EXPECT_EQ(link.target, dir + L"Orvan.exe");
  // The working directory is the program's folder, with or without its final backslash.
  EXPECT_TRUE(link.workingDir == dir || link.workingDir + L"\\" == dir) << link.workingDir.c_str();
  EXPECT_EQ(link.description, L"ｵﾙﾊﾞﾝﾃﾞﾙ");

  EXPECT_TRUE(ShellLinkFile(dir, L"Orvan.exe", false, CSIDL_STARTUP, kStartupLinkName, nullptr));
  EXPECT_FALSE(Exists(path));
  // Deleting a shortcut that is not there is no failure: it is gone.
  EXPECT_TRUE(ShellLinkFile(dir, L"Orvan.exe", false, CSIDL_STARTUP, kStartupLinkName, nullptr));
}

TEST(StartupShortcut, ReportsAShortcutThatCouldNotBeSaved) {
  // A folder where the shortcut file would go: the save cannot succeed.
  std::wstring blocked = StartupFolder() + L"\\ｵﾙﾊﾞﾝﾃﾞﾙ.lnk";
  ASSERT_TRUE(::CreateDirectoryW(blocked.c_str(), nullptr));
  EXPECT_FALSE(ShellLinkFile(win::ProgramFolder(), L"Orvan.exe", true, CSIDL_STARTUP,
                             kStartupLinkName, nullptr));
  ::RemoveDirectoryW(blocked.c_str());
}

// A file in the prefix's own temporary folder (the program's folder is the build tree).
std::wstring TempFile(const wchar_t* name) {
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + name;
}

// "name#number[entry]...{sub-groups}" for each group, in tree order.
std::string TreeText(const settings::TEstablishGroupInfo& group) {
  std::string text;
  for (int i = 0; i < group.GroupCount(); ++i) {
    const settings::TEstablishGroupInfo* g = group.Groups(i);
    text += " " + g->Name + "#" + std::to_string(g->GroupNo());
    for (int e = 0; e < g->EntryCount(); ++e) text += "[" + g->Entries(e)->Caption + "]";
    if (g->GroupCount() > 0) text += "{" + TreeText(*g) + "}";
  }
  return text;
}

bool KeyExists(const wchar_t* path) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  ::RegCloseKey(key);
  return true;
}

class BackupTest : public ::testing::Test {
 protected:
  void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane"); }
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane"); }

  static std::string FileBytes(const std::wstring& path) {
    win::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, 0, nullptr));
    std::string bytes(1 << 20, '\0');
    DWORD got = 0;
    if (!file || !::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr))
      got = 0;
    bytes.resize(got);
    return bytes;
  }

  // Imports a .REG file with the system's registry editor, as a double click would.
  static void Import(const std::wstring& path) {
    wchar_t windows[MAX_PATH];
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(windows) + L"\\regedit.exe\" /s \"" + path + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &si, &pi));
    win::UniqueKernelHandle process(pi.hProcess), thread(pi.hThread);
    ASSERT_EQ(::WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
  }
};

TEST_F(BackupTest, ImportedIntoAnEmptyRegistryGivesBackTheSameSettings) {
  {
    settings::TEstablishCfgCtrl establish(&win::OpenUserRegistry);
    establish.LoadAll();
    establish.PosSnapInfo.SnapGridW = 17;
    establish.DesignInfo.Font.Name = "ＭＳ ゴシック";
    establish.DesignInfo.GradationSmooth = 255;
    auto* group = establish.GroupCtrl().Root().AddGroup("新しいｸﾞﾙｰﾌﾟ \"1\"\\", 3);
    group->AddEntry("無題 - メモ帳", "Notepad");
    ASSERT_FALSE(establish.SaveAll().failed);
  }
  const std::wstring first = TempFile(L"OrvanData261216143005.REG");
  ASSERT_EQ(WriteSettingsBackup(first), cfgpages::BackupWrite::Saved);
  std::string written = FileBytes(first);
  ASSERT_GT(written.size(), 100u);
  EXPECT_EQ(written.substr(0, 2), std::string("\xFF\xFE", 2));

  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
  Import(first);

  // The settings read back as they were saved...
  settings::TEstablishCfgCtrl restored(&win::OpenUserRegistry);
  restored.LoadAll();
  EXPECT_EQ(restored.PosSnapInfo.SnapGridW, 17);
  EXPECT_EQ(restored.DesignInfo.Font.Name, "ＭＳ ゴシック");
  EXPECT_EQ(restored.DesignInfo.GradationSmooth, 255);
  ASSERT_GE(restored.GroupCtrl().Root().GroupCount(), 1);
  auto* group = restored.GroupCtrl().Root().Groups(restored.GroupCtrl().Root().GroupCount() - 1);
  EXPECT_EQ(group->Name, "新しいｸﾞﾙｰﾌﾟ \"1\"\\");
  ASSERT_EQ(group->EntryCount(), 1);

  // ...and the whole tree is the same: a second backup is the same file.
  const std::wstring second = TempFile(L"OrvanData261216143006.REG");
  ASSERT_EQ(WriteSettingsBackup(second), cfgpages::BackupWrite::Saved);
  EXPECT_EQ(FileBytes(second), written);
  ::DeleteFileW(first.c_str());
  ::DeleteFileW(second.c_str());
}

// Restored over settings that differ, the backup replaces them: groups made since are gone,
// the restored groups do not take up today's entries and sub-groups (their keys are numbered
// afresh at each save), and a saving copy left complete does not win over the restored tree.
TEST_F(BackupTest, ImportedOverOtherSettingsReplacesThem) {
  std::string savedTree;
  {
    settings::TEstablishCfgCtrl establish(&win::OpenUserRegistry);
    establish.LoadAll();
    establish.PosSnapInfo.SnapGridW = 17;
    auto* a = establish.GroupCtrl().Root().AddGroup("A", 0);
    a->AddEntry("a1", "ClassA");
    establish.GroupCtrl().Root().AddGroup("B", 0);
    ASSERT_FALSE(establish.SaveAll().failed);
    savedTree = TreeText(establish.GroupCtrl().Root());
  }
  const std::wstring backup = TempFile(L"OrvanData261216150000.REG");
  ASSERT_EQ(WriteSettingsBackup(backup), cfgpages::BackupWrite::Saved);
  const std::string written = FileBytes(backup);
  {
    settings::TEstablishCfgCtrl later(&win::OpenUserRegistry);
    later.LoadAll();
    later.PosSnapInfo.SnapGridW = 3;
    auto& root = later.GroupCtrl().Root();
    auto* b = root.Groups(root.GroupCount() - 1);
    root.Groups(root.GroupCount() - 2)->MoveTo(nullptr);  // A gone: C takes its number
    b->AddEntry("today's entry", "ClassT");
    b->AddGroup("today's sub-group", 0);
    root.AddGroup("C", 0);
    ASSERT_FALSE(later.SaveAll().failed);
  }
  {  // a complete saving copy, as a save that stopped half-way leaves it
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER,
                                L"Software\\Quorvane\\Orvandel\\Groups.saving\\0", 0, nullptr, 0,
                                KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Groups.saving",
                                0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD one = 1;
    ::RegSetValueExW(key, L"Complete", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4);
    ::RegCloseKey(key);
  }

  Import(backup);

  EXPECT_FALSE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups.saving"));
  settings::TEstablishCfgCtrl restored(&win::OpenUserRegistry);
  restored.LoadAll();
  EXPECT_EQ(restored.PosSnapInfo.SnapGridW, 17);
  EXPECT_EQ(TreeText(restored.GroupCtrl().Root()), savedTree);
  EXPECT_NE(savedTree.find("A#"), std::string::npos) << savedTree;
  // The registry holds the backup's tree exactly: a new backup is the same file.
  const std::wstring again = TempFile(L"OrvanData261216150001.REG");
  ASSERT_EQ(WriteSettingsBackup(again), cfgpages::BackupWrite::Saved);
  EXPECT_EQ(FileBytes(again), written);
  ::DeleteFileW(backup.c_str());
  ::DeleteFileW(again.c_str());
}

TEST_F(BackupTest, NoSettingsAndAnUnwritableFileAreReported) {
  EXPECT_EQ(WriteSettingsBackup(TempFile(L"OrvanData000000000000.REG")),
            cfgpages::BackupWrite::NoSettings);
  EXPECT_FALSE(Exists(TempFile(L"OrvanData000000000000.REG")));

  settings::TEstablishCfgCtrl establish(&win::OpenUserRegistry);
  establish.LoadAll();
  ASSERT_FALSE(establish.SaveAll().failed);
  EXPECT_EQ(WriteSettingsBackup(L"C:\\no such folder\\OrvanData000000000000.REG"),
            cfgpages::BackupWrite::Failed);
  // A folder in the file's place: nothing can be written there.
  std::wstring blocked = TempFile(L"OrvanData000000000001.REG");
  ASSERT_TRUE(::CreateDirectoryW(blocked.c_str(), nullptr));
  EXPECT_EQ(WriteSettingsBackup(blocked), cfgpages::BackupWrite::Failed);
  ::RemoveDirectoryW(blocked.c_str());
}

}  // namespace
}  // namespace orv::configurator
