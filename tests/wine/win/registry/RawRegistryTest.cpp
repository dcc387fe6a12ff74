// What the store leaves in the real registry, read back with the registry functions
// themselves rather than through the store's own interface.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/SoundEvents.h"
#include "core/store/WindowRecord.h"
#include "tests/native/store/TestRegistry.h"
#include "win/base/Cp932.h"
#include "win/base/Handles.h"
#include "win/registry/UserRegistry.h"

namespace orv::store::test {
namespace {

using win::UniqueHKey;

// A value's registry type and its bytes exactly as the registry returns them, with no conversion.
struct RawValue {
  DWORD type = 0;
  std::vector<BYTE> data;
};

// Reads a value under HKEY_CURRENT_USER in two calls: the first passes no buffer and only fetches
// the type and the byte size, and the second fills a buffer of that size. Returns false if the key
// or the value is missing.
bool QueryRaw(const wchar_t* path, const wchar_t* name, RawValue& value) {
  UniqueHKey key;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, key.put()) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  if (::RegQueryValueExW(key.get(), name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
    return false;
  // The size is in bytes and covers whatever was stored, so a REG_SZ written with its zero keeps
  // it here.
  value.data.resize(size);
  return ::RegQueryValueExW(key.get(), name, nullptr, &value.type, value.data.data(), &size) ==
         ERROR_SUCCESS;
}

class RawRegistry : public ::testing::Test {
 protected:
  // Each test starts from a reset test registry, so values written by an earlier test cannot
  // satisfy a later one.
  void SetUp() override { ResetTestRegistry(); }
};

TEST_F(RawRegistry, SavedValuesHaveTheirTypesAndExactSizes) {
  settings::TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
  ASSERT_TRUE(ctrl.LoadAll().Ok());
  // The narrow name is CP932 text with half-width kana; the Name check below compares against its
  // wide conversion.
  auto* group = ctrl.GroupCtrl().Root().AddGroup("新しいｸﾞﾙｰﾌﾟ", settings::kFollowExit);
  auto* entry = group->AddEntry("メモ帳", "Notepad");
  entry->SetRect(1, 2, 3, 4, settings::kRectBottomBase);
  entry->SetEntryParts(0x0F);
  entry->SetRefAction(1);
  entry->SetOptions(0x08);
  ASSERT_TRUE(ctrl.SaveAll().Ok());

  // The group added first is stored under key 0, and its first entry as value Entry0.
  const wchar_t* groupKey = L"Software\\Quorvane\\Orvandel\\Groups\\0";
  RawValue record;
  ASSERT_TRUE(QueryRaw(groupKey, L"Entry0", record));
  EXPECT_EQ(record.type, static_cast<DWORD>(REG_BINARY));
  ASSERT_EQ(record.data.size(), kWindowRecordSize);
  EXPECT_EQ(std::string(record.data.begin(), record.data.end()), EncodeWindowRecord(*entry));
  // Bytes 280, 281 and 282 of the record hold the parts, the reference action and the options set
  // above: 0x0F, 1 and 0x08.
  EXPECT_EQ(record.data[280], 0x0F);
  EXPECT_EQ(record.data[281], 1);
  EXPECT_EQ(record.data[282], 0x08);

  RawValue name;
  ASSERT_TRUE(QueryRaw(groupKey, L"Name", name));
  EXPECT_EQ(name.type, static_cast<DWORD>(REG_SZ));
  std::wstring wide = win::WideFromCp932("新しいｸﾞﾙｰﾌﾟ");
  // A REG_SZ of n wide characters stored with its zero takes (n + 1) * 2 bytes.
  ASSERT_EQ(name.data.size(), (wide.size() + 1) * sizeof(wchar_t));  // with its terminating zero
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(name.data.data()), wide.size()), wide);

  RawValue actions, grid, version;
  ASSERT_TRUE(QueryRaw(groupKey, L"Actions", actions));
  EXPECT_EQ(actions.type, static_cast<DWORD>(REG_BINARY));
  // Actions holds the group's flags as a single byte.
  EXPECT_EQ(actions.data, std::vector<BYTE>{settings::kFollowExit});
  const wchar_t* settingsKey = L"Software\\Quorvane\\Orvandel\\Settings";
  ASSERT_TRUE(QueryRaw(settingsKey, L"SnapGridW", grid));
  EXPECT_EQ(grid.type, static_cast<DWORD>(REG_DWORD));
  // REG_DWORD is little-endian, so a width of 5 is stored as the bytes 5, 0, 0, 0. It is never set
  // in this test.
  EXPECT_EQ(grid.data, (std::vector<BYTE>{5, 0, 0, 0}));
  ASSERT_TRUE(QueryRaw(settingsKey, L"Version", version));
  // Reading the data as a C string relies on the stored terminating zero.
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(version.data.data())), L"3.12");
}

