// The entry list's order: which column it is sorted by, which way, and the comparison.
#pragma once

#include <cstdint>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::entrypage {

using settings::TEstablishWindowInfo;

struct SortOrder {
  int32_t column = 0;      // 0 registered parts (by list image), 1 caption, 2 class,
                           // 3 reflect action, 4 memo
  bool descending = false;
};

// The stored order to restore. A stored column that names no column sorts by column 0,
// ascending.
SortOrder RestoredSort(int32_t storedColumn, bool storedDescending);

// A click on a column header: the same column again turns the direction round, another
// column sorts by it in the current direction.
SortOrder ClickColumn(SortOrder current, int32_t clicked);

// Negative, 0 or positive as a sorts before, with or after b. Texts compare byte by byte,
// letter case counting.
int CompareEntries(const TEstablishWindowInfo& a, const TEstablishWindowInfo& b, SortOrder order);

}  // namespace orv::entrypage
