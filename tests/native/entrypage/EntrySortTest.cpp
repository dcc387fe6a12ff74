// The entry list's sort order: column clicks, the restored order, the comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/entrypage/EntrySort.h"

namespace orv::entrypage {
namespace {

using namespace settings;

// ClickColumn flips the direction on the same column and keeps it on a new one, so the first move
// from column 0 to column 1 stays ascending.
TEST(SortOrder, ClickingTheSameColumnTurnsTheDirectionRound) {
  SortOrder order = RestoredSort(0, false);
  order = ClickColumn(order, 1);
  EXPECT_EQ(order.column, 1);
  EXPECT_FALSE(order.descending);
  order = ClickColumn(order, 1);
  EXPECT_TRUE(order.descending);
  order = ClickColumn(order, 4);  // another column keeps the direction
  EXPECT_EQ(order.column, 4);
  EXPECT_TRUE(order.descending);
}

// Columns 0 to 4 are restored with their direction; any other column becomes 0 and also loses the
// descending flag.
TEST(SortOrder, RestoredFromStoreStoredColumnOutsideTheListIsColumnZeroAscending) {
  struct Case {
    int32_t column;
    bool descending;
    SortOrder restored;
  } cases[] = {{2, true, {2, true}},  {4, false, {4, false}}, {0, true, {0, true}},
               {5, true, {0, false}}, {-1, true, {0, false}}, {1000, false, {0, false}}};
  for (const Case& c : cases) {
    SortOrder order = RestoredSort(c.column, c.descending);
    EXPECT_EQ(order.column, c.restored.column) << c.column;
    EXPECT_EQ(order.descending, c.restored.descending) << c.column;
  }
}

// Entries are owned through unique_ptr so the references Add returns stay valid as the vector
// grows. Order stable-sorts pointers to them and spells the result out by memo.
struct SortFixture : ::testing::Test {
  std::vector<std::unique_ptr<TEstablishWindowInfo>> entries;
  TEstablishWindowInfo& Add(const char* caption, const char* cls, uint8_t ref, const char* memo) {
    entries.push_back(std::make_unique<TEstablishWindowInfo>(nullptr, caption, cls));
    entries.back()->RefAction = ref;
    entries.back()->Memo = memo;
    return *entries.back();
  }
  std::string Order(SortOrder order) {
    std::vector<const TEstablishWindowInfo*> items;
    for (auto& e : entries) items.push_back(e.get());
    // stable_sort keeps insertion order among entries that compare equal, and the expected strings
    // rely on that.
    std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) {
      return CompareEntries(*a, *b, order) < 0;
    });
    std::string names;
    for (auto* e : items) names += e->Memo;
    return names;
  }
};

// The memos 1 to 4 name the entries. Column 0 sorts by image index, 1 by caption bytes, 2 by
// class, 3 by reference action and 4 by memo.
TEST_F(SortFixture, EachColumnSortsByItsKeyBothWays) {
  Add("b", "", kRefNever, "1");             // image 3
  Add("B", "Z", kRefAutoAndManual, "2");    // image 6
  Add("", "a", kRefManualOnly, "3");        // image 4
  Add("\x83\x81", "", kRefAutoOnly, "4");   // a double-byte caption sorts after ASCII
  EXPECT_EQ(Order({0, false}), "1432");
  EXPECT_EQ(Order({0, true}), "2314");  // equal images keep their order
  EXPECT_EQ(Order({1, false}), "3214");  // "", "B", "b", 0x83...: bytes, letter case counting
  EXPECT_EQ(Order({1, true}), "4123");
  EXPECT_EQ(Order({2, false}), "1423");  // "" "" "Z" "a"
  EXPECT_EQ(Order({3, false}), "2431");
  EXPECT_EQ(Order({3, true}), "1342");
  EXPECT_EQ(Order({4, true}), "4321");
}

// Two entries that differ only in memo must compare 0 in columns 0 to 3 in both directions, so
// descending order never turns a tie into an ordering.
TEST_F(SortFixture, EqualKeysCompareEqualBothWays) {
  TEstablishWindowInfo& a = Add("same", "", 0, "x");
  TEstablishWindowInfo& b = Add("same", "", 0, "y");
  for (int column = 0; column < 4; ++column)
    for (bool descending : {false, true})
      EXPECT_EQ(CompareEntries(a, b, {column, descending}), 0) << column;
}

}  // namespace
}  // namespace orv::entrypage
