// FindEntry over small group trees: each case lists its groups and entries, the window,
// the caller's RefActions and NeedCaption, and the entry and score expected.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/lookup/FindEntry.h"
#include "core/settings/EstablishGroupInfo.h"

namespace orv::lookup {
namespace {

using settings::TEstablishGroupCtrl;
using settings::TEstablishGroupInfo;
using settings::TEstablishWindowInfo;

// One entry to put in the tree; rows that leave out RegExp and RefAction get a plain caption and
// settings::kRefAutoAndManual.
struct EntryRow {
  const char* Name;  // for the expectation only
  const char* Group;  // path of group names below the root, "/"-separated
  const char* Caption;
  const char* ClassName;
  bool RegExp = false;
  std::uint8_t RefAction = settings::kRefAutoAndManual;
};

// One FindEntry call: the rows to build, the window's caption and class, the caller's RefActions
// and NeedCaption, and the result; Priority is the score FindEntry writes back, starting from 0.
struct LookupCase {
  const char* Title;
  std::vector<EntryRow> Entries;
  const char* Caption;
  const char* ClassName;
  RefActionSet RefActions;
  bool NeedCaption;
  const char* Expected;  // entry name, nullptr for none
  std::int32_t Priority;
};

// Lets gtest name a failing parameter by its Title rather than by dumping the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.Title; }

// Builds the tree in the order the entries are listed; groups appear in order of first
// mention, so a case lists its groups in depth-first order.
class Tree {
 public:
  // Rows are added in list order, so entries within a group, and the groups GroupAt creates, keep
  // the order the case lists them in; names_ records which Name each new entry pointer belongs to.
  explicit Tree(const std::vector<EntryRow>& rows) {
    for (const EntryRow& row : rows) {
      TEstablishWindowInfo* e = GroupAt(row.Group).AddEntry(row.Caption, row.ClassName);
      // Sets the pattern bit on top of whatever Options AddEntry left, so the caption is read as a
      // pattern rather than compared as plain text.
      if (row.RegExp) e->Options |= settings::kOptionRegExp;
      e->RefAction = row.RefAction;
      names_[e] = row.Name;
    }
  }

  TEstablishGroupInfo& Root() { return ctrl_.Root(); }
  // Walks the "/"-separated path from the root one name at a time, reusing a child of that name or
  // adding one, so "G2/Sub" yields root, then G2, then Sub under it; an empty path returns the
  // root itself.
  TEstablishGroupInfo& GroupAt(const std::string& path) {
    TEstablishGroupInfo* g = &ctrl_.Root();
    std::string::size_type from = 0;
    while (from < path.size()) {
      std::string::size_type to = path.find('/', from);
      if (to == std::string::npos) to = path.size();
      const std::string name = path.substr(from, to - from);
      TEstablishGroupInfo* child = nullptr;
      // No break: the last child with the name wins, but within this tree GroupAt adds a child
      // only when none has the name, so there is at most one.
      for (int i = 0; i < g->GroupCount(); ++i)
        if (g->Groups(i)->Name == name) child = g->Groups(i);
      g = child ? child : g->AddGroup(name, 0);
      // Steps past the "/"; after the last name, to is path.size() and from becomes one more,
      // which ends the loop.
      from = to + 1;
    }
    return *g;
  }
  // A null result maps to nullptr for EXPECT_STREQ; at() throws for a pointer this tree did not
  // create, so a stray result fails loudly instead of reading as a name.
  const char* NameOf(const TEstablishWindowInfo* e) const { return e ? names_.at(e) : nullptr; }

