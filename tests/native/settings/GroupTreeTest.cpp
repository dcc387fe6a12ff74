// Group numbering and ownership of the group tree, and the configurator's moves.
#include <gtest/gtest.h>

#include "core/settings/EstablishGroupInfo.h"

namespace orv::settings {
namespace {

// The root has no number (-1). Numbers start at 0 and follow creation order, so A gets 0 and its
// child B gets 1. Only those two slots of GroupNoUsed are set.
TEST(GroupTree, FreshTreeNumbersGroupsInCreationOrder) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo& root = ctrl.Root();
  EXPECT_EQ(root.GroupNo(), -1);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(root.GroupCount(), 0);
  EXPECT_EQ(ctrl.FreeGroupNo(), 0);
  TEstablishGroupInfo* a = root.AddGroup("A", kFollowMove);
  TEstablishGroupInfo* b = a->AddGroup("B", 0);
  EXPECT_EQ(a->GroupNo(), 0);
  EXPECT_EQ(b->GroupNo(), 1);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(a->Actions, kFollowMove);
  EXPECT_TRUE(ctrl.GroupNoUsed()[0] && ctrl.GroupNoUsed()[1] && !ctrl.GroupNoUsed()[2]);
}

// Groups(i) and Entries(i) give null for an index below 0 or at or past the count, rather than
// failing. A has one entry and no sub-groups, so Groups(0) is null as well.
TEST(GroupTree, OutOfRangeItemsAreNull) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* a = ctrl.Root().AddGroup("A", 0);
  a->AddEntry("cap", "cls");
  for (int i : {-1, 1, 1000}) {
    EXPECT_EQ(ctrl.Root().Groups(i), nullptr) << i;
    EXPECT_EQ(a->Entries(i), nullptr) << i;
  }
  EXPECT_EQ(a->Groups(0), nullptr);
}

// Only the caption and class are set. The sum expects every numeric field to be zero, and the
// three reserved rectangle bytes start cleared.
TEST(GroupTree, NewEntryHasOnlyCaptionAndClass) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* a = ctrl.Root().AddGroup("A", 0);
  TEstablishWindowInfo* e = a->AddEntry("cap", "cls");
  EXPECT_EQ(e->Group(), a);
  EXPECT_EQ(e->Caption, "cap");
  EXPECT_EQ(e->ClassName, "cls");
  EXPECT_FALSE(e->Modified);
  EXPECT_EQ(e->DispMode + e->Attr + e->Options + e->EntryParts + e->RefAction + e->Rect.RectFlags, 0);
  EXPECT_EQ(e->Rect.Reserved, (std::array<uint8_t, 3>{}));
}

// Once every number up to kMaxGroups is taken, FreeGroupNo gives -1. A further group is still
// added, but it is left without a number (-1).
TEST(GroupTree, The33rdGroupHasNoNumber) {
  TEstablishGroupCtrl ctrl;
  for (int i = 0; i < kMaxGroups; ++i) ASSERT_EQ(ctrl.Root().AddGroup("g", 0)->GroupNo(), i);
  EXPECT_EQ(ctrl.FreeGroupNo(), -1);
  EXPECT_EQ(ctrl.Root().AddGroup("extra", 0)->GroupNo(), -1);
}

// MoveTo(nullptr) frees group "1" and its number. The next new group takes the lowest free number,
// 1. The one after gets 3, since 0 and 2 are still held.
TEST(GroupTree, FreedNumbersAreReusedLowestFirst) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo& root = ctrl.Root();
  root.AddGroup("0", 0);
  TEstablishGroupInfo* one = root.AddGroup("1", 0);
  root.AddGroup("2", 0);
  one->MoveTo(nullptr);
  EXPECT_EQ(root.GroupCount(), 2);
  EXPECT_EQ(root.AddGroup("new", 0)->GroupNo(), 1);
  EXPECT_EQ(root.AddGroup("next", 0)->GroupNo(), 3);
}

// Freeing A also frees B, C and their entries, so numbers 0, 1 and 2 are released together. D
// keeps 3, and 0 becomes the lowest free number again.
TEST(GroupTree, FreeingAGroupReleasesItsWholeSubtree) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo& root = ctrl.Root();
  TEstablishGroupInfo* a = root.AddGroup("A", 0);   // 0
  TEstablishGroupInfo* b = a->AddGroup("B", 0);     // 1
  b->AddGroup("C", 0)->AddEntry("c", "");           // 2
  b->AddEntry("b", "");
  root.AddGroup("D", 0);                            // 3
  a->MoveTo(nullptr);
  EXPECT_EQ(root.GroupCount(), 1);
  const auto& used = ctrl.GroupNoUsed();
  EXPECT_FALSE(used[0] || used[1] || used[2]);
  EXPECT_TRUE(used[3]);
  EXPECT_EQ(ctrl.FreeGroupNo(), 0);
}

