// Loading the settings: defaults, malformed values, the group tree and its entries, with
// the configurator's model (which reads every value). Shared by the native program
// (in-memory registry) and the Wine program (real registry).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/StorePaths.h"
#include "core/store/WindowRecord.h"
#include "tests/native/store/TestRegistry.h"

namespace orv::store::test {
namespace {

using TEstablishCtrl = settings::TEstablishCfgCtrl;

// The key names are copied into std::string so that subkey paths such as kGroups + "\\0" can be
// built with +.
const std::string kSettings = kSettingsKey;
const std::string kGroups = kGroupsKey;
const std::string kSaving = kGroupsSavingKey;

// Builds binary data byte by byte, each int cut to a char. For example, {7, 0, 0, 0} is a
// little-endian 7, and {0xFB, 0xFF, 0xFF, 0xFF} is -5.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// Makes a value of any type with any data. It covers mismatches the RegValue helpers cannot make,
// such as a dword of two bytes or an expand-string.
RegValue Typed(uint32_t type, std::string data) {
  RegValue v;
  v.type = type;
  v.data = std::move(data);
  return v;
}

// Each test starts from an emptied test registry. Values put there stay until the next reset, so
// every later Loaded call within the same test sees them.
class StoreLoad : public ::testing::Test {
 protected:
  void SetUp() override { ResetTestRegistry(); }

