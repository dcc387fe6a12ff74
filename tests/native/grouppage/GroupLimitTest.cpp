// Which groups a save leaves out once all 32 numbers are taken, and the box that names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/grouppage/GroupLimit.h"

namespace orv::grouppage {
namespace {

using settings::TEstablishGroupCtrl;
using settings::TEstablishGroupInfo;

// 32 numbered groups "g0".."g31" below the root.
void FillNumbers(TEstablishGroupCtrl& ctrl) {
  // Each group is added directly below the root with no actions, and kMaxGroups of them take every
  // number.
  for (int i = 0; i < settings::kMaxGroups; ++i) ctrl.Root().AddGroup("g" + std::to_string(i), 0);
}

TEST(GroupsLeftOut, NamesEachGroupWithoutANumberOnceWithTheEntriesLostBelowIt) {
  TEstablishGroupCtrl ctrl;
  EXPECT_TRUE(GroupsLeftOut(ctrl.Root()).empty());
  FillNumbers(ctrl);
  EXPECT_TRUE(GroupsLeftOut(ctrl.Root()).empty()) << "32 groups are all stored";

  // A 33rd group, placed under g1, gets no number, and its path joins the group names with a
  // backslash.
  TEstablishGroupInfo* late = ctrl.Root().Groups(1)->AddGroup("late", 0);
  late->AddEntry("l0", "");
  TEstablishGroupInfo* extra = ctrl.Root().AddGroup("extra", 0);
  extra->AddEntry("e0", "");
  // Sub-groups of a left-out group are not listed themselves; their entries count toward it, so
  // extra reports 1 + 2 = 3.
  TEstablishGroupInfo* below = extra->AddGroup("below", 0);  // goes with "extra"
  below->AddEntry("b0", "");
  below->AddEntry("b1", "");

  std::vector<LeftOutGroup> left = GroupsLeftOut(ctrl.Root());
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].path, "g1\\late");
  EXPECT_EQ(left[0].entries, 1);
  EXPECT_EQ(left[1].path, "extra");
  EXPECT_EQ(left[1].entries, 3);

  const std::string text = GroupsLeftOutText(left);
  // Each named group is a line indented by two spaces and ended with CRLF, giving its entry count.
  EXPECT_NE(text.find("  g1\\late (ｴﾝﾄﾘ 1 件)\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  extra (ｴﾝﾄﾘ 3 件)\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("below"), std::string::npos) << text;
}

TEST(GroupsLeftOut, ABoxNamesTenAndCountsTheRest) {
  std::vector<LeftOutGroup> many;
  // Twelve groups: the box names the first ten, x0 to x9, and counts the other two in one line.
  for (int i = 0; i < 12; ++i) many.push_back({"x" + std::to_string(i), 0});
  const std::string text = GroupsLeftOutText(many);
  EXPECT_NE(text.find("  x9 ("), std::string::npos);
  EXPECT_EQ(text.find("  x10 ("), std::string::npos);
  EXPECT_NE(text.find("ほか 2 件"), std::string::npos) << text;
}

}  // namespace
}  // namespace orv::grouppage
