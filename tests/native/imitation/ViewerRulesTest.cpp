// Which windows the desktop viewer shows, how it asks them for icons, and where a click
// moves an imitation.
#include <gtest/gtest.h>

#include <vector>

#include "core/imitation/ViewerRules.h"

namespace orv::imitation {
namespace {

TEST(ViewerRules, WhichWindowsTheFactsLeaveOut) {
  struct Case {
    const char* what;
    WindowFacts facts;
    bool outWithoutHidden;
    bool outWithHidden;
  };
  const Case cases[] = {
      {"visible", {false, true, false, false}, false, false},
      {"hidden", {false, false, false, false}, true, false},
      {"cloaked", {false, true, true, false}, true, false},
      {"hidden and cloaked", {false, false, true, false}, true, false},
      {"own", {true, true, false, false}, true, true},
      {"own and hidden", {true, false, false, false}, true, true},
      {"child", {false, true, false, true}, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuledOut(c.facts, false), c.outWithoutHidden) << c.what;
    EXPECT_EQ(RuledOut(c.facts, true), c.outWithHidden) << c.what << ", hidden included";
  }
}

// Answers from a table and records the questions.
struct FakeWindow {
  IconAnswer big = IconAnswer::kNone;
  IconAnswer cls = IconAnswer::kNone;
  IconAnswer drag = IconAnswer::kNone;
  std::vector<IconSource> asked;
  IconProbe::Ask Ask() {
    return [this](IconSource source) {
      asked.push_back(source);
      switch (source) {
        case IconSource::kBigIcon: return big;
        case IconSource::kClassIcon: return cls;
        case IconSource::kDragIcon: return drag;
      }
      return IconAnswer::kNone;
    };
  }
};

TEST(ViewerRules, IconSourcesAreAskedInOrderUntilOneAnswers) {
  using A = IconAnswer;
  using S = IconSource;
  struct Case {
    const char* what;
    A big, cls, drag;
    bool hasIcon;
    std::vector<S> asked;
  };
  const Case cases[] = {
      {"no icon anywhere", A::kNone, A::kNone, A::kNone, false, {S::kBigIcon, S::kClassIcon, S::kDragIcon}},
      {"big icon", A::kIcon, A::kIcon, A::kIcon, true, {S::kBigIcon}},
      {"class icon", A::kNone, A::kIcon, A::kNone, true, {S::kBigIcon, S::kClassIcon}},
      {"drag icon only", A::kNone, A::kNone, A::kIcon, true, {S::kBigIcon, S::kClassIcon, S::kDragIcon}},
      {"no answer to the first question", A::kNoAnswer, A::kNone, A::kNone, true, {S::kBigIcon}},
      {"no answer to the drag icon", A::kNone, A::kNone, A::kNoAnswer, true,
       {S::kBigIcon, S::kClassIcon, S::kDragIcon}},
  };
  for (const Case& c : cases) {
    IconProbe probe;
    FakeWindow w{c.big, c.cls, c.drag, {}};
    EXPECT_EQ(probe.HasIcon(7, w.Ask()), c.hasIcon) << c.what;
    EXPECT_EQ(w.asked, c.asked) << c.what;
  }
}

TEST(ViewerRules, AThreadThatDidNotAnswerIsNotAskedAgain) {
  IconProbe probe;
  FakeWindow hung{IconAnswer::kNoAnswer, IconAnswer::kNone, IconAnswer::kNone, {}};
  EXPECT_TRUE(probe.HasIcon(42, hung.Ask()));
  EXPECT_TRUE(probe.Unresponsive(42));
  // Another window of the same thread: shown, nothing asked.
  FakeWindow sibling;
  EXPECT_TRUE(probe.HasIcon(42, sibling.Ask()));
  EXPECT_TRUE(sibling.asked.empty());
  // Windows of other threads are still asked, and one without icon stays out.
  FakeWindow other;
  EXPECT_FALSE(probe.HasIcon(43, other.Ask()));
  EXPECT_EQ(other.asked.size(), 3u);
  EXPECT_FALSE(probe.Unresponsive(43));
  // A new rebuild starts with a new probe that asks again.
  IconProbe next;
  FakeWindow again;
  EXPECT_FALSE(next.HasIcon(42, again.Ask()));
  EXPECT_EQ(again.asked.size(), 3u);
}

TEST(ViewerRules, ClickMovesAnImitationToTheFrontOrBack) {
  EXPECT_EQ(MoveOnClick(true, false), StackMove::kFront);   // left
  EXPECT_EQ(MoveOnClick(true, true), StackMove::kBack);     // Shift+left
  EXPECT_EQ(MoveOnClick(false, false), StackMove::kBack);   // right or middle
  EXPECT_EQ(MoveOnClick(false, true), StackMove::kFront);   // Shift+right or middle
}

}  // namespace
}  // namespace orv::imitation