  // Each call builds a new model on the test registry and runs LoadAll once. The result is copied
  // out only when a pointer is passed.
  std::unique_ptr<TEstablishCtrl> Loaded(StoreResult* result = nullptr) {
    auto ctrl = std::make_unique<TEstablishCtrl>(TestRegistryOpener());
    StoreResult r = ctrl->LoadAll();
    if (result) *result = r;
    return ctrl;
  }
};

// An empty registry loads with no problem and every setting at its default. Loading creates the
// settings key but writes no value into it, and it does not create the groups key.
TEST_F(StoreLoad, EmptyRegistryGivesDefaultsAndAnEmptySettingsKey) {
  StoreResult result;
  auto ctrl = Loaded(&result);
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(ctrl->GroupCtrl().Root().GroupCount(), 0);
  EXPECT_EQ(ctrl->Version, "0");

  const auto& p = ctrl->PosSnapInfo;
  EXPECT_TRUE(p.ViewPos && p.MovePosSnap && p.ResizePosSnap && p.ResizeSizeSnap);
  EXPECT_TRUE(p.VisibleFrame);  // settings from before the choice keep nothing else
  EXPECT_FALSE(p.ViewCenter || p.ControlKeyViewPos || p.MoveSizeSnap || p.ShiftKeySnap);
  EXPECT_EQ(p.SnapGridW, 5);
  EXPECT_EQ(p.SnapGridH, 5);
  EXPECT_EQ(p.SnapAction, 0);

  const auto& d = ctrl->DesignInfo;
  EXPECT_EQ(d.Font.Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(d.Font.Size, 10);
  EXPECT_EQ(d.Font.Color, 0xFFFFFFu);
  EXPECT_EQ(d.Font.Style, 0);
  EXPECT_EQ(d.GradationStartColor, 0xFF0000u);
  EXPECT_EQ(d.GradationEndColor, 0u);
  EXPECT_EQ(d.GradationSmooth, 30);  // the store's default, not the constructor's 0

  const auto& e = ctrl->EtcInfo;
  EXPECT_EQ(e.DefaultMenu, 5);
  EXPECT_TRUE(e.ShowTrayIcon);
  EXPECT_FALSE(e.SaveAndRef || e.QuickSave || e.AgreementSelect || e.AltKeyFollow ||
               e.FollowConfiguration);
  EXPECT_TRUE(ctrl->ShowMenuIcon);
  EXPECT_FALSE(ctrl->ShowMenuEmblem);
  const auto& f = ctrl->FormInfo;
  EXPECT_EQ(f.GroupTreeWidth, 100);
  EXPECT_EQ(f.ActivePage, 1);
  EXPECT_TRUE(f.FinderToolVisible);
  EXPECT_EQ(f.PageIconBkGndStartColor, 0xFF0000u);
  EXPECT_EQ(f.Bounds, (std::array<int32_t, 4>{}));

  EXPECT_TRUE(KeyExists(kSettings));
  EXPECT_TRUE(ValueNames(kSettings).empty());
  EXPECT_FALSE(KeyExists(kGroups));
}

// With no stored FollowConfiguration, the value follows FollowDefault, which must be set before
// LoadAll. A stored 0 then wins when the same model is loaded again.
TEST_F(StoreLoad, FollowConfigurationDefaultsToFollowDefault) {
  auto ctrl = std::make_unique<TEstablishCtrl>(TestRegistryOpener());
  ctrl->FollowDefault = true;
  ctrl->LoadAll();
  EXPECT_TRUE(ctrl->EtcInfo.FollowConfiguration);
  PutValue(kSettings, "FollowConfiguration", RegValue::Dword(0));
  ctrl->LoadAll();
  EXPECT_FALSE(ctrl->EtcInfo.FollowConfiguration);
}

// One stored value, what the model holds after loading it, and the problem it is listed
// as (if any). Every malformed value counts as missing and the load goes on.
struct ValueCase {
  const char* label;
  const char* name;
  // The value written under the settings key before loading.
  RegValue stored;
  // A check on the loaded model, usually that the field took the stored value or kept its default.
  std::function<bool(const TEstablishCtrl&)> holds;
  // The kind of the one problem the load must list; empty means the load must report Ok.
  std::optional<ProblemKind> problem;
};

// Each case stores its value alone, plus SnapGridH 9. SnapGridH must still load as 9, so a bad
// value neither stops the load nor spills into other fields. A case with a problem must list
// exactly one, naming the settings key and the value.
TEST_F(StoreLoad, EachValueIsReadOrCountsAsMissing) {
  using C = const TEstablishCtrl&;
  // Some worked cases: a dword of two bytes is kWrongSize and leaves the grid at 5. 0xFFFFFFFD
  // loads as -3. Six bytes of Bounds give 5 and then 0x101 from {1, 1}, with the rest at 0. An
  // empty string or an empty binary keeps the default with no problem listed.
  const ValueCase cases[] = {
      {"int", "SnapGridW", RegValue::Dword(7), [](C c) { return c.PosSnapInfo.SnapGridW == 7; }, {}},
      {"int as string", "SnapGridW", RegValue::Sz("7"),
       [](C c) { return c.PosSnapInfo.SnapGridW == 5; }, ProblemKind::kWrongType},
      {"int as binary", "SnapGridW", RegValue::Binary(Bytes({7, 0, 0, 0})),
       [](C c) { return c.PosSnapInfo.SnapGridW == 5; }, ProblemKind::kWrongType},
      {"short dword", "SnapGridW", Typed(kRegDword, Bytes({7, 0})),
       [](C c) { return c.PosSnapInfo.SnapGridW == 5; }, ProblemKind::kWrongSize},
      {"negative int", "PosViewFontSize", RegValue::Dword(0xFFFFFFFD),
       [](C c) { return c.DesignInfo.Font.Size == -3; }, {}},
      {"bool 0", "ViewPos", RegValue::Dword(0), [](C c) { return !c.PosSnapInfo.ViewPos; }, {}},
      {"bool 2 is true", "ViewCenter", RegValue::Dword(2),
       [](C c) { return c.PosSnapInfo.ViewCenter; }, {}},
      // Settings of older versions have none: on (EmptyRegistryGivesDefaults...).
      {"visible frame off", "VisibleFrame", RegValue::Dword(0),
       [](C c) { return !c.PosSnapInfo.VisibleFrame; }, {}},
      {"bool as binary", "ViewPos", RegValue::Binary(Bytes({0})),
       [](C c) { return c.PosSnapInfo.ViewPos; }, ProblemKind::kWrongType},
      {"string", "PosViewFontName", RegValue::Sz("Arial"),
       [](C c) { return c.DesignInfo.Font.Name == "Arial"; }, {}},
      {"expand string literal", "PosViewFontName", Typed(kRegExpandSz, "%FONT%"),
       [](C c) { return c.DesignInfo.Font.Name == "%FONT%"; }, {}},
      {"empty string", "PosViewFontName", RegValue::Sz(""),
       [](C c) { return c.DesignInfo.Font.Name == "ＭＳ Ｐゴシック"; }, {}},
      {"string as dword", "Version", RegValue::Dword(3),
       [](C c) { return c.Version == "0"; }, ProblemKind::kWrongType},
      {"byte", "SnapAction", RegValue::Binary(Bytes({2})),
       [](C c) { return c.PosSnapInfo.SnapAction == 2; }, {}},
      {"byte too long", "SnapAction", RegValue::Binary(Bytes({2, 0})),
       [](C c) { return c.PosSnapInfo.SnapAction == 0; }, ProblemKind::kTooLong},
      {"byte as dword", "PosViewStyle", RegValue::Dword(2),
       [](C c) { return c.DesignInfo.PosViewStyle == 0; }, ProblemKind::kWrongType},
      {"byte out of range", "PosViewStyle", RegValue::Binary(Bytes({9})),
       [](C c) { return c.DesignInfo.PosViewStyle == 0; }, ProblemKind::kOutOfRange},
      {"empty binary", "GradationMode", RegValue::Binary(""),
       [](C c) { return c.DesignInfo.GradationMode == 0; }, {}},
      {"font style", "PosViewFontStyle", RegValue::Binary(Bytes({0x0F})),
       [](C c) { return c.DesignInfo.Font.Style == 0x0F; }, {}},
      {"system colour", "GradationStartColor", RegValue::Dword(0x80000005),
       [](C c) { return c.DesignInfo.GradationStartColor == 0x80000005u; }, {}},
      {"menu command", "DefaultMenu", RegValue::Dword(0),
       [](C c) { return c.EtcInfo.DefaultMenu == 0; }, {}},
      {"menu command naming no item, kept", "DefaultMenu", RegValue::Dword(8),
       [](C c) { return c.EtcInfo.DefaultMenu == 8; }, {}},
      {"grid below one pixel", "SnapGridW", RegValue::Dword(0),
       [](C c) { return c.PosSnapInfo.SnapGridW == 5; }, ProblemKind::kOutOfRange},
      {"vertical gradient", "GradationMode", RegValue::Binary(Bytes({1})),
       [](C c) { return c.DesignInfo.GradationMode == 1; }, {}},
      {"gradient direction out of range", "GradationMode", RegValue::Binary(Bytes({2})),
       [](C c) { return c.DesignInfo.GradationMode == 0; }, ProblemKind::kOutOfRange},
      {"double-click action out of range", "GroupDblClickAction", RegValue::Binary(Bytes({2})),
       [](C c) { return c.EtcInfo.GroupDblClickAction == 0; }, ProblemKind::kOutOfRange},
      {"negative menu command, kept", "DefaultMenu", RegValue::Dword(0xFFFFFFFF),
       [](C c) { return c.EtcInfo.DefaultMenu == -1; }, {}},
      {"never written, still read", "ShowMenuEmblem", RegValue::Dword(1),
       [](C c) { return c.ShowMenuEmblem; }, {}},
      {"bounds", "Bounds", RegValue::Binary(Bytes({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF})),
       [](C c) { return c.FormInfo.Bounds == std::array<int32_t, 4>{1, 2, 3, -4}; }, {}},
      {"bounds too long", "Bounds", RegValue::Binary(std::string(17, '\1')),
       [](C c) { return c.FormInfo.Bounds == std::array<int32_t, 4>{}; }, ProblemKind::kTooLong},
      {"bounds short: first bytes only", "Bounds", RegValue::Binary(Bytes({5, 0, 0, 0, 1, 1})),
       [](C c) { return c.FormInfo.Bounds == std::array<int32_t, 4>{5, 0x101, 0, 0}; }, {}},
      {"column widths", "EntryListWidth", RegValue::Binary(Bytes({10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0, 50, 0, 0, 0})),
       [](C c) { return c.FormInfo.EntryListWidth == std::array<int32_t, 5>{10, 20, 30, 40, 50}; }, {}},
      {"sort mode", "SortMode", RegValue::Binary(Bytes({1})), [](C c) { return c.FormInfo.SortMode; }, {}},
      {"last page", "ActivePage", RegValue::Dword(4), [](C c) { return c.FormInfo.ActivePage == 4; }, {}},
      {"page out of range", "ActivePage", RegValue::Dword(5),
       [](C c) { return c.FormInfo.ActivePage == 1; }, ProblemKind::kOutOfRange},
      {"negative page", "ActivePage", RegValue::Dword(0xFFFFFFFF),
       [](C c) { return c.FormInfo.ActivePage == 1; }, ProblemKind::kOutOfRange},
      {"sort column out of range", "SortColumn", RegValue::Dword(5),
       [](C c) { return c.FormInfo.SortColumn == 0; }, ProblemKind::kOutOfRange},
  };
  // SCOPED_TRACE adds the case's label to every failure inside this loop iteration.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without the reset, the value from the previous case would still be stored and could mask
    // this one.
    ResetTestRegistry();
    PutValue(kSettings, c.name, c.stored);
    PutValue(kSettings, "SnapGridH", RegValue::Dword(9));  // the load goes on past the case
    StoreResult result;
    auto ctrl = Loaded(&result);
    EXPECT_TRUE(c.holds(*ctrl));
    EXPECT_EQ(ctrl->PosSnapInfo.SnapGridH, 9);
    if (c.problem) {
      // ASSERT rather than EXPECT, so that problems[0] is never read from an empty list.
      ASSERT_EQ(result.problems.size(), 1u);
      EXPECT_EQ(result.problems[0].kind, *c.problem);
      EXPECT_EQ(result.problems[0].keyPath, kSettings);
      EXPECT_EQ(result.problems[0].valueName, c.name);
    } else {
      EXPECT_TRUE(result.Ok());
    }
  }
}

// An out-of-range SortColumn 9 falls back to column 0 and also turns SortMode off, even though 1
// is stored.
TEST_F(StoreLoad, SortColumnOutOfRangeSortsByTheFirstColumnAscending) {
  PutValue(kSettings, "SortColumn", RegValue::Dword(9));
  PutValue(kSettings, "SortMode", RegValue::Binary(Bytes({1})));
  auto ctrl = Loaded();
  EXPECT_EQ(ctrl->FormInfo.SortColumn, 0);
  EXPECT_FALSE(ctrl->FormInfo.SortMode);
  // A valid column keeps its direction.
  PutValue(kSettings, "SortColumn", RegValue::Dword(4));
  // SortMode 1 is still stored from before; only the column changed, to a valid 4.
  EXPECT_TRUE(Loaded()->FormInfo.SortMode);
}

// A byte value absent from the store leaves the model's field untouched. Reloading the same model
// keeps the 2 from the earlier load, while a new model has the constructor's 0.
TEST_F(StoreLoad, AbsentByteValueKeepsTheValueOfTheLastLoad) {
  PutValue(kSettings, "SnapAction", RegValue::Binary(Bytes({2})));
  auto ctrl = Loaded();
  ASSERT_EQ(ctrl->PosSnapInfo.SnapAction, 2);
  RemoveValue(kSettings, "SnapAction");
  ctrl->LoadAll();
  EXPECT_EQ(ctrl->PosSnapInfo.SnapAction, 2);
  EXPECT_EQ(Loaded()->PosSnapInfo.SnapAction, 0);  // a fresh model has the constructor's
}

// Subkeys come in string order, not numeric order: "0" < "10" < "2", so "ten" precedes "two".
// Numbering is depth-first, so "sub" takes 2 before "two" gets 3. A group without stored Actions
// loads 0.
TEST_F(StoreLoad, GroupsComeInKeyNameOrderAndAreNumberedDepthFirst) {
  PutGroup(kGroups + "\\2", "two");
  PutGroup(kGroups + "\\10", "ten", 0x05);
  PutGroup(kGroups + "\\10\\5", "sub");
  PutGroup(kGroups + "\\0", "zero");
  StoreResult result;
  auto ctrl = Loaded(&result);
  EXPECT_TRUE(result.Ok());
  const auto& root = ctrl->GroupCtrl().Root();
  EXPECT_EQ(TreeText(root), "zero#0 ten#1{sub#2} two#3");
  EXPECT_EQ(root.Groups(1)->Actions, 0x05);
  EXPECT_EQ(root.Groups(0)->Actions, 0);
  EXPECT_EQ(root.Groups(1)->Groups(0)->Parent(), root.Groups(1));
}

// The group's key holds only a value the load does not use. It still makes a group, with an empty
// name and number 0.
TEST_F(StoreLoad, GroupKeyWithoutValuesIsAnUnnamedGroup) {
  PutValue(kGroups + "\\0", "Other", RegValue::Dword(1));
  auto ctrl = Loaded();
  EXPECT_EQ(TreeText(ctrl->GroupCtrl().Root()), "#0");
}

// The keys are padded to two digits so that string order matches numeric order. The first 32
// groups get 0 to 31; the 33rd and 34th load, but without a number.
TEST_F(StoreLoad, GroupsBeyond32HaveNoNumber) {
  for (int i = 0; i < 34; ++i) {
    std::string key = (i < 10 ? "0" : "") + std::to_string(i);
    PutGroup(kGroups + "\\" + key, "g" + key);
  }
  auto ctrl = Loaded();
  const auto& root = ctrl->GroupCtrl().Root();
  ASSERT_EQ(root.GroupCount(), 34);
  EXPECT_EQ(root.Groups(31)->GroupNo(), 31);
  EXPECT_EQ(root.Groups(32)->GroupNo(), -1);
  EXPECT_EQ(root.Groups(33)->GroupNo(), -1);
  EXPECT_EQ(ctrl->GroupCtrl().FreeGroupNo(), -1);
}

// Entries are read as Entry0, Entry1 and so on until a name is missing. Entry1 is absent here, so
// Entry2 is never looked at.
TEST_F(StoreLoad, EntriesStopAtTheFirstMissingNumber) {
  PutGroup(kGroups + "\\0", "A");
  PutValue(kGroups + "\\0", "Entry0", RegValue::Binary(MakeRecord("first")));
  PutValue(kGroups + "\\0", "Entry2", RegValue::Binary(MakeRecord("third")));
  auto ctrl = Loaded();
  EXPECT_EQ(TreeText(ctrl->GroupCtrl().Root()), "A#0[first]");
}

// A record of kWindowRecordSize bytes built by hand. Length-prefixed strings sit at 0 (caption),
// 129 (class) and 283 (memo); one-byte fields at 258, 259 and 276 to 282; little-endian int32
// rectangle values at 260, 264, 268 and 272.
TEST_F(StoreLoad, RecordFieldsComeFromTheirOffsets) {
  std::string r(kWindowRecordSize, '\0');
  // A length byte of 3, followed by the three characters.
  r.replace(0, 4, "\3abc");
  r.replace(129, 3, "\2Cl");
  r[258] = 2;                                     // DispMode
  r[259] = 0x41;                                  // Attr
  r.replace(260, 4, Bytes({0xFB, 0xFF, 0xFF, 0xFF}));  // X = -5
  r.replace(264, 4, Bytes({7, 0, 0, 0}));
  r.replace(268, 4, Bytes({0x2C, 1, 0, 0}));      // W = 300
  r.replace(272, 4, Bytes({200, 0, 0, 0}));
  r[276] = 5;                                     // RectFlags
  r.replace(277, 3, Bytes({0xAA, 0xBB, 0xCC}));   // reserved
  r[280] = 0x0F;                                  // EntryParts
  r[281] = 2;                                     // RefAction
  r[282] = 0x09;                                  // Options
  r.replace(283, 5, "\4memo");
  PutGroup(kGroups + "\\0", "A");
  PutValue(kGroups + "\\0", "Entry0", RegValue::Binary(r));

  auto ctrl = Loaded();
  const settings::TEstablishWindowInfo* e = ctrl->GroupCtrl().Root().Groups(0)->Entries(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Caption, "abc");
  EXPECT_EQ(e->ClassName, "Cl");
  EXPECT_EQ(e->DispMode, 2);
  EXPECT_EQ(e->Attr, 0x41);
  EXPECT_EQ(e->Rect.X, -5);
  EXPECT_EQ(e->Rect.Y, 7);
  EXPECT_EQ(e->Rect.W, 300);
  EXPECT_EQ(e->Rect.H, 200);
  EXPECT_EQ(e->Rect.RectFlags, 5);
  EXPECT_EQ(e->Rect.Reserved, (std::array<uint8_t, 3>{0xAA, 0xBB, 0xCC}));
  EXPECT_EQ(e->EntryParts, 0x0F);
  EXPECT_EQ(e->RefAction, 2);
  EXPECT_EQ(e->Options, 0x09);
  EXPECT_EQ(e->Memo, "memo");
  // Loading does not mark an entry as modified.
  EXPECT_FALSE(e->Modified);
}

TEST_F(StoreLoad, LengthAbove128AndShortRecords) {
  std::string longCaption(kWindowRecordSize, 'x');
  longCaption[0] = static_cast<char>(200);   // caption: length 200 counts as 128
  longCaption[129] = 0;                      // class: empty
  longCaption[283] = static_cast<char>(255); // memo reaches to the record's end
  // Cut to 100 bytes, the record still holds the caption but none of the rectangle or memo bytes.
  std::string shortRecord = MakeRecord("short").substr(0, 100);
  PutGroup(kGroups + "\\0", "A");
  PutValue(kGroups + "\\0", "Entry0", RegValue::Binary(longCaption));
  PutValue(kGroups + "\\0", "Entry1", RegValue::Binary(shortRecord));
  auto ctrl = Loaded();
  const auto* g = ctrl->GroupCtrl().Root().Groups(0);
  ASSERT_EQ(g->EntryCount(), 2);
  EXPECT_EQ(g->Entries(0)->Caption, std::string(128, 'x'));
  EXPECT_EQ(g->Entries(0)->ClassName, "");
  EXPECT_EQ(g->Entries(0)->Memo, std::string(128, 'x'));
  EXPECT_EQ(g->Entries(1)->Caption, "short");
  EXPECT_EQ(g->Entries(1)->Rect.X, 0);  // missing bytes read as 0
  EXPECT_EQ(g->Entries(1)->Memo, "");
}

// A bad entry is left out alone: the entries after it stay (the next save would otherwise
// erase them), and the bad one is named.
TEST_F(StoreLoad, MalformedEntryIsSkippedAloneAndListed) {
  // Entry1 is one byte too long, and B's Entry0 is a string. Each is skipped on its own, so Entry2
  // and b1 still load. Entry4 is never reached, because Entry3 is missing.
  PutGroup(kGroups + "\\0", "A");
  PutValue(kGroups + "\\0", "Entry0", RegValue::Binary(MakeRecord("a0")));
  PutValue(kGroups + "\\0", "Entry1", RegValue::Binary(MakeRecord("a1") + "!"));  // 413 bytes
  PutValue(kGroups + "\\0", "Entry2", RegValue::Binary(MakeRecord("a2")));
  PutValue(kGroups + "\\0", "Entry4", RegValue::Binary(MakeRecord("after the gap")));
  PutGroup(kGroups + "\\1", "B");
  PutValue(kGroups + "\\1", "Entry0", RegValue::Sz("b0"));
  PutValue(kGroups + "\\1", "Entry1", RegValue::Binary(MakeRecord("b1")));
  PutGroup(kGroups + "\\1\\3", "B sub");
  PutValue(kGroups + "\\1\\3", "Entry0", RegValue::Binary(MakeRecord("s0")));
  PutGroup(kGroups + "\\2", "C");
  PutValue(kGroups + "\\2", "Entry0", RegValue::Binary(MakeRecord("c0")));
  PutValue(kSettings, "SnapGridW", RegValue::Dword(9));

  StoreResult result;
  auto ctrl = Loaded(&result);
  // "B sub" is stored under key 3, yet it gets number 2, since numbering goes depth-first before
  // C.
  EXPECT_EQ(TreeText(ctrl->GroupCtrl().Root()), "A#0[a0][a2] B#1[b1]{B sub#2[s0]} C#3[c0]");
  EXPECT_EQ(ctrl->PosSnapInfo.SnapGridW, 9);
  // Problems are listed in load order: group 0's oversized entry first, then group 1's string
  // entry.
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_EQ(result.problems[0].kind, ProblemKind::kTooLong);
  EXPECT_EQ(result.problems[0].keyPath, kGroups + "\\0");
  EXPECT_EQ(result.problems[0].valueName, "Entry1");
  // foundSize carries the size actually found: the 412 bytes MakeRecord built plus the extra "!".
  EXPECT_EQ(result.problems[0].foundSize, 413u);
  EXPECT_EQ(result.problems[1].kind, ProblemKind::kWrongType);
  EXPECT_EQ(result.problems[1].keyPath, kGroups + "\\1");
  EXPECT_EQ(result.problems[1].valueName, "Entry0");
  EXPECT_FALSE(ProblemTraceText(result.problems[0]).empty());
}

// The saving copy replaces the stored groups only when its completion value is 1. A leftover copy
// with that value absent, or set to 0, is ignored.
TEST_F(StoreLoad, SavingCopyCountsOnlyWhenMarkedComplete) {
  PutGroup(kGroups + "\\0", "stored");
  PutGroup(kSaving + "\\0", "leftover");
  EXPECT_EQ(TreeText(Loaded()->GroupCtrl().Root()), "stored#0");
  PutValue(kSaving, kSavingCompleteValue, RegValue::Dword(0));
  EXPECT_EQ(TreeText(Loaded()->GroupCtrl().Root()), "stored#0");
  PutValue(kSaving, kSavingCompleteValue, RegValue::Dword(1));
  EXPECT_EQ(TreeText(Loaded()->GroupCtrl().Root()), "leftover#0");
}

}  // namespace
}  // namespace orv::store::test
