#include "core/hookhost/TrackingNotice.h"

#include <gtest/gtest.h>

namespace orv::hookhost {
namespace {

TEST(TrackingNotice, WhoSaysWhat) {
  struct Case {
    HookReach reach;
    const char* trace;  // nullptr: no notice
  } cases[] = {
      {{false, false, false}, nullptr},  // 32-bit edition on 32-bit Windows: every program is 32-bit
      {{false, true, false}, "notice: 64-bit programs are not tracked; the 64-bit edition tracks both"},
      {{true, true, true}, nullptr},  // 64-bit edition, host running
      {{true, true, false}, "notice: 32-bit programs are not tracked"},
  };
  for (const Case& c : cases) {
    const auto notice = UntrackedNotice(c.reach);
    ASSERT_EQ(notice.has_value(), c.trace != nullptr) << c.reach.edition64 << c.reach.system64 << c.reach.hostWorks;
    if (notice) {
      EXPECT_EQ(notice->trace, c.trace);
      EXPECT_FALSE(notice->tip.empty());
    }
  }
  // The 32-bit edition on a 64-bit system points at the 64-bit edition; the texts are the
  // code page 932 bytes the tooltip shows.
  EXPECT_EQ(UntrackedNotice({false, true, false})->tip,
            "64ビットのプログラムは追跡されません(64ビット版は両方を追跡)");
  EXPECT_EQ(UntrackedNotice({true, true, false})->tip, "32ビットのプログラムは追跡されません");
}

}  // namespace
}  // namespace orv::hookhost
