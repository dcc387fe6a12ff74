// The group page's rules for its controls: the four follow-action boxes, renaming, and the
// texts the page shows in the status bar. Texts are code page 932.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/settings/EstablishGroupInfo.h"

namespace orv::grouppage {

using settings::TEstablishGroupInfo;

// The follow-action boxes in page order, with the bit of Actions each one stands for.
constexpr std::array<uint8_t, 4> kActionBoxBits = {settings::kFollowMove, settings::kFollowActive,
                                                   settings::kFollowExit, settings::kFollowMinimize};

// Actions from the ticks of the four boxes (in kActionBoxBits order).
uint8_t GroupActionsFromPage(const std::array<bool, 4>& ticked);

// Whether the box for `bit` can be changed for this group: always for a top-level group;
// for a sub-group only where the parent does not follow that action (it is inherited).
bool ActionBoxEnabled(const TEstablishGroupInfo& group, uint8_t bit);

// The name of new groups and the name only the default group carries.
inline const char* const kNewGroupName = "新しいｸﾞﾙｰﾌﾟ";
inline const char* const kDefaultGroupName = "(Default)";

// Only groups other than the default group (number 0) can be renamed.
bool CanRenameGroup(const TEstablishGroupInfo& group);

// What a finished label edit does: an empty text keeps the old name silently; "(Default)"
// (exactly, in this letter case) keeps it and tells why; anything else renames.
enum class Rename { KeepSilently, KeepRefused, Accept };
Rename CheckRename(const std::string& text);

// Status-bar texts of the group page.
inline const char* const kStatusGroupLimit = "これ以上グループを作成することはできません。";
inline const char* const kStatusNoDefaultName =
    "(Default)という名称のグループを新たに作成することはできません。";
inline const char* const kStatusKeepDefault = "(Default)グループを削除することはできません。";
inline const char* const kStatusNoMoveTarget =
    "ウィンドウ情報を移動できるグループがないため削除できません。";

}  // namespace orv::grouppage
