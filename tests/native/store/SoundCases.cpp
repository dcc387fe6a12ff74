// The sound events in the user's sound settings, and the removal of everything stored.
// Shared by the native program (in-memory registry) and the Wine program (real registry).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/SoundEvents.h"
#include "core/store/StorePaths.h"
#include "tests/native/store/TestRegistry.h"

namespace orv::store::test {
namespace {

using settings::TEstablishCfgCtrl;

// The key that holds the event labels, and this application's key of sound events.
const std::string kLabels = kEventLabelsKey;
const std::string kApp = kSoundAppKey;
// A sibling application's event key, used to show that deleting takes only this application's
// events.
const std::string kOtherApp = "\\AppEvents\\Schemes\\Apps\\OtherApp";
// The value where a user's chosen sound for MoveResizeEnd is kept; registering must leave it
// alone.
const std::string kAssigned = kApp + "\\MoveResizeEnd\\.Current";

// A registry that cannot create the keys given (as under a policy that locks them); every
// other operation goes through.
class RefusingRegistry : public Registry {
 public:
  // Wraps another registry; only OpenKey with creation allowed on a listed path is refused.
  RefusingRegistry(std::unique_ptr<Registry> inner, std::vector<std::string> refused)
      : inner_(std::move(inner)), refused_(std::move(refused)) {}
  std::unique_ptr<RegistryKey> OpenKey(const std::string& path, bool canCreate) override {
    // A refused path still opens if the key already exists, checked by opening it without
    // creating, so only the creation fails.
    for (const auto& r : refused_)
      if (canCreate && path == r && !inner_->OpenKey(path, false)) return nullptr;
    return inner_->OpenKey(path, canCreate);
  }
  bool DeleteKey(const std::string& path) override { return inner_->DeleteKey(path); }

