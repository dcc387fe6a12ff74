// The decisions of group following that need no window system: which kinds there are,
// which group switch and sound belong to each, which hook events start a run, and the
// offset of a move run.
#pragma once

#include <cstdint>

#include "hooklib/HookMessages.h"

namespace orv::follow {

// Numbers of the follow kinds: the lParam of WM_FOLLOWDONE and the index of the slots.
enum Kind : int { kActivate = 0, kMove = 1, kMinRestore = 2, kClose = 3 };
constexpr int kKinds = 4;

struct KindInfo {
  const char* name;        // for the trace
  std::uint8_t actionBit;  // the group's Actions bit that switches it on
  const char* sound;       // played at the end of a run in which a window followed
};

// Indexed by Kind.
inline constexpr KindInfo kKindInfo[kKinds] = {
    {"activate", 1 << 1, "GroupActionActive"},
    {"move", 1 << 0, "GroupActionMove"},
    {"minrestore", 1 << 3, "GroupActionMinimize"},
    {"close", 1 << 2, "GroupActionClose"},
};

constexpr bool ValidKind(std::int64_t kind) { return kind >= 0 && kind < kKinds; }

constexpr bool GroupFollows(std::uint8_t groupActions, Kind kind) {
  return (groupActions & kKindInfo[kind].actionBit) != 0;
}

// WM_HOOK_ACTIVATE: the low word of lParam is WA_ACTIVE or WA_CLICKACTIVE, not WA_INACTIVE.
constexpr bool ActivationStartsRun(std::uint64_t lParam) { return (lParam & 0xFFFF) != 0; }

// WM_HOOK_MINRESTORE: SC_MINIMIZE or SC_RESTORE.
constexpr bool MinRestoreStartsRun(std::uint64_t lParam) {
  return lParam == orv::hook::kScMinimize || lParam == orv::hook::kScRestore;
}

struct Point32 {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// FMoveOffset of a move run: start minus end, both in screen coordinates. The end position
// of a framed child is given in its parent's client coordinates (as it is placed), so the
// parent's client origin on the screen is added first; for a top-level window the origin
// is (0, 0).
constexpr Point32 MoveOffset(Point32 startScreen, Point32 endPlaced, Point32 parentOrigin) {
  return {startScreen.x - (endPlaced.x + parentOrigin.x),
          startScreen.y - (endPlaced.y + parentOrigin.y)};
}

// Where a member goes: its own position minus the offset.
constexpr Point32 FollowedPosition(Point32 member, Point32 offset) {
  return {member.x - offset.x, member.y - offset.y};
}

}  // namespace orv::follow