 private:
  TEstablishGroupCtrl ctrl_;
  // Keyed by the pointers AddEntry returned, so a found entry is identified by its own pointer,
  // not by its caption.
  std::map<const TEstablishWindowInfo*, const char*> names_;
};

class FindEntryCases : public ::testing::TestWithParam<LookupCase> {};

// Each case gets a new tree and matcher, and the score starts at 0, so any entry that fits at all
// can win.
TEST_P(FindEntryCases, ReturnsBestEntryAndScore) {
  const LookupCase& c = GetParam();
  Tree tree(c.Entries);
  TCaptionMatcher matcher;
  std::int32_t priority = 0;
  const TEstablishWindowInfo* found =
      FindEntry(matcher, tree.Root(), c.Caption, c.ClassName, c.RefActions, c.NeedCaption, priority);
  EXPECT_STREQ(tree.NameOf(found), c.Expected);
  EXPECT_EQ(priority, c.Priority);
}

constexpr RefActionSet kAll = kRefActionsAnyUse;
constexpr std::uint8_t kManual = settings::kRefManualOnly;
constexpr std::uint8_t kNever = settings::kRefNever;

// From the cases below: caption and class together score 6, class alone 4, plain caption alone 2
// and a pattern alone 1; ties go to the first entry met, with a group's own entries before its
// sub-groups, depth first.
INSTANTIATE_TEST_SUITE_P(All, FindEntryCases, ::testing::Values(
    LookupCase{"class beats exact caption",
               {{"A", "G", "Untitled - Editor", ""}, {"B", "G", "", "EditWnd"}},
               "Untitled - Editor", "EditWnd", kAll, false, "B", 4},
    LookupCase{"exact caption and class beat pattern and class",
               {{"A", "G", "Editor", "EditWnd", true}, {"B", "G", "Untitled - Editor", "EditWnd"}},
               "Untitled - Editor", "EditWnd", kAll, false, "B", 6},
    LookupCase{"pattern alone scores 1",
               {{"A", "G", "Edit", "", true}},
               "Untitled - Editor", "EditWnd", kAll, false, "A", 1},
    LookupCase{"tie goes to the group met first depth first",
               {{"A", "G1/Sub", "メモ帳", "Notepad"}, {"B", "G2", "メモ帳", "Notepad"}},
               "メモ帳", "Notepad", kAll, false, "A", 6},
    LookupCase{"tie within a group goes to the first entry",
               {{"A", "G", "", "Notepad"}, {"B", "G", "", "Notepad"}},
               "x", "Notepad", kAll, false, "A", 4},
    LookupCase{"a group's own entries come before its sub-groups",
               {{"A", "G", "", "Notepad"}, {"B", "G/Sub", "", "Notepad"}},
               "x", "Notepad", kAll, false, "A", 4},
    LookupCase{"sub-group result replaces only a worse one",
               {{"A", "G", "", "Notepad"}, {"B", "G/Sub", "x", ""}, {"C", "G/Sub/Deep", "x", "Notepad"}},
               "x", "Notepad", kAll, false, "C", 6},
    LookupCase{"later sibling group better",
               {{"A", "G1", "x", ""}, {"B", "G2", "", "Notepad"}},
               "x", "Notepad", kAll, false, "B", 4},
    LookupCase{"caption compared with case",
               {{"A", "G", "Editor", ""}},
               "editor", "EditWnd", kAll, false, nullptr, 0},
    LookupCase{"plain '*' is no wildcard",
               {{"A", "G", "*", ""}},
               "Editor", "EditWnd", kAll, false, nullptr, 0},
    LookupCase{"plain '*' fits the caption '*'",
               {{"A", "G", "*", ""}},
               "*", "EditWnd", kAll, false, "A", 2},
    LookupCase{"anchored pattern fits at the start",
               {{"A", "G", "^Untitled", "", true}},
               "Untitled - Editor", "", kAll, false, "A", 1},
    LookupCase{"anchored pattern does not fit elsewhere",
               {{"A", "G", "^Untitled", "", true}},
               "Editor - Untitled", "", kAll, false, nullptr, 0},
    LookupCase{"Japanese pattern",
               {{"A", "G", "^[ぁ-ん]+ - メモ帳$", "", true}},
               "むだい - メモ帳", "Notepad", kAll, false, "A", 1},
    LookupCase{"class must fit too",
               {{"A", "G", "x", "Other"}},
               "x", "Notepad", kAll, false, nullptr, 0},
    LookupCase{"NeedCaption ignores entries without caption",
               {{"A", "G", "", "Notepad"}, {"B", "G", "メモ", "", true}},
               "メモ帳", "Notepad", kRefActionsAutomatic, true, "B", 1},
    LookupCase{"RefActions {0,1} ignore RefAction 2 even when exact",
               {{"A", "G", "x", "Notepad", false, kManual}, {"B", "G", "", "Notepad"}},
               "x", "Notepad", kRefActionsAutomatic, false, "B", 4},
    LookupCase{"RefActions {0,2} take RefAction 2",
               {{"A", "G", "x", "Notepad", false, kManual}},
               "x", "Notepad", kRefActionsOnCommand, false, "A", 6},
    LookupCase{"RefAction 3 counts for any use but not for the finder",
               {{"A", "G", "x", "Notepad", false, kNever}},
               "x", "Notepad", kRefActionsFinder, false, nullptr, 0},
    LookupCase{"RefAction above 7 ignored whatever the set",
               {{"A", "G", "x", "Notepad", false, 9}},
               "x", "Notepad", 0xFF, false, nullptr, 0},
    LookupCase{"entry with neither caption nor class is never returned",
               {{"A", "G", "", ""}},
               "x", "Notepad", kAll, false, nullptr, 0},
    LookupCase{"empty tree", {}, "x", "Notepad", kAll, false, nullptr, 0}));

TEST(FindEntryTest, ExactFitStopsBeforeLaterGroups) {
  // Once an entry scores 6 nothing later can win, and no later pattern is even compiled:
  // the second group's pattern does not compile, so trying it would be reported.
  Tree tree({{"A", "G1", "x", "Notepad"}, {"B", "G2", "(", "", true}});
  TCaptionMatcher matcher;
  int reports = 0;
  // Counts every pattern the matcher fails to compile; zero afterwards shows G2's "(" was never
  // tried.
  matcher.SetProblemReporter([&](std::string_view, const pattern::ERegExpParser&) { ++reports; });
  std::int32_t priority = 0;
  EXPECT_STREQ(tree.NameOf(FindEntry(matcher, tree.Root(), "x", "Notepad", kAll, false, priority)), "A");
  EXPECT_EQ(priority, 6);
  EXPECT_EQ(reports, 0);
}

TEST(FindEntryTest, PriorityOnEntryMustBeExceeded) {
  Tree tree({{"A", "G", "", "Notepad"}, {"B", "G", "x", ""}});
  TCaptionMatcher matcher;
  // The priority passed in is a floor to beat: A's class fit scores 4, which only equals it, and
  // B's plain caption scores 2, so nothing is returned.
  std::int32_t priority = 4;
  EXPECT_EQ(FindEntry(matcher, tree.Root(), "x", "Notepad", kAll, false, priority), nullptr);
  EXPECT_EQ(priority, 4);  // unchanged when nothing better
}

TEST(FindEntryTest, SearchOfOneGroupStaysInItsSubtree) {
  // Group following asks whether another window belongs to the leader's group.
  Tree tree({{"A", "G1", "", "Notepad"}, {"B", "G2", "", "Calc"}, {"C", "G2/Sub", "", "Paint"}});
  TCaptionMatcher matcher;
  std::int32_t priority = 0;
  // Starting at G2 leaves G1 out, so the window whose class is Notepad finds nothing even though A
  // would fit it.
  EXPECT_EQ(FindEntry(matcher, tree.GroupAt("G2"), "x", "Notepad", kAll, false, priority), nullptr);
  priority = 0;
  // The search still descends from G2 into G2/Sub and finds C there.
  EXPECT_STREQ(tree.NameOf(FindEntry(matcher, tree.GroupAt("G2"), "x", "Paint", kAll, false, priority)),
               "C");
}

// Two malformed texts appear three times in all; the same matcher serves five lookups, and each
// distinct text is reported once, on the first.
TEST(FindEntryTest, MalformedPatternFitsNothingAndIsReportedOncePerText) {
  Tree tree({{"Bad1", "G", "メモ帳(", "", true},
             {"Bad2", "G", "[", "", true},
             {"Bad1again", "G2", "メモ帳(", "", true},
             {"Good", "G2", "メモ帳", "", true}});
  TCaptionMatcher matcher;
  std::vector<std::pair<std::string, int>> reports;
  matcher.SetProblemReporter([&](std::string_view pattern, const pattern::ERegExpParser& e) {
    reports.emplace_back(std::string(pattern), e.ErrorPos());
  });
  // Every lookup still returns Good with score 1, so a failed pattern neither stops the search nor
  // fits anything.
  for (int event = 0; event < 5; ++event) {
    std::int32_t priority = 0;
    EXPECT_STREQ(tree.NameOf(FindEntry(matcher, tree.Root(), "メモ帳(1)", "Notepad", kAll, false, priority)),
                 "Good");
    EXPECT_EQ(priority, 1);
  }
  // Reports come in the order the patterns are met; the position counts characters, so "(" after
  // three double-byte characters is at 4, and Bad1again adds nothing because its text was already
  // reported.
  const std::vector<std::pair<std::string, int>> expected = {{"メモ帳(", 4}, {"[", 1}};
  EXPECT_EQ(reports, expected);
}

}  // namespace
}  // namespace orv::lookup
