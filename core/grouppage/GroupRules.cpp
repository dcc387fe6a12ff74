/*
 * Maps the group page's controls to group data: box ticks to the Actions byte, a parent's bits to
 * boxes that cannot be changed, and label edits to keep-or-rename decisions.
 */
#include "core/grouppage/GroupRules.h"

namespace orv::grouppage {

uint8_t GroupActionsFromPage(const std::array<bool, 4>& ticked) {
  uint8_t actions = 0;
  // Box i sets kActionBoxBits[i]; e.g. ticks {true, false, false, true} give kFollowMove |
  // kFollowMinimize.
  for (size_t i = 0; i < kActionBoxBits.size(); ++i)
    if (ticked[i]) actions = static_cast<uint8_t>(actions | kActionBoxBits[i]);
  return actions;
}

bool ActionBoxEnabled(const TEstablishGroupInfo& group, uint8_t bit) {
  const TEstablishGroupInfo* parent = group.Parent();
  // A group whose parent has no parent hangs directly off the root, so it inherits nothing and
  // every box can change.
  if (!parent || !parent->Parent()) return true;  // a top-level group
  return (parent->Actions & bit) == 0;
}

bool CanRenameGroup(const TEstablishGroupInfo& group) { return group.GroupNo() != 0; }

Rename CheckRename(const std::string& text) {
  if (text.empty()) return Rename::KeepSilently;
  if (text == kDefaultGroupName) return Rename::KeepRefused;
  return Rename::Accept;
}

}  // namespace orv::grouppage
