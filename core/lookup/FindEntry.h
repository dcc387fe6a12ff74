// The lookup of the registered entry that fits a window best. Every decision about a
// window starts here, for every window event of the desktop.
//
// Score of an entry for a window: a caption pattern that matches somewhere scores 1, an
// exact caption 2, an exact class name 4; an empty caption or class fits anything and adds
// nothing. Both parts must fit. Entries are tried depth first (a group's own entries, then
// each sub-group with everything below it), a later entry must score strictly more than
// the best so far, and the search stops at once at 6, the best possible score.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/lookup/CaptionMatcher.h"
#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishWindowInfo.h"

namespace orv::lookup {

// Sets of RefAction values, bit k for RefAction k, as the callers pass them.
using RefActionSet = std::uint8_t;

constexpr RefActionSet RefActionBit(std::uint8_t refAction) {
  return static_cast<RefActionSet>(1u << refAction);
}

// Resident, applying entries by itself when a window is shown or changes its caption.
constexpr RefActionSet kRefActionsAutomatic =
    RefActionBit(settings::kRefAutoAndManual) | RefActionBit(settings::kRefAutoOnly);
// Resident, applying entries on the user's command.
constexpr RefActionSet kRefActionsOnCommand =
    RefActionBit(settings::kRefAutoAndManual) | RefActionBit(settings::kRefManualOnly);
// Resident, reading an entry's options and group: position display, snapping, fixing and
// group following. Entries that are never applied still count here.
constexpr RefActionSet kRefActionsAnyUse = kRefActionsAutomatic | kRefActionsOnCommand |
                                           RefActionBit(settings::kRefNever);
// Configurator, selecting the entry that fits the window picked with the finder.
constexpr RefActionSet kRefActionsFinder = kRefActionsAutomatic | kRefActionsOnCommand;

// Scores.
constexpr std::int32_t kScorePattern = 1;
constexpr std::int32_t kScoreCaption = 2;
constexpr std::int32_t kScoreClass = 4;
constexpr std::int32_t kScoreExact = kScoreCaption + kScoreClass;

// Searches group and all groups below it. Entries whose RefAction is above 7 or not in
// refActions are ignored, and so are entries with an empty caption when needCaption is set.
// priority is the score an entry must exceed on entry (callers pass 0) and the best score
// found on return (unchanged when nothing better was found). Returns the best entry or
// nullptr; its group is entry->Group(). Caption patterns are matched with `matcher`.
settings::TEstablishWindowInfo* FindEntry(TCaptionMatcher& matcher,
                                          const settings::TEstablishGroupInfo& group,
                                          std::string_view caption, std::string_view className,
                                          RefActionSet refActions, bool needCaption,
                                          std::int32_t& priority);

// The same with the program's shared matcher.
settings::TEstablishWindowInfo* FindEntry(const settings::TEstablishGroupInfo& group,
                                          std::string_view caption, std::string_view className,
                                          RefActionSet refActions, bool needCaption,
                                          std::int32_t& priority);

}  // namespace orv::lookup
