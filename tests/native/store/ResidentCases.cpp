// What the resident's model does differently: it re-reads the group tree alone and never
// reads the configurator's values.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/EstablishCtrl.h"
#include "core/store/StorePaths.h"
#include "tests/native/store/TestRegistry.h"

namespace orv::store::test {
namespace {

using settings::TEstablishCtrl;

// Every test starts from a fresh registry, so values put by an earlier test cannot leak in.
class ResidentStore : public ::testing::Test {
 protected:
  void SetUp() override { ResetTestRegistry(); }
};

// ReloadGroups re-reads the group tree only. Group 1, added after loading, appears. SnapGridW
// changed on disk to 20 is not read back, so the model keeps the 8 from LoadAll. SnapGridH, set to
// 3 in memory, is not overwritten either.
TEST_F(ResidentStore, ReloadGroupsReplacesTheTreeAndLeavesTheSettings) {
  PutGroup(std::string(kGroupsKey) + "\\0", "A");
  PutValue(kSettingsKey, "SnapGridW", RegValue::Dword(8));
  TEstablishCtrl ctrl(TestRegistryOpener());
  ASSERT_TRUE(ctrl.LoadAll().Ok());
  ASSERT_EQ(TreeText(ctrl.GroupCtrl().Root()), "A#0");

  PutGroup(std::string(kGroupsKey) + "\\1", "B");
  PutValue(kSettingsKey, "SnapGridW", RegValue::Dword(20));
  ctrl.PosSnapInfo.SnapGridH = 3;
  EXPECT_TRUE(ctrl.ReloadGroups().Ok());
  EXPECT_EQ(TreeText(ctrl.GroupCtrl().Root()), "A#0 B#1");
  EXPECT_EQ(ctrl.PosSnapInfo.SnapGridW, 8);
  EXPECT_EQ(ctrl.PosSnapInfo.SnapGridH, 3);
}

// A DWORD where an entry record belongs is listed as one problem naming that value, and group 0 is
// loaded without the entry.
TEST_F(ResidentStore, ReloadGroupsListsMalformedEntries) {
  PutGroup(std::string(kGroupsKey) + "\\0", "A");
  PutValue(std::string(kGroupsKey) + "\\0", "Entry0", RegValue::Dword(1));
  TEstablishCtrl ctrl(TestRegistryOpener());
  StoreResult result = ctrl.ReloadGroups();
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].valueName, "Entry0");
  EXPECT_EQ(ctrl.GroupCtrl().Root().Groups(0)->EntryCount(), 0);
}

// These three values have the wrong type or size: a 17-byte Bounds, a string SortColumn and a
// string Version. LoadAll still reports Ok. Version is still taken as the resident reads it.
TEST_F(ResidentStore, ConfiguratorValuesAreNotRead) {
  // Malformed values the resident has no use for are not its problem.
  PutValue(kSettingsKey, "Bounds", RegValue::Binary(std::string(17, 'x')));
  PutValue(kSettingsKey, "SortColumn", RegValue::Sz("x"));
  PutValue(kSettingsKey, "Version", RegValue::Sz("3.12"));
  TEstablishCtrl ctrl(TestRegistryOpener());
  EXPECT_TRUE(ctrl.LoadAll().Ok());
  EXPECT_EQ(ctrl.Version, "3.12");
}

}  // namespace
}  // namespace orv::store::test
