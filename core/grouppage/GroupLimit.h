// Groups beyond the 32 that carry a number (hand edits, old data) have no place in the
// stored layout: a save leaves them out with their sub-groups and entries. The settings
// window names them in a box before it saves, so that the user can still keep their data.
#pragma once

#include <string>
#include <vector>

#include "core/settings/EstablishGroupInfo.h"

namespace orv::grouppage {

struct LeftOutGroup {
  std::string path;  // the group's name below its parents' names, "A\B" (code page 932)
  int entries = 0;   // the entries lost with it, its sub-groups' included
};

// The groups a save would leave out, in tree order: each group without a number, not the
// groups below it (they go with it).
std::vector<LeftOutGroup> GroupsLeftOut(const settings::TEstablishGroupInfo& root);

// The box's text (code page 932): what happens, one line per group (up to ten and the count
// of the rest), and the question whether to save all the same.
std::string GroupsLeftOutText(const std::vector<LeftOutGroup>& groups);

}  // namespace orv::grouppage
