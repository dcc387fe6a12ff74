// The group page's operations on the model: inherited actions, counting and moving entries,
// the target of the entries of a deleted group, and the drop decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grouppage/GroupTreeOps.h"

namespace orv::grouppage {
namespace {

using settings::TEstablishGroupCtrl;
using settings::TEstablishWindowInfo;

// Collects the group's own entry captions in stored order, so moves can be compared as one vector.
std::vector<std::string> Captions(const TEstablishGroupInfo& group) {
  std::vector<std::string> captions;
  for (int i = 0; i < group.EntryCount(); ++i) captions.push_back(group.Entries(i)->Caption);
  return captions;
}

TEST(InheritActions, AddsParentBitsDownTheWholeSubtreeAndNeverClears) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* parent = ctrl.Root().AddGroup("p", settings::kFollowMove);
  TEstablishGroupInfo* child = parent->AddGroup("c", settings::kFollowExit);
  TEstablishGroupInfo* grandchild = child->AddGroup("g", 0);
  TEstablishGroupInfo* sibling = ctrl.Root().AddGroup("s", 0);
  // Parent bits are ORed into every group below p, child and grandchild alike, while the sibling
  // outside the subtree keeps 0.
  InheritActions(*parent);
  EXPECT_EQ(child->Actions, settings::kFollowMove | settings::kFollowExit);
  EXPECT_EQ(grandchild->Actions, settings::kFollowMove | settings::kFollowExit);
  EXPECT_EQ(sibling->Actions, 0);

  // The user unticks move follow on the parent and updates: the sub-groups keep it.
  parent->Actions = settings::kFollowActive;
  // The second call adds kFollowActive but removes nothing, so the child now holds move, active
  // and exit.
  InheritActions(*parent);
  EXPECT_EQ(child->Actions, settings::kFollowMove | settings::kFollowActive | settings::kFollowExit);
  EXPECT_EQ(grandchild->Actions, child->Actions);
}

// The example: a group without entries of its own over sub-groups with 3 and 4.
struct DeletionFixture : ::testing::Test {
  // Members are initialised in declaration order, so ctrl exists before the groups are added to
  // it, and def is the first group made.
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* def = ctrl.Root().AddGroup("(Default)", 0);
  TEstablishGroupInfo* doomed = ctrl.Root().AddGroup("doomed", 0);
  TEstablishGroupInfo* a = doomed->AddGroup("a", 0);
  TEstablishGroupInfo* a1 = a->AddGroup("a1", 0);
  TEstablishGroupInfo* b = doomed->AddGroup("b", 0);
  void SetUp() override {
    def->AddEntry("d0", "");
    a->AddEntry("a-0", "");
    a->AddEntry("a-1", "");
    a1->AddEntry("a1-0", "");
    for (const char* c : {"b-0", "b-1", "b-2", "b-3"}) b->AddEntry(c, "");
    // doomed gets one entry of its own, giving it 1 + 2 + 1 + 4 = 8 entries across its subtree.
    doomed->AddEntry("own", "");
  }
};

TEST_F(DeletionFixture, CountEntriesCoversTheWholeSubtree) {
  EXPECT_EQ(CountEntries(*doomed), 8);
  // MoveTo(nullptr) takes the entry out of doomed, so the count drops to 7.
  doomed->Entries(0)->MoveTo(nullptr);
  EXPECT_EQ(CountEntries(*doomed), 7);  // 0 + (2 + 1) + 4
  EXPECT_EQ(CountEntries(*b), 4);
  // The root counts def's single entry plus doomed's 7.
  EXPECT_EQ(CountEntries(ctrl.Root()), 8);
}

TEST_F(DeletionFixture, MoveEntriesToAppendsDeepestFirstThenTheGroupsOwn) {
  // Marks one entry to check that the move keeps the flag and leaves it unset on the others.
  b->Entries(2)->Modified = true;
  MoveEntriesTo(*def, *doomed);
  // def's own entry stays first; after it come a1's, then a's, then b's, and last the deleted
  // group's own, so each sub-group's children go before the group itself.
  EXPECT_EQ(Captions(*def), (std::vector<std::string>{"d0", "a1-0", "a-0", "a-1", "b-0", "b-1",
                                                      "b-2", "b-3", "own"}));
  EXPECT_EQ(CountEntries(*doomed), 0);
  for (int i = 0; i < def->EntryCount(); ++i) {
    // Every moved entry points back at def as its group.
    EXPECT_EQ(def->Entries(i)->Group(), def);
    EXPECT_EQ(def->Entries(i)->Modified, def->Entries(i)->Caption == "b-2") << i;
  }
}

TEST_F(DeletionFixture, DefaultGroupCannotBeDeletedAloneOrWithItsParent) {
  EXPECT_TRUE(CanDeleteGroup(*doomed));
  EXPECT_FALSE(CanDeleteGroup(*def));
  EXPECT_FALSE(CanDeleteGroup(ctrl.Root()));
  // Once def sits inside a subtree, deleting any of its ancestors is refused, while b, outside
  // that chain, can still go.
  def->MoveTo(a1);  // dragged below the group about to be deleted
  EXPECT_FALSE(CanDeleteGroup(*doomed));
  EXPECT_FALSE(CanDeleteGroup(*a));
  EXPECT_TRUE(CanDeleteGroup(*b));
}

TEST_F(DeletionFixture, EntryMoveTargetIsTheDefaultGroupWhereverItIs) {
  EXPECT_EQ(EntryMoveTarget(ctrl.Root(), *doomed), def);
  // The search for def reaches below other top-level groups, so its depth does not change the
  // target.
  def->MoveTo(b);  // now below a sibling of the group about to be deleted
  EXPECT_EQ(EntryMoveTarget(ctrl.Root(), *a), def);
}

TEST(EntryMoveTarget, FallsBackToTheFirstTopLevelGroupOutsideTheDeletedSubtree) {
  TEstablishGroupCtrl ctrl;
  // A tree without a group numbered 0 (freeing the first group made releases number 0).
  TEstablishGroupInfo* first = ctrl.Root().AddGroup("first", 0);
  TEstablishGroupInfo* second = ctrl.Root().AddGroup("second", 0);
  TEstablishGroupInfo* third = ctrl.Root().AddGroup("third", 0);
  first->MoveTo(nullptr);
  ASSERT_EQ(FindDefaultGroup(ctrl.Root()), nullptr);
  EXPECT_EQ(EntryMoveTarget(ctrl.Root(), *second), third);  // the first top-level is the deleted
  // Deleting third falls back to second, the first top-level group not being deleted.
  EXPECT_EQ(EntryMoveTarget(ctrl.Root(), *third), second);
  third->MoveTo(nullptr);
  // With second the only group left, there is no target.
  EXPECT_EQ(EntryMoveTarget(ctrl.Root(), *second), nullptr);  // nowhere to go: refused
}

TEST(FindDefaultGroup, FindsNumberZeroAtAnyDepth) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* def = ctrl.Root().AddGroup("(Default)", 0);
  TEstablishGroupInfo* other = ctrl.Root().AddGroup("x", 0);
  // def ends two levels down, under y below x.
  def->MoveTo(other->AddGroup("y", 0));
  EXPECT_EQ(FindDefaultGroup(ctrl.Root()), def);
}

