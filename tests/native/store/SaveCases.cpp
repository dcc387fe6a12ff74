// Saving (the configurator's): the stored layout, the written values, and what a
// save that fails part-way leaves behind. Shared by the native and the Wine programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/StorePaths.h"
#include "core/store/WindowRecord.h"
#include "tests/native/store/FailingRegistry.h"
#include "tests/native/store/TestRegistry.h"

namespace orv::store::test {
namespace {

using TEstablishCtrl = settings::TEstablishCfgCtrl;
using settings::TEstablishGroupInfo;

// The key paths held as std::string, so sub-key paths can be built with +.
const std::string kSettings = kSettingsKey;
const std::string kGroups = kGroupsKey;

// Every test starts from an empty registry.
class StoreSave : public ::testing::Test {
 protected:
  void SetUp() override { ResetTestRegistry(); }

  // Builds a configurator model on the given opener and loads it. A load with problems is recorded
  // as a test failure. The default opener is the plain test registry; a FailingOpener can be
  // passed instead to count changes or inject faults.
  static std::unique_ptr<TEstablishCtrl> Loaded(RegistryOpener opener = TestRegistryOpener()) {
    auto ctrl = std::make_unique<TEstablishCtrl>(std::move(opener));
    EXPECT_TRUE(ctrl->LoadAll().Ok());
    return ctrl;
  }
  // Reloads into a new model, so the text shows what the registry holds rather than what any
  // existing model has in memory.
  static std::string StoredTree() { return TreeText(Loaded()->GroupCtrl().Root()); }
  static std::string NameOf(const std::string& path) {
    RegValue v;
    return GetValue(path, "Name", v) ? v.data : "<none>";
  }
};

// Numbers are handed out across the whole tree in the order groups are added: A gets 0, its child
// B gets 1, C gets 2. Each group key is named after its number and nested under its parent's key.
// B's flag is stored as a one-byte binary Actions value of 1.
TEST_F(StoreSave, GroupKeysAreNamedAfterNumbersAndNested) {
  auto ctrl = Loaded();
  TEstablishGroupInfo& root = ctrl->GroupCtrl().Root();
  root.AddGroup("A", 0)->AddGroup("B", settings::kFollowMove);
  root.AddGroup("C", 0);
  ASSERT_TRUE(ctrl->SaveAll().Ok());

  EXPECT_EQ(SubKeys(kGroups), (std::vector<std::string>{"0", "2"}));
  EXPECT_EQ(SubKeys(kGroups + "\\0"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(NameOf(kGroups + "\\0"), "A");
  EXPECT_EQ(NameOf(kGroups + "\\0\\1"), "B");
  EXPECT_EQ(NameOf(kGroups + "\\2"), "C");
  RegValue actions;
  ASSERT_TRUE(GetValue(kGroups + "\\0\\1", "Actions", actions));
  EXPECT_EQ(actions.type, kRegBinary);
  EXPECT_EQ(actions.data, std::string(1, '\1'));
  EXPECT_EQ(StoredTree(), "A#0{B#1} C#2");
  // Nothing of the save's own bookkeeping is left beside the specified keys.
  EXPECT_EQ(SubKeys(kProductKey), (std::vector<std::string>{"Groups", "Settings"}));
}

// A freed number is reused. After A (0) is removed, D takes 0 while staying last in the list. A
// reload orders groups by their key names, so D comes back first.
TEST_F(StoreSave, ReloadTakesTheOrderOfTheKeyNames) {
  auto ctrl = Loaded();
  TEstablishGroupInfo& root = ctrl->GroupCtrl().Root();
  TEstablishGroupInfo* a = root.AddGroup("A", 0);
  root.AddGroup("B", 0);
  root.AddGroup("C", 0);
  a->MoveTo(nullptr);
  EXPECT_EQ(root.AddGroup("D", 0)->GroupNo(), 0);  // appended last, stored as "0"
  ASSERT_TRUE(ctrl->SaveAll().Ok());
  EXPECT_EQ(StoredTree(), "D#0 B#1 C#2");
}

// Non-ASCII text in a group name, an entry caption and a font name survives a save and a load.
TEST_F(StoreSave, JapaneseNamesSurvive) {
  auto ctrl = Loaded();
  ctrl->GroupCtrl().Root().AddGroup("新しいｸﾞﾙｰﾌﾟ", 0)->AddEntry("メモ帳 - 無題", "Notepad");
  ctrl->DesignInfo.Font.Name = "ＭＳ ゴシック";
  ASSERT_TRUE(ctrl->SaveAll().Ok());
  auto again = Loaded();
  EXPECT_EQ(TreeText(again->GroupCtrl().Root()), "新しいｸﾞﾙｰﾌﾟ#0[メモ帳 - 無題]");
  EXPECT_EQ(again->DesignInfo.Font.Name, "ＭＳ ゴシック");
}

// Entries are stored as fixed-size binary records named Entry0, Entry1, … in list order, with no
// gap. Three entries give Entry0 to Entry2 and no Entry3. The 130-character caption comes back as
// 128 characters. Reserved sits at bytes 277 to 279, and EntryParts, RefAction and Options at 280
// to 282.
TEST_F(StoreSave, EntriesAreStoredAsRecordsInListOrder) {
  auto ctrl = Loaded();
  TEstablishGroupInfo* g = ctrl->GroupCtrl().Root().AddGroup("A", 0);
  auto* first = g->AddEntry(std::string(130, 'c'), "Cls");
  first->SetRect(-1, 2, 300, 400, settings::kRectRightBase);
  first->Rect.Reserved = {7, 8, 9};
  first->SetEntryParts(0x0B);
  first->SetRefAction(3);
  first->SetOptions(0x04);
  first->SetMemo("memo");
  g->AddEntry("second", "");
  g->AddEntry("third", "");
  // The setters mark the entry modified, and a successful save clears the mark.
  ASSERT_TRUE(first->Modified);
  ASSERT_TRUE(ctrl->SaveAll().Ok());
  EXPECT_FALSE(first->Modified);

  const std::string key = kGroups + "\\0";
  RegValue record;
  ASSERT_TRUE(GetValue(key, "Entry0", record));
  EXPECT_EQ(record.type, kRegBinary);
  ASSERT_EQ(record.data.size(), kWindowRecordSize);
  // Byte 0 holds 128, the same number of characters that come back from the 130 stored.
  EXPECT_EQ(static_cast<uint8_t>(record.data[0]), 128);
  EXPECT_EQ(record.data[280], 0x0B);  // EntryParts
  EXPECT_EQ(record.data[281], 3);     // RefAction
  EXPECT_EQ(record.data[282], 0x04);  // Options
  EXPECT_EQ(record.data.substr(277, 3), "\7\x08\x09");
  EXPECT_TRUE(GetValue(key, "Entry2", record));
  EXPECT_FALSE(GetValue(key, "Entry3", record));

  auto again = Loaded();
  const auto* e = again->GroupCtrl().Root().Groups(0)->Entries(0);
  EXPECT_EQ(e->Caption, std::string(128, 'c'));
  EXPECT_EQ(e->Rect.X, -1);
  EXPECT_EQ(e->Rect.RectFlags, settings::kRectRightBase);
  EXPECT_EQ(e->Rect.Reserved, (std::array<uint8_t, 3>{7, 8, 9}));
  EXPECT_EQ(e->Memo, "memo");
  EXPECT_EQ(TreeText(again->GroupCtrl().Root()),
            "A#0[" + std::string(128, 'c') + "][second][third]");
}

// Removing the only group and saving the groups deletes the Groups key itself, old nested sub-key
// included. Only Settings, which loading created, is left under the product key.
TEST_F(StoreSave, TreeWithoutGroupsLeavesNoGroupsKey) {
  PutGroup(kGroups + "\\0", "old");
  PutGroup(kGroups + "\\0\\4", "old sub");
  auto ctrl = Loaded();
  ctrl->GroupCtrl().Root().Groups(0)->MoveTo(nullptr);
  ASSERT_TRUE(ctrl->SaveGroups().Ok());
  EXPECT_FALSE(KeyExists(kGroups));
  EXPECT_EQ(SubKeys(kProductKey), (std::vector<std::string>{"Settings"}));
}

// SaveGroups writes no setting, so the Settings key stays without values.
TEST_F(StoreSave, SaveGroupsLeavesTheSettingsAlone) {
  auto ctrl = Loaded();
  ctrl->GroupCtrl().Root().AddGroup("A", 0);
  ASSERT_TRUE(ctrl->SaveGroups().Ok());
  EXPECT_TRUE(ValueNames(kSettings).empty());
  EXPECT_EQ(StoredTree(), "A#0");
}

// Every written setting must load back as set. FollowConfiguration, set true, loads back false
// because it is never written. ShowMenuIcon and PageIconBkGndStartColor, put there by hand, are
// kept. Version loads as "3.12" without being set. The set of stored value names must match
// exactly, so writing a new value means listing it here.
TEST_F(StoreSave, SettingsRoundTripAndOnlyTheWrittenValuesAreWritten) {
  PutValue(kSettings, "ShowMenuIcon", RegValue::Dword(0));
  PutValue(kSettings, "PageIconBkGndStartColor", RegValue::Dword(123));
  auto ctrl = Loaded();
  auto& p = ctrl->PosSnapInfo;
  p.ViewPos = false; p.ViewCenter = true; p.ControlKeyViewPos = true; p.MovePosSnap = false;
  p.MoveSizeSnap = true; p.ResizePosSnap = false; p.ResizeSizeSnap = false; p.ShiftKeySnap = true;
  p.VisibleFrame = false;
  p.SnapGridW = 12; p.SnapGridH = 3; p.SnapAction = 2;
  auto& d = ctrl->DesignInfo;
  d.PosViewStyle = 3; d.Font = {"Tahoma", 12, 0x123456, settings::kFontBold | settings::kFontStrikeOut};
  d.GradationStartColor = 0x80000005; d.GradationEndColor = 0x010203; d.GradationMode = 1;
  d.GradationSmooth = 255;
  auto& e = ctrl->EtcInfo;
  e.DefaultMenu = 7; e.SaveAndRef = true; e.QuickSave = true; e.GroupDblClickAction = 1;
  e.AgreementSelect = true; e.ShowTrayIcon = false; e.AltKeyFollow = true;
  e.FollowConfiguration = true;  // never written
  auto& f = ctrl->FormInfo;
  f.WndState = 2; f.Bounds = {10, 20, 640, 480}; f.GroupTreeWidth = 150;
  f.EntryListWidth = {1, 2, 3, 4, 5}; f.ActivePage = 3; f.FinderToolVisible = false;
  f.HideThisWnd = true; f.FindHideWnd = true; f.SortColumn = 4; f.SortMode = true;
  ASSERT_TRUE(ctrl->SaveAll().Ok());

  auto n = Loaded();
  EXPECT_EQ(n->Version, "3.12");
  const auto& np = n->PosSnapInfo;
  EXPECT_EQ(std::make_tuple(np.ViewPos, np.ViewCenter, np.ControlKeyViewPos, np.MovePosSnap,
                            np.MoveSizeSnap, np.ResizePosSnap, np.ResizeSizeSnap, np.ShiftKeySnap),
            std::make_tuple(false, true, true, false, true, false, false, true));
  EXPECT_EQ(std::make_tuple(np.SnapGridW, np.SnapGridH, np.SnapAction), std::make_tuple(12, 3, uint8_t{2}));
  EXPECT_FALSE(np.VisibleFrame);
  const auto& nd = n->DesignInfo;
  EXPECT_EQ(nd.PosViewStyle, 3);
  EXPECT_EQ(std::make_tuple(nd.Font.Name, nd.Font.Size, nd.Font.Color, nd.Font.Style),
            std::make_tuple(std::string("Tahoma"), 12, 0x123456u, uint8_t{9}));
  EXPECT_EQ(std::make_tuple(nd.GradationStartColor, nd.GradationEndColor, nd.GradationMode, nd.GradationSmooth),
            std::make_tuple(0x80000005u, 0x010203u, uint8_t{1}, 255));
  const auto& ne = n->EtcInfo;
  EXPECT_EQ(std::make_tuple(ne.DefaultMenu, ne.SaveAndRef, ne.QuickSave, ne.GroupDblClickAction,
                            ne.AgreementSelect, ne.ShowTrayIcon, ne.AltKeyFollow, ne.FollowConfiguration),
            std::make_tuple(7, true, true, uint8_t{1}, true, false, true, false));
  const auto& nf = n->FormInfo;
  EXPECT_EQ(nf.WndState, 2);
  EXPECT_EQ(nf.Bounds, (std::array<int32_t, 4>{10, 20, 640, 480}));
  EXPECT_EQ(nf.EntryListWidth, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(std::make_tuple(nf.GroupTreeWidth, nf.ActivePage, nf.FinderToolVisible, nf.HideThisWnd,
                            nf.FindHideWnd, nf.SortColumn, nf.SortMode),
            std::make_tuple(150, 3, false, true, true, 4, true));
  // Values that are never written keep what the user put there.
  EXPECT_FALSE(n->ShowMenuIcon);
  EXPECT_EQ(nf.PageIconBkGndStartColor, 123u);

  std::vector<std::string> names = ValueNames(kSettings);
  std::set<std::string> stored(names.begin(), names.end());
  const std::set<std::string> expected = {
      "ViewPos", "ViewCenter", "ControlKeyViewPos", "MovePosSnap", "MoveSizeSnap",
      "ResizePosSnap", "ResizeSizeSnap", "ShiftKeySnap", "VisibleFrame", "SnapGridW", "SnapGridH",
      "SnapAction", "PosViewStyle", "PosViewFontName", "PosViewFontSize", "PosViewFontColor",
      "PosViewFontStyle", "GradationStartColor", "GradationEndColor", "GradationMode",
      "GradationSmooth", "DefaultMenu", "SaveAndRef", "QuickSave", "AgreementSelect",
      "ShowTrayIcon", "AltKeyFollow", "GroupDblClickAction", "WndState", "Bounds",
      "GroupTreeWidth", "EntryListWidth", "ActivePage", "FinderToolVisible", "HideThisWnd",
      "FindHideWnd", "SortColumn", "SortMode", "Version",
      // put there by hand above
      "ShowMenuIcon", "PageIconBkGndStartColor"};
  // The comparison is of sets, so a value written twice or written in another order still passes.
  // Only an extra or a missing name fails.
  EXPECT_EQ(stored, expected);
  RegValue bounds;
  ASSERT_TRUE(GetValue(kSettings, "Bounds", bounds));
  EXPECT_EQ(bounds.type, kRegBinary);
  // Bounds holds four 32-bit numbers as one 16-byte binary value.
  EXPECT_EQ(bounds.data.size(), 16u);
}

// Of 33 top-level groups, the 33rd gets no number (GroupNo -1). The save does not fail, but it
// lists one kGroupNotStored problem, with the Groups key as keyPath and the group's name as
// valueName. Only 32 group keys are written.
TEST_F(StoreSave, GroupsWithoutANumberAreLeftOutAndListed) {
  auto ctrl = Loaded();
  TEstablishGroupInfo& root = ctrl->GroupCtrl().Root();
  for (int i = 0; i < 33; ++i) root.AddGroup("g" + std::to_string(i), 0);
  ASSERT_EQ(root.Groups(32)->GroupNo(), -1);
  StoreResult result = ctrl->SaveAll();
  EXPECT_FALSE(result.failed);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].kind, ProblemKind::kGroupNotStored);
  EXPECT_EQ(result.problems[0].valueName, "g32");
  EXPECT_EQ(result.problems[0].keyPath, kGroups);
  EXPECT_EQ(SubKeys(kGroups).size(), 32u);
}

// The tree as stored before the save that fails, and the one the save means to store.
void BuildOldTree(TEstablishCtrl& ctrl) {
  // Old tree: A with entries a0 and a1 and a sub-group B holding b0, then C holding c0.
  TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
  TEstablishGroupInfo* a = root.AddGroup("A", 0);
  a->AddEntry("a0", "");
  a->AddEntry("a1", "");
  a->AddGroup("B", 0)->AddEntry("b0", "");
  root.AddGroup("C", 0)->AddEntry("c0", "");
}
// Renames A, changes a1's caption (which marks it modified), removes C (Groups(1), since B sits
// under A) and adds D with d0. A save must therefore write a rename, an edit, a removal and an
// addition.
void ChangeToNewTree(TEstablishCtrl& ctrl) {
  TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
  root.Groups(0)->Name = "A2";
  root.Groups(0)->Entries(1)->SetCaption("a1 changed");
  root.Groups(1)->MoveTo(nullptr);
  root.AddGroup("D", 0)->AddEntry("d0", "");
}

// A first run counts the registry changes of one groups save through a fault-free FailingOpener.
// Then, for each change number and each of two failure modes, the save is repeated from the old
// tree with a fault at that change. The stored tree must always be the whole old tree or the whole
// new one, never a mix.
TEST_F(StoreSave, FailedSaveKeepsOneWholeTree) {
  std::string oldTree, newTree;
  int changesOfASave = 0;
  {
    auto ctrl = Loaded();
    BuildOldTree(*ctrl);
    ASSERT_TRUE(ctrl->SaveAll().Ok());
    oldTree = StoredTree();
    FaultPlan counting;
    auto counted = Loaded(FailingOpener(TestRegistryOpener(), counting));
    ChangeToNewTree(*counted);
    // Reset after loading and editing, so the count covers the save's own changes only.
    counting.changes = 0;
    ASSERT_TRUE(counted->SaveGroups().Ok());
    newTree = StoredTree();
    changesOfASave = counting.changes;
  }
  ASSERT_NE(oldTree, newTree);
  // More than ten fault points, so the loop exercises a save interrupted at many stages.
  ASSERT_GT(changesOfASave, 10);

  // The two modes are labelled in the trace as stopping at the change and as the change itself
  // failing.
  for (bool failLater : {true, false}) {
    for (int failAt = 1; failAt <= changesOfASave; ++failAt) {
      SCOPED_TRACE((failLater ? "stopped at change " : "change failed: ") + std::to_string(failAt));
      // Each round starts from an empty registry holding the old tree only.
      ResetTestRegistry();
      {
        auto ctrl = Loaded();
        BuildOldTree(*ctrl);
        ASSERT_TRUE(ctrl->SaveGroups().Ok());
      }
      FaultPlan plan;
      auto ctrl = Loaded(FailingOpener(TestRegistryOpener(), plan));
      ChangeToNewTree(*ctrl);
      // Assigned only after loading and editing, so the fault point counts changes from the save
      // alone, as the counting run did.
      plan = FaultPlan{failAt, failLater};
      StoreResult result = ctrl->SaveGroups();
      EXPECT_TRUE(result.failed);
      EXPECT_FALSE(result.problems.empty());

      std::string stored = StoredTree();
      EXPECT_TRUE(stored == oldTree || stored == newTree) << stored;
      // Entries keep their mark until the new tree is stored.
      bool marked = ctrl->GroupCtrl().Root().Groups(0)->Entries(1)->Modified;
      // The edited entry stays marked if the old tree remains, and its mark is cleared if the new
      // tree was stored.
      EXPECT_EQ(marked, stored == oldTree);

      // The next save that works leaves exactly the usual layout.
      plan = FaultPlan{};
      // Clearing the plan lets the same model save again. That save must succeed, store the new
      // tree and leave no key beside Groups and Settings. If it fails, the message shows the trace
      // of the first problem from the failed save.
      ASSERT_TRUE(ctrl->SaveGroups().Ok()) << ProblemTraceText(result.problems[0]);
      EXPECT_EQ(StoredTree(), newTree);
      EXPECT_EQ(SubKeys(kProductKey), (std::vector<std::string>{"Groups", "Settings"}));
    }
  }
}

// With the first change failing, LoadAll cannot create the Settings key. SaveAll must then report
// the failure and not count as Ok.
TEST_F(StoreSave, FailedSettingsWriteIsReported) {
  FaultPlan plan{1, true};
  auto ctrl = std::make_unique<TEstablishCtrl>(FailingOpener(TestRegistryOpener(), plan));
  ctrl->LoadAll();  // cannot even create the Settings key: all defaults, nothing to list
  StoreResult result = ctrl->SaveAll();
  EXPECT_TRUE(result.failed);
  EXPECT_FALSE(result.Ok());
}

}  // namespace
}  // namespace orv::store::test