 private:
  std::unique_ptr<Registry> inner_;
  std::vector<std::string> refused_;
};

// Each call of the returned opener wraps a fresh test registry with its own copy of the refused
// list, so every registry object the control opens refuses alike.
RegistryOpener Refusing(std::vector<std::string> refused) {
  return [refused] {
    return std::make_unique<RefusingRegistry>(TestRegistryOpener()(), refused);
  };
}

std::string DefaultText(const std::string& path) {
  RegValue v;
  return GetValue(path, "", v) ? v.data : "<none>";
}

class SoundEvents : public ::testing::Test {
 protected:
  // Besides the product's keys, the sound trees are removed by name: this application's events,
  // the other application's key and one label key per event.
  void SetUp() override {
    ResetTestRegistry();
    RemoveTree(kApp);
    RemoveTree(kOtherApp);
    for (const SoundEvent& e : kSoundEvents) RemoveTree(kLabels + "\\" + e.name);
  }
  // Repeating the clean-up after the case leaves no sound keys behind on the real registry in the
  // Wine program.
  void TearDown() override { SetUp(); }
};

TEST_F(SoundEvents, RegisteringOnAnEmptyRegistryMakesLabelsAndEmptyEventKeys) {
  TEstablishCfgCtrl ctrl(TestRegistryOpener());
  ASSERT_TRUE(ctrl.RegisterSoundEvents().Ok());
  for (const SoundEvent& e : kSoundEvents) {
    SCOPED_TRACE(e.name);
    RegValue label;
    ASSERT_TRUE(GetValue(kLabels + "\\" + e.name, "", label));
    EXPECT_EQ(label.type, kRegSz);
    EXPECT_EQ(label.data, e.label);
    EXPECT_TRUE(KeyExists(kApp + "\\" + e.name));
    EXPECT_TRUE(SubKeys(kApp + "\\" + e.name).empty());
    EXPECT_TRUE(ValueNames(kApp + "\\" + e.name).empty());
  }
  // Exactly one subkey per event, so registering adds no other keys under the application.
  EXPECT_EQ(SubKeys(kApp).size(), kSoundEvents.size());
  EXPECT_EQ(DefaultText(kApp), "ｵﾙﾊﾞﾝﾃﾞﾙ");
  EXPECT_EQ(DefaultText(kLabels + "\\MoveResizeEnd"), "移動・ﾘｻｲｽﾞの終了");
}

TEST_F(SoundEvents, ReRegisteringKeepsTheUsersSoundAndRestoresLabels) {
  TEstablishCfgCtrl ctrl(TestRegistryOpener());
  ASSERT_TRUE(ctrl.RegisterSoundEvents().Ok());
  // Sets the user's sound and damages a label, then registers again: the sound must survive and
  // the label must come back.
  PutValue(kAssigned, "", RegValue::Sz("C:\\Sounds\\drop.wav"));
  PutValue(kLabels + "\\MoveResizeEnd", "", RegValue::Sz("changed"));
  ASSERT_TRUE(ctrl.RegisterSoundEvents().Ok());
  EXPECT_EQ(DefaultText(kAssigned), "C:\\Sounds\\drop.wav");
  EXPECT_EQ(DefaultText(kLabels + "\\MoveResizeEnd"), "移動・ﾘｻｲｽﾞの終了");
}

TEST_F(SoundEvents, LoadingRegistersOnlyUntilTheSettingsAreSaved) {
  TEstablishCfgCtrl ctrl(TestRegistryOpener());
  // With settings never saved, loading registers the events.
  ASSERT_TRUE(ctrl.LoadAll().Ok());  // first start: Version "0"
  EXPECT_EQ(SubKeys(kApp).size(), kSoundEvents.size());
  ASSERT_TRUE(ctrl.SaveAll().Ok());
  // Once the settings are saved, the keys are removed to show that a later load does not register
  // again.
  RemoveTree(kApp);
  ASSERT_TRUE(ctrl.LoadAll().Ok());
  EXPECT_FALSE(KeyExists(kApp));

  // The resident's control loads after the settings were deleted and still does not register.
  settings::TEstablishCtrl resident(TestRegistryOpener());
  ASSERT_TRUE(ctrl.DeleteSettings().Ok());
  ASSERT_TRUE(resident.LoadAll().Ok());
  EXPECT_FALSE(KeyExists(kApp));  // the resident never registers
}

TEST_F(SoundEvents, AKeyThatCannotBeCreatedIsSkippedAndListed) {
  const std::string refused = kApp + "\\MoveResizeEnd";
  // Stored settings must still load although two creations are refused.
  PutGroup(std::string(kGroupsKey) + "\\0", "A");
  PutValue(kSettingsKey, "SnapGridW", RegValue::Dword(8));
  // One event key and one label key are refused.
  TEstablishCfgCtrl ctrl(Refusing({refused, kLabels + "\\AllPosSnap"}));
  StoreResult result = ctrl.LoadAll();

  // The start goes on: the settings are loaded and every other event is registered.
  EXPECT_EQ(TreeText(ctrl.GroupCtrl().Root()), "A#0");
  EXPECT_EQ(ctrl.PosSnapInfo.SnapGridW, 8);
  EXPECT_FALSE(result.failed);
  // Two problems, in this order: the label key first, then the event key. Neither refusal makes
  // the result failed.
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_EQ(result.problems[0].kind, ProblemKind::kKeyNotCreated);
  EXPECT_EQ(result.problems[0].keyPath, kLabels + "\\AllPosSnap");
  EXPECT_EQ(result.problems[1].kind, ProblemKind::kKeyNotCreated);
  EXPECT_EQ(result.problems[1].keyPath, refused);
  EXPECT_FALSE(KeyExists(refused));
  // All events but the refused one are registered under the application key.
  EXPECT_EQ(SubKeys(kApp).size(), kSoundEvents.size() - 1);
  EXPECT_TRUE(KeyExists(kApp + "\\MoveResizeStart"));
  EXPECT_EQ(DefaultText(kLabels + "\\AllSizeSnap"), "全ｳｨﾝﾄﾞｳｻｲｽﾞのｽﾅｯﾌﾟ");
  EXPECT_EQ(DefaultText(kApp), "ｵﾙﾊﾞﾝﾃﾞﾙ");
}

TEST_F(SoundEvents, DeletingRemovesOnlyThisApplicationsEvents) {
  TEstablishCfgCtrl ctrl(TestRegistryOpener());
  ASSERT_TRUE(ctrl.RegisterSoundEvents().Ok());
  PutValue(kAssigned, "", RegValue::Sz("C:\\Sounds\\drop.wav"));
  PutValue(kOtherApp + "\\Ding", "", RegValue::Sz("other"));
  // The user's sound under the event and the other application's value are both in place when
  // deleting.
  ASSERT_TRUE(ctrl.DeleteSoundEvents().Ok());
  EXPECT_FALSE(KeyExists(kApp));
  for (const SoundEvent& e : kSoundEvents) EXPECT_FALSE(KeyExists(kLabels + "\\" + e.name));
  EXPECT_EQ(DefaultText(kOtherApp + "\\Ding"), "other");
  // A second delete finds nothing and still succeeds.
  EXPECT_TRUE(ctrl.DeleteSoundEvents().Ok());  // nothing left to delete: no error
}

TEST_F(SoundEvents, DeletingTheSettingsTakesTheVendorKeyOnlyWhenNothingElseIsInIt) {
  const std::string vendor = kVendorKey;
  const std::string otherProduct = vendor + "\\OtherProduct";
  struct Case {
    const char* label;
    bool otherProduct;
    bool vendorKeyLeft;
  };
  // The vendor key goes with the product's settings even when it holds a value of its own, and
  // stays when another product's key is under it.
  for (const Case& c : {Case{"alone, with a value in the vendor key", false, false},
                        Case{"beside another product", true, true}}) {
    SCOPED_TRACE(c.label);
    ResetTestRegistry();
    TEstablishCfgCtrl ctrl(TestRegistryOpener());
    ctrl.GroupCtrl().Root().AddGroup("A", 0)->AddEntry("e", "");
    ASSERT_TRUE(ctrl.SaveAll().Ok());
    PutValue(vendor, "Installed", RegValue::Dword(1));
    if (c.otherProduct) PutValue(otherProduct, "Keep", RegValue::Dword(1));

    ASSERT_TRUE(ctrl.DeleteSettings().Ok());
    EXPECT_FALSE(KeyExists(kProductKey));
    EXPECT_EQ(KeyExists(vendor), c.vendorKeyLeft);
    EXPECT_EQ(KeyExists(otherProduct), c.otherProduct);
  }
  ResetTestRegistry();
  TEstablishCfgCtrl ctrl(TestRegistryOpener());
  // On an empty registry, deleting succeeds without making the vendor key.
  EXPECT_TRUE(ctrl.DeleteSettings().Ok());  // nothing stored: nothing happens
  EXPECT_FALSE(KeyExists(vendor));
}

}  // namespace
}  // namespace orv::store::test
