// Two programs saving at once (a second settings window started with /DEBUG, each closing
// and saving): the store's operations take turns, so that neither save finds its keys taken
// away half-way, and what is stored afterwards is one program's tree, whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/native/store/TestRegistry.h"
#include "win/registry/StoreLock.h"
#include "win/registry/UserRegistry.h"

namespace orv::store::test {
namespace {

class ConcurrentSave : public ::testing::Test {
 protected:
  void SetUp() override { ResetTestRegistry(); }
};

// A settings tree of `groups` groups with `entries` entries each.
void Fill(settings::TEstablishCfgCtrl& ctrl, int groups, int entries) {
  for (int g = 0; g < groups; ++g) {
    auto* group = ctrl.GroupCtrl().Root().AddGroup("g" + std::to_string(g), 0);
    for (int e = 0; e < entries; ++e) group->AddEntry("w" + std::to_string(e), "C");
  }
}

// The number of entries in each group when they all have the same number; -1 otherwise.
int EntriesPerGroup(const settings::TEstablishGroupInfo& root) {
  int per = -1;
  for (int g = 0; g < root.GroupCount(); ++g) {
    const int count = root.Groups(g)->EntryCount();
    if (g > 0 && count != per) return -1;
    per = count;
  }
  return per;
}

TEST_F(ConcurrentSave, TwoProgramsSavingAtOnceBothSucceedAndLeaveOneWholeTree) {
  constexpr int kSaves = 25;
  std::atomic<int> failed{0};
  std::atomic<int> ready{0};
  // Both load the empty settings before either saves; then they save side by side.
  auto saver = [&](int groups, int entries) {
    settings::TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    if (!ctrl.LoadAll().Ok()) ++failed;
    Fill(ctrl, groups, entries);
    ++ready;
    while (ready < 2) ::Sleep(0);
    for (int i = 0; i < kSaves; ++i) {
      if (!ctrl.SaveAll().Ok()) ++failed;
    }
  };
  std::thread a(saver, 6, 12), b(saver, 3, 4);
  a.join();
  b.join();
  EXPECT_EQ(failed.load(), 0) << "saves that failed";

  settings::TEstablishCfgCtrl after(&win::OpenUserRegistry);
  ASSERT_TRUE(after.LoadAll().Ok());
  const auto& root = after.GroupCtrl().Root();
  const int groups = root.GroupCount(), per = EntriesPerGroup(root);
  // One program's groups, each with that program's entries.
  EXPECT_TRUE((groups == 6 && per == 12) || (groups == 3 && per == 4))
      << groups << " groups, " << per << " entries per group";
}

TEST_F(ConcurrentSave, AnOperationThatNeverEndsHoldsTheNextOneUpForTheBoundOnly) {
  win::StoreLock held;
  ASSERT_TRUE(held.held());
  bool otherHeld = true;
  ULONGLONG waited = 0;
  std::thread other([&] {
    const ULONGLONG start = ::GetTickCount64();
    win::StoreLock next(300);
    waited = ::GetTickCount64() - start;
    otherHeld = next.held();
  });
  other.join();
  EXPECT_FALSE(otherHeld);
  EXPECT_GE(waited, 250u);
}

}  // namespace
}  // namespace orv::store::test
