// The four follow kinds' slots of the main window. A kind is idle (source 0), running
// (source = the reported handle of the window that started it) or blocked (source 1). Any
// WM_FOLLOWDONE for a kind returns it to idle. The reload command blocks all four, so that
// no follow run starts while the group tree is replaced.
#pragma once

#include <array>
#include <cstdint>

#include "core/follow/FollowRules.h"

namespace orv::settings {
class TEstablishGroupInfo;
}

namespace orv::resident {

enum FollowKind : int {
  kFollowActivate = orv::follow::kActivate,
  kFollowMove = orv::follow::kMove,
  kFollowMinRestore = orv::follow::kMinRestore,
  kFollowClose = orv::follow::kClose
};
constexpr int kFollowKinds = orv::follow::kKinds;
constexpr std::uint32_t kFollowBlocked = 1;

struct FollowSlots {
  std::array<const orv::settings::TEstablishGroupInfo*, kFollowKinds> group{};
  std::array<std::uint32_t, kFollowKinds> source{};
  std::array<int, kFollowKinds> count{};

  void BlockAll() {
    for (int k = 0; k < kFollowKinds; ++k) {
      group[k] = nullptr;  // the group tree is about to be replaced
      source[k] = kFollowBlocked;
    }
  }
  bool Idle(int kind) const { return source[kind] == 0; }
  // Clears the slot; returns how many windows followed in the run that ends.
  int Done(int kind) {
    int followed = count[kind];
    group[kind] = nullptr;
    source[kind] = 0;
    count[kind] = 0;
    return followed;
  }
};

}  // namespace orv::resident