TEST(DecideGroupDrop, OwnSubtreeIsRefusedEmptySpaceGoesToTheTop) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* a = ctrl.Root().AddGroup("a", 0);
  TEstablishGroupInfo* child = a->AddGroup("child", 0);
  TEstablishGroupInfo* grandchild = child->AddGroup("grandchild", 0);
  TEstablishGroupInfo* b = ctrl.Root().AddGroup("b", 0);
  struct Case {
    const TEstablishGroupInfo* dragged;
    const TEstablishGroupInfo* target;
    GroupDrop expected;
  } cases[] = {
      {a, nullptr, GroupDrop::ToTopLevel},   {a, a, GroupDrop::Nothing},
      {a, child, GroupDrop::Nothing},        {a, grandchild, GroupDrop::Nothing},
      {a, b, GroupDrop::ToGroup},            {child, a, GroupDrop::ToGroup},
      {grandchild, b, GroupDrop::ToGroup},   {child, nullptr, GroupDrop::ToTopLevel},
  };
  // Dropping a group on itself or anything below it does nothing, a null target means empty space
  // and moves it to the top level, and any other group, even the dragged group's own parent, takes
  // it.
  for (const Case& c : cases)
    EXPECT_EQ(DecideGroupDrop(*c.dragged, c.target), c.expected)
        << c.dragged->Name << " onto " << (c.target ? c.target->Name : "space");
}

TEST(MarkSubtree, MarksEveryDescendantButNotTheNodeItself) {
  struct Node {
    std::string name;
    std::vector<Node> children;
  };
  Node tree{"top", {{"a", {{"a1", {}}, {"a2", {{"a2x", {}}}}}}, {"b", {}}}};
  std::vector<std::string> marked;
  // MarkSubtree walks depth first through the children accessor, calling the visitor on a node
  // before its children and never on the root passed in.
  MarkSubtree(
      tree, [](const Node& n) -> const std::vector<Node>& { return n.children; },
      [&](const Node& n) { marked.push_back(n.name); });
  EXPECT_EQ(marked, (std::vector<std::string>{"a", "a1", "a2", "a2x", "b"}));
}

}  // namespace
}  // namespace orv::grouppage
