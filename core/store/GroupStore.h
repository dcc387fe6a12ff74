// The group tree in the registry: one key per group below ...\Groups, named after the
// group's number and nested as the groups are, holding Name, Actions and Entry0, Entry1, ...
#pragma once

#include <string>

#include "core/settings/EstablishGroupInfo.h"
#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::store {

// The registry allows keys 512 levels deep; groups below this depth are not read.
constexpr int kMaxGroupDepth = 500;

// The key that holds the stored group tree: kGroupsKey, or the copy a save left complete
// in kGroupsSavingKey when it stopped before it had rewritten kGroupsKey.
std::string StoredGroupsKey(Registry& registry);

// True while kGroupsSavingKey holds a tree that a save stored completely (see StorePaths.h).
bool SavingCopyComplete(Registry& registry);

// "Entry" + i: the value that holds a group's i-th entry.
std::string EntryName(int i);

// Reads the sub-keys of path as sub-groups of group, depth first: a group's entries, then
// its sub-groups, then its next sibling, in the registry's enumeration order. A key that
// cannot be opened is left out with everything below it.
void LoadGroups(Registry& registry, settings::TEstablishGroupInfo& group, const std::string& path,
                StoreResult& result, int depth = 0);

// Reads Entry0, Entry1, ... of path into group, up to the first that is missing. A
// malformed one is listed in result and left out; the entries after it are read.
void LoadEntries(Registry& registry, settings::TEstablishGroupInfo& group,
                 const std::string& path, StoreResult& result);

}  // namespace orv::store
