// The configurator's own window state. Only the configurator keeps it
// (TEstablishCfgCtrl::FormInfo); the resident neither reads nor stores it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/settings/EstablishOptions.h"

namespace orv::settings {

// The configurator's pages, in the order of its page selector.
constexpr int32_t kPageCount = 5;
// The columns of the entry list.
constexpr int32_t kEntryListColumns = 5;

struct TEstablishFormInfo {
  uint8_t WndState = 0;  // 0 normal, 1 minimised, 2 maximised
  std::array<int32_t, 4> Bounds{};  // left, top, width, height of the restored placement
  int32_t GroupTreeWidth = 0;
  std::array<int32_t, kEntryListColumns> EntryListWidth{};  // 0 keeps the designed width
  int32_t ActivePage = 1;  // 0..kPageCount-1
  bool FinderToolVisible = true;
  bool HideThisWnd = false;
  bool FindHideWnd = false;
  int32_t SortColumn = 0;  // 0..kEntryListColumns-1
  bool SortMode = false;  // true: descending
  TColor PageIconBkGndStartColor = 0;
  TColor PageIconBkGndEndColor = 0;

  // i is a column of the entry list, 0..4.
  int32_t& ColumnWidth(int i) { return EntryListWidth[static_cast<size_t>(i)]; }
};

}  // namespace orv::settings