// Moving a group under another is not a free. B keeps number 1, its entry and its sub-group B1;
// only its parent and its place in the tree change.
TEST(GroupTree, MovedGroupKeepsNumberEntriesAndSubGroups) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo& root = ctrl.Root();
  TEstablishGroupInfo* a = root.AddGroup("A", 0);
  TEstablishGroupInfo* b = root.AddGroup("B", 0);
  b->AddGroup("B1", 0);
  b->AddEntry("e", "");
  b->MoveTo(a);
  EXPECT_EQ(root.GroupCount(), 1);
  ASSERT_EQ(a->Groups(0), b);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(b->GroupNo(), 1);
  EXPECT_EQ(b->EntryCount(), 1);
  EXPECT_EQ(b->Groups(0)->Name, "B1");
}

// An entry moved to another group is appended after that group's entries, so it lands behind "3"
// as Entries(1). The move does not set Modified. MoveTo(nullptr) removes the entry from its group.
TEST(GroupTree, EntryMoveToAppendsOrFrees) {
  TEstablishGroupCtrl ctrl;
  TEstablishGroupInfo* a = ctrl.Root().AddGroup("A", 0);
  TEstablishGroupInfo* b = ctrl.Root().AddGroup("B", 0);
  TEstablishWindowInfo* first = a->AddEntry("1", "");
  a->AddEntry("2", "");
  b->AddEntry("3", "");
  first->MoveTo(b);
  EXPECT_EQ(first->Group(), b);
  EXPECT_EQ(a->EntryCount(), 1);
  EXPECT_EQ(b->Entries(1), first);
  EXPECT_FALSE(first->Modified);
  a->Entries(0)->MoveTo(nullptr);
  EXPECT_EQ(a->EntryCount(), 0);
}

// Each setter sets Modified, even when the new value equals the old one, as SetCaption with the
// entry's own caption shows.
TEST(WindowInfo, EverySetterMarksTheEntryModified) {
  TEstablishWindowInfo e(nullptr, "", "");
  // Reserved is filled beforehand so the check after the loop can show that SetRect does not clear
  // it.
  e.Rect.Reserved = {1, 2, 3};
  const std::pair<const char*, void (*)(TEstablishWindowInfo&)> setters[] = {
      {"caption", [](TEstablishWindowInfo& w) { w.SetCaption(w.Caption); }},
      {"class", [](TEstablishWindowInfo& w) { w.SetClassName("c"); }},
      {"disp", [](TEstablishWindowInfo& w) { w.SetDispMode(2); }},
      {"attr", [](TEstablishWindowInfo& w) { w.SetAttr(kAttrCaption); }},
      {"rect", [](TEstablishWindowInfo& w) { w.SetRect(1, 2, 3, 4, kRectPercent); }},
      {"options", [](TEstablishWindowInfo& w) { w.SetOptions(kOptionFixed); }},
      {"parts", [](TEstablishWindowInfo& w) { w.SetEntryParts(kPartSize); }},
      {"ref", [](TEstablishWindowInfo& w) { w.SetRefAction(kRefNever); }},
      {"memo", [](TEstablishWindowInfo& w) { w.SetMemo("m"); }},
  };
  for (const auto& [label, set] : setters) {
    // Cleared before each setter so that each one is checked on its own.
    e.Modified = false;
    set(e);
    EXPECT_TRUE(e.Modified) << label;
  }
  // SetRect(1, 2, 3, 4, ...) stores the numbers as given: 1 + 2 + 3 + 4 = 10.
  EXPECT_EQ(e.Rect.X + e.Rect.Y + e.Rect.W + e.Rect.H, 10);
  EXPECT_EQ(e.Rect.RectFlags, kRectPercent);
  EXPECT_EQ(e.Rect.Reserved, (std::array<uint8_t, 3>{1, 2, 3}));  // SetRect leaves them
  e.MoveTo(nullptr);  // free-standing: belongs to its creator, nothing happens
  EXPECT_EQ(e.Memo, "m");
}


}  // namespace
}  // namespace orv::settings
