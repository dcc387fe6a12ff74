// Group following without windows: the kinds' switches, the events that start runs, the
// offset of a move run and which windows count as members.
#include <gtest/gtest.h>

#include "core/follow/FollowRules.h"
#include "core/lookup/FindEntry.h"
#include "core/settings/EstablishGroupInfo.h"

namespace orv::follow {
namespace {

TEST(FollowRules, EachKindHasItsOwnGroupSwitch) {
  // The group's Actions bits: 0 move, 1 activation, 2 close, 3 minimise/restore.
  EXPECT_TRUE(GroupFollows(0x01, kMove));
  EXPECT_TRUE(GroupFollows(0x02, kActivate));
  EXPECT_TRUE(GroupFollows(0x04, kClose));
  EXPECT_TRUE(GroupFollows(0x08, kMinRestore));
  for (int k = 0; k < kKinds; ++k) {
    EXPECT_FALSE(GroupFollows(static_cast<std::uint8_t>(~kKindInfo[k].actionBit),
                              static_cast<Kind>(k)));
  }
  EXPECT_FALSE(ValidKind(-1));
  EXPECT_FALSE(ValidKind(4));
}

TEST(FollowRules, StartingEvents) {
  EXPECT_TRUE(ActivationStartsRun(1));        // WA_ACTIVE
  EXPECT_TRUE(ActivationStartsRun(2));        // WA_CLICKACTIVE
  EXPECT_FALSE(ActivationStartsRun(0));       // WA_INACTIVE
  EXPECT_FALSE(ActivationStartsRun(0x10000)); // minimised flag in the high word only
  EXPECT_TRUE(MinRestoreStartsRun(0xF020));
  EXPECT_TRUE(MinRestoreStartsRun(0xF120));
  EXPECT_FALSE(MinRestoreStartsRun(0xF030));  // SC_MAXIMIZE
}

TEST(FollowRules, MoveOffsetInScreenCoordinates) {
  // A top-level window dragged by (+40, -10).
  Point32 top = MoveOffset({200, 150}, {240, 140}, {0, 0});
  EXPECT_EQ(top.x, -40);
  EXPECT_EQ(top.y, 10);
  Point32 member = FollowedPosition({500, 300}, top);
  EXPECT_EQ(member.x, 540);
  EXPECT_EQ(member.y, 290);
  // A framed child whose parent's client area starts at (108, 131) on the screen: it was
  // at (308, 281) on the screen and ends at (240, 140) in its parent, (348, 271) on screen.
  Point32 child = MoveOffset({308, 281}, {240, 140}, {108, 131});
  EXPECT_EQ(child.x, -40);
  EXPECT_EQ(child.y, 10);
}

TEST(FollowMembers, SubGroupsBelongToTheParentGroupSiblingsDoNot) {
  settings::TEstablishGroupCtrl tree;
  settings::TEstablishGroupInfo* parent = tree.Root().AddGroup("Tools", 0x01);
  settings::TEstablishGroupInfo* sub = parent->AddGroup("Palettes", 0);
  settings::TEstablishGroupInfo* sibling = tree.Root().AddGroup("Other", 0x01);
  parent->AddEntry("Main", "W");
  sub->AddEntry("Palette", "W");
  sibling->AddEntry("Elsewhere", "W");
  // A never-applied entry still makes its window a member.
  sub->AddEntry("Never", "W")->RefAction = settings::kRefNever;

  auto member = [](const settings::TEstablishGroupInfo& group, const char* caption) {
    std::int32_t priority = 0;
    return lookup::FindEntry(group, caption, "W", lookup::kRefActionsAnyUse, false, priority) !=
           nullptr;
  };
  EXPECT_TRUE(member(*parent, "Palette"));
  EXPECT_TRUE(member(*parent, "Never"));
  EXPECT_FALSE(member(*parent, "Elsewhere"));
  EXPECT_FALSE(member(*sub, "Main"));
}

}  // namespace
}  // namespace orv::follow
