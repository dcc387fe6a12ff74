/*
 * Chooses the notice by edition first: a 64-bit resident speaks only when its hook host does not
 * run, and a 32-bit one only on 64-bit Windows.
 */
#include "core/hookhost/TrackingNotice.h"

namespace orv::hookhost {

std::optional<TrackingNotice> UntrackedNotice(const HookReach& reach) {
  if (reach.edition64) {
    if (reach.hostWorks) return std::nullopt;
    return TrackingNotice{"notice: 32-bit programs are not tracked",
                          "32ビットのプログラムは追跡されません"};
  }
  if (!reach.system64) return std::nullopt;
  return TrackingNotice{"notice: 64-bit programs are not tracked; the 64-bit edition tracks both",
                        "64ビットのプログラムは追跡されません(64ビット版は両方を追跡)"};
}

}  // namespace orv::hookhost
