/*
 * Walks the group tree recursively through GroupCount and Groups. The delete checks build on one
 * another. InSubtree climbs Parent links from a candidate, and FindDefaultGroup searches depth
 * first for group number 0. EntryMoveTarget combines the two to pick a target outside the deleted
 * subtree.
 */
#include "core/grouppage/GroupTreeOps.h"

namespace orv::grouppage {

void InheritActions(TEstablishGroupInfo& group) {
  for (int i = 0; i < group.GroupCount(); ++i) {
    TEstablishGroupInfo& sub = *group.Groups(i);
    // Bits are ORed in before recursing, so a grandchild also receives the bits its parent got
    // from above.
    sub.Actions = static_cast<uint8_t>(sub.Actions | group.Actions);
    InheritActions(sub);
  }
}

int CountEntries(const TEstablishGroupInfo& group) {
  int count = group.EntryCount();
  for (int i = 0; i < group.GroupCount(); ++i) count += CountEntries(*group.Groups(i));
  return count;
}

void MoveEntriesTo(TEstablishGroupInfo& target, TEstablishGroupInfo& group) {
  // Sub-groups are emptied before this group, so their entries land earlier in target's list.
  for (int i = 0; i < group.GroupCount(); ++i) MoveEntriesTo(target, *group.Groups(i));
  while (group.EntryCount() > 0) group.Entries(0)->MoveTo(&target);
}

bool InSubtree(const TEstablishGroupInfo& group, const TEstablishGroupInfo* candidate) {
  // Follows Parent links from candidate up to the root; a null candidate gives false.
  for (; candidate; candidate = candidate->Parent())
    if (candidate == &group) return true;
  return false;
}

TEstablishGroupInfo* FindDefaultGroup(TEstablishGroupInfo& root) {
  for (int i = 0; i < root.GroupCount(); ++i) {
    TEstablishGroupInfo* group = root.Groups(i);
    // A group is checked before its sub-groups, so the first number-0 group in tree order is
    // returned.
    if (group->GroupNo() == 0) return group;
    if (TEstablishGroupInfo* found = FindDefaultGroup(*group)) return found;
  }
  return nullptr;
}

namespace {
bool HoldsDefaultGroup(const TEstablishGroupInfo& group) {
  if (group.GroupNo() == 0) return true;
  for (int i = 0; i < group.GroupCount(); ++i)
    if (HoldsDefaultGroup(*group.Groups(i))) return true;
  return false;
}
}  // namespace

bool CanDeleteGroup(const TEstablishGroupInfo& group) {
  // The root, which has no parent, cannot be deleted, and neither can any group that is or
  // contains the default group.
  return group.Parent() && !HoldsDefaultGroup(group);
}

TEstablishGroupInfo* EntryMoveTarget(TEstablishGroupInfo& root, const TEstablishGroupInfo& deleted) {
  TEstablishGroupInfo* fallback = FindDefaultGroup(root);
  // The second choice only looks at top-level groups and skips any inside the deleted subtree,
  // such as the deleted group itself.
  if (fallback && !InSubtree(deleted, fallback)) return fallback;
  for (int i = 0; i < root.GroupCount(); ++i)
    if (!InSubtree(deleted, root.Groups(i))) return root.Groups(i);
  return nullptr;
}

GroupDrop DecideGroupDrop(const TEstablishGroupInfo& dragged, const TEstablishGroupInfo* target) {
  // A null target stands for empty space in the tree.
  if (!target) return GroupDrop::ToTopLevel;
  if (InSubtree(dragged, target)) return GroupDrop::Nothing;
  return GroupDrop::ToGroup;
}

}  // namespace orv::grouppage