TEST_F(RawRegistry, SubKeysEnumerateInTextOrder) {
  const wchar_t* base = L"Software\\Quorvane\\Order";
  // The names are created out of order, and "10" sorting before "2" shows that subkeys are
  // compared as text, not as numbers.
  for (const wchar_t* name : {L"2", L"10", L"0", L"b", L"A"}) {
    UniqueHKey key;
    std::wstring path = std::wstring(base) + L"\\" + name;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, key.put(), nullptr),
              ERROR_SUCCESS);
  }
  EXPECT_EQ(SubKeys("\\Software\\Quorvane\\Order"),
            (std::vector<std::string>{"0", "10", "2", "A", "b"}));
}

TEST_F(RawRegistry, StringsWrittenByOthersReadAsTheirText) {
  UniqueHKey key;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0,
                              nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
            ERROR_SUCCESS);
  // Without a terminating zero, and as REG_EXPAND_SZ: both are the font's name as they stand.
  const wchar_t text[] = {L'A', L'r', L'i', L'a', L'l'};
  // sizeof text is 10 bytes: five characters and no zero.
  ASSERT_EQ(::RegSetValueExW(key.get(), L"PosViewFontName", 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(text), sizeof text),
            ERROR_SUCCESS);
  // Here sizeof includes the terminating zero.
  const wchar_t expand[] = L"%WINDIR%";
  ASSERT_EQ(::RegSetValueExW(key.get(), L"Version", 0, REG_EXPAND_SZ,
                             reinterpret_cast<const BYTE*>(expand), sizeof expand),
            ERROR_SUCCESS);
  settings::TEstablishCtrl ctrl(&win::OpenUserRegistry);
  EXPECT_TRUE(ctrl.LoadAll().Ok());
  // The name is read as exactly five characters, without reading past the stored data.
  EXPECT_EQ(ctrl.DesignInfo.Font.Name, "Arial");
  // REG_EXPAND_SZ is read as it stands, so %WINDIR% is not expanded.
  EXPECT_EQ(ctrl.Version, "%WINDIR%");
}

TEST_F(RawRegistry, SoundLabelsAreTheKeysDefaultValues) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"AppEvents\\Schemes\\Apps\\Orvan");
  settings::TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
  ASSERT_TRUE(ctrl.RegisterSoundEvents().Ok());
  RawValue label, app;
  // An empty value name reads the label key's default value.
  ASSERT_TRUE(QueryRaw(L"AppEvents\\EventLabels\\MoveResizeStill", L"", label));
  EXPECT_EQ(label.type, static_cast<DWORD>(REG_SZ));
  std::wstring wide = win::WideFromCp932("移動・ﾘｻｲｽﾞ中");
  ASSERT_EQ(label.data.size(), (wide.size() + 1) * sizeof(wchar_t));
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(label.data.data()), wide.size()), wide);
  // A null name reads the default value too.
  ASSERT_TRUE(QueryRaw(L"AppEvents\\Schemes\\Apps\\Orvan", nullptr, app));
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(app.data.data())),
            win::WideFromCp932("ｵﾙﾊﾞﾝﾃﾞﾙ"));
  ASSERT_TRUE(ctrl.DeleteSoundEvents().Ok());
  // Deleting the sound events removes the label key as well.
  EXPECT_FALSE(QueryRaw(L"AppEvents\\EventLabels\\MoveResizeStill", L"", label));
}

// A volatile application key cannot hold the (lasting) event keys: the registry itself
// refuses to create them. Registration lists each and still writes everything else.
TEST_F(RawRegistry, EventKeysTheRegistryRefusesAreListedAndTheRestIsRegistered) {
  const wchar_t* app = L"AppEvents\\Schemes\\Apps\\Orvan";
  ::RegDeleteTreeW(HKEY_CURRENT_USER, app);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"AppEvents\\EventLabels\\AllPosSnap");
  {
    UniqueHKey key;
    // The key is closed when this block ends; registration must open it again for itself.
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, app, 0, nullptr, REG_OPTION_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
              ERROR_SUCCESS);
  }
  settings::TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
  StoreResult result = ctrl.RegisterSoundEvents();
  // There is one problem per sound event, in the order of kSoundEvents, and each one names that
  // event's key under the application key.
  ASSERT_EQ(result.problems.size(), kSoundEvents.size());
  for (size_t i = 0; i < kSoundEvents.size(); ++i) {
    EXPECT_EQ(result.problems[i].kind, ProblemKind::kKeyNotCreated);
    EXPECT_EQ(result.problems[i].keyPath, std::string(kSoundAppKey) + "\\" + kSoundEvents[i].name);
  }
  RawValue label, name;
  // The label keys lie outside the volatile key, so they are still written.
  EXPECT_TRUE(QueryRaw(L"AppEvents\\EventLabels\\AllPosSnap", L"", label));
  EXPECT_TRUE(QueryRaw(app, L"", name));
  ::RegDeleteTreeW(HKEY_CURRENT_USER, app);
  ctrl.DeleteSoundEvents();
}

}  // namespace
}  // namespace orv::store::test
