/*
 * Restores, changes and applies the entry list's sort order. A stored column is checked against
 * the column count. A header click flips the direction or keeps it. CompareEntries orders two
 * entries by the chosen column and negates the result for descending.
 */
#include "core/entrypage/EntrySort.h"

#include "core/entrypage/EntryRules.h"
#include "core/settings/EstablishFormInfo.h"

namespace orv::entrypage {

namespace {
// Three-way result of two numbers: 1 when a is larger, -1 when smaller, 0 when equal.
int Sign(int a, int b) { return a == b ? 0 : a > b ? 1 : -1; }
}  // namespace

SortOrder RestoredSort(int32_t storedColumn, bool storedDescending) {
  if (storedColumn < 0 || storedColumn >= settings::kEntryListColumns) return SortOrder{};
  return SortOrder{storedColumn, storedDescending};
}

SortOrder ClickColumn(SortOrder current, int32_t clicked) {
  if (clicked == current.column) current.descending = !current.descending;
  current.column = clicked;
  return current;
}

int CompareEntries(const TEstablishWindowInfo& a, const TEstablishWindowInfo& b, SortOrder order) {
  int result = 0;
  switch (order.column) {
    case 0: result = Sign(EntryImageIndex(a), EntryImageIndex(b)); break;
    case 1: result = a.Caption.compare(b.Caption); break;
    case 2: result = a.ClassName.compare(b.ClassName); break;
    case 3: result = Sign(a.RefAction, b.RefAction); break;
    case 4: result = a.Memo.compare(b.Memo); break;
    // A column outside 0 to 4 leaves result at 0, so every pair compares equal and the direction
    // makes no difference.
    default: break;
  }
  return order.descending ? -result : result;
}

}  // namespace orv::entrypage
