#include "core/reentry/BusyGuard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using orv::reentry::BusyScope;
using orv::reentry::BusyState;
using orv::reentry::DeferredMessage;

TEST(BusyGuard, IdleHandlesAtOnce) {
  std::vector<DeferredMessage> posted;
  BusyState state([&](const DeferredMessage& m) { posted.push_back(m); });
  EXPECT_FALSE(state.Busy());
  EXPECT_FALSE(state.DeferIfBusy(0x111, 32773, 0));
  EXPECT_TRUE(posted.empty());
}

TEST(BusyGuard, DefersUntilTheOutermostScopeEndsThenPostsInArrivalOrderOnce) {
  std::vector<DeferredMessage> posted;
  BusyState state([&](const DeferredMessage& m) { posted.push_back(m); });
  {
    BusyScope outer(state);
    EXPECT_TRUE(state.DeferIfBusy(0x111, 32773, 1));
    {
      BusyScope inner(state);
      EXPECT_TRUE(state.DeferIfBusy(0x111, 32773, 0));
      EXPECT_TRUE(state.DeferIfBusy(0x111, 32773, 1));  // the same again: posted once
    }
    EXPECT_TRUE(state.Busy());
    EXPECT_TRUE(posted.empty());
  }
  EXPECT_FALSE(state.Busy());
  EXPECT_EQ(posted, (std::vector<DeferredMessage>{{0x111, 32773, 1}, {0x111, 32773, 0}}));

  // The next operation starts with nothing deferred.
  posted.clear();
  { BusyScope again(state); }
  EXPECT_TRUE(posted.empty());
}

TEST(BusyGuard, APostThatRunsAnotherOperationDefersAfresh) {
  // The poster may be called while the state is already idle again; a message handled
  // at once from it must not be lost or looped.
  std::vector<DeferredMessage> posted;
  BusyState* self = nullptr;
  BusyState state([&](const DeferredMessage& m) {
    posted.push_back(m);
    EXPECT_FALSE(self->Busy());
  });
  self = &state;
  {
    BusyScope scope(state);
    state.DeferIfBusy(1, 2, 3);
  }
  EXPECT_EQ(posted.size(), 1u);
}

}  // namespace
