// The group page's control rules: action boxes, renaming.
#include <gtest/gtest.h>

#include "core/grouppage/GroupRules.h"

namespace orv::grouppage {
namespace {

using settings::TEstablishGroupCtrl;

// The four page boxes, in the order move, active, exit, minimise, map each to one follow bit, and
// all four together give 0x0F.
TEST(GroupActionsFromPage, EachBoxIsItsBit) {
  EXPECT_EQ(GroupActionsFromPage({false, false, false, false}), 0);
  EXPECT_EQ(GroupActionsFromPage({true, false, false, false}), settings::kFollowMove);
  EXPECT_EQ(GroupActionsFromPage({false, true, false, false}), settings::kFollowActive);
  EXPECT_EQ(GroupActionsFromPage({false, false, true, false}), settings::kFollowExit);
  EXPECT_EQ(GroupActionsFromPage({false, false, false, true}), settings::kFollowMinimize);
  EXPECT_EQ(GroupActionsFromPage({true, true, true, true}), 0x0F);
}

TEST(ActionBoxEnabled, TopLevelAlwaysSubGroupOnlyWhereTheParentLeavesItFree) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* top = ctrl.Root().AddGroup("top", 0x0F);
  TEstablishGroupInfo* sub = top->AddGroup("sub", 0);
  // Set after sub is added, and the expectations for sub follow this value: its move and minimise
  // boxes are disabled because the parent has those bits.
  top->Actions = settings::kFollowMove | settings::kFollowMinimize;
  struct Case {
    const TEstablishGroupInfo* group;
    uint8_t bit;
    bool enabled;
  } cases[] = {
      {top, settings::kFollowMove, true},      {top, settings::kFollowActive, true},
      {sub, settings::kFollowMove, false},     {sub, settings::kFollowActive, true},
      {sub, settings::kFollowExit, true},      {sub, settings::kFollowMinimize, false},
  };
  // Top-level boxes stay enabled whatever their own bits are; a sub-group's box is enabled only
  // for bits its parent has clear.
  for (const Case& c : cases)
    EXPECT_EQ(ActionBoxEnabled(*c.group, c.bit), c.enabled) << c.group->Name << " bit " << int(c.bit);
}

TEST(Rename, EmptyKeepsSilentlyExactDefaultIsRefusedOtherCaseIsAllowed) {
  // The match on the default name is exact and case-sensitive: a different case or a trailing
  // space is accepted as a new name.
  EXPECT_EQ(CheckRename(""), Rename::KeepSilently);
  EXPECT_EQ(CheckRename("(Default)"), Rename::KeepRefused);
  EXPECT_EQ(CheckRename("(default)"), Rename::Accept);
  EXPECT_EQ(CheckRename("(Default) "), Rename::Accept);
  EXPECT_EQ(CheckRename("新しいｸﾞﾙｰﾌﾟ"), Rename::Accept);
}

TEST(Rename, OnlyTheDefaultGroupKeepsItsName) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* def = ctrl.Root().AddGroup("(Default)", 0);
  // Same name as def but added second, so the rename check goes by something other than the name.
  TEstablishGroupInfo* other = ctrl.Root().AddGroup("(Default)", 0);  // loaded as stored
  EXPECT_FALSE(CanRenameGroup(*def));
  EXPECT_TRUE(CanRenameGroup(*other));
}

}  // namespace
}  // namespace orv::grouppage
