// Operations of the group page on the model's group tree: passing follow actions down,
// counting and moving the entries of a subtree, and the checks before a group is deleted
// or dropped somewhere else.
#pragma once

#include "core/settings/EstablishGroupInfo.h"

namespace orv::grouppage {

using settings::TEstablishGroupInfo;

// Every group below `group` gains the actions of its parent (bits are only added): a
// sub-group always follows at least what its parent follows.
void InheritActions(TEstablishGroupInfo& group);

// The entries of the group and of all groups below it.
int CountEntries(const TEstablishGroupInfo& group);

// Appends the entries of the subtree to target's list: the sub-groups' first (depth first,
// in order), then the group's own. The entries keep their Modified state. target must lie
// outside the subtree.
void MoveEntriesTo(TEstablishGroupInfo& target, TEstablishGroupInfo& group);

// Whether `candidate` is `group` or lies below it.
bool InSubtree(const TEstablishGroupInfo& group, const TEstablishGroupInfo* candidate);

// The group with number 0 (the "(Default)" group) below root, or nullptr.
TEstablishGroupInfo* FindDefaultGroup(TEstablishGroupInfo& root);

// Whether the group may be deleted: never the default group, also not as part of a deleted
// parent's subtree.
bool CanDeleteGroup(const TEstablishGroupInfo& group);

// Where the entries of a deleted group go when the user keeps them: the default group when
// it lies outside the deleted subtree, else the first top-level group outside it, else
// nowhere (nullptr: the deletion is refused).
TEstablishGroupInfo* EntryMoveTarget(TEstablishGroupInfo& root, const TEstablishGroupInfo& deleted);

// Dropping a dragged group on the tree: on empty space it becomes the last top-level group;
// on a node it becomes that node's group's last sub-group, unless the node is the dragged
// group itself or lies below it.
enum class GroupDrop { Nothing, ToTopLevel, ToGroup };
GroupDrop DecideGroupDrop(const TEstablishGroupInfo& dragged, const TEstablishGroupInfo* target);

// Marks every node below `node` (not the node itself), down to the leaves. Works on any
// tree: children(node) gives the child nodes in order, mark(node) marks one.
template <typename Node, typename Children, typename Mark>
void MarkSubtree(const Node& node, Children children, Mark mark) {
  for (const Node& child : children(node)) {
    mark(child);
    MarkSubtree(child, children, mark);
  }
}

}  // namespace orv::grouppage
