// The entry editor's contents as plain values, and how they map to an entry and back
// (ShowEntry and EntryFromPage without the controls).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::entrypage {

using settings::TEstablishWindowInfo;

struct EntryPageValues {
  std::string caption;
  std::string className;
  int dispModeIndex = 0;  // item of the display-state list, -1 none
  uint8_t attr = 0;       // the seven attribute boxes, as Attr bits
  std::array<std::string, 4> rect = {"0", "0", "0", "0"};  // texts of X, Y, W, H
  uint8_t rectFlags = 0;  // base right, base bottom, percent boxes
  uint8_t options = 0;    // the four option boxes
  uint8_t entryParts = settings::kPartPosition | settings::kPartSize;  // register boxes
  int refActionIndex = 0;  // item of the reflect-action list, -1 none
  std::string memo;
};

// The page as it stands before any entry or window was shown. Both lists select their first
// item, so that what is registered from it holds valid values.
EntryPageValues ClearedPage();

// What ShowEntry puts on the page. A stored list value that names no item selects none.
EntryPageValues PageFromEntry(const TEstablishWindowInfo& entry);

// EntryFromPage: writes the page into the entry through its setters, in the order caption,
// class, display state, attributes, rectangle, options, register boxes, reflect action, memo.
// Disabled fields are taken as they stand. A list without a selection leaves the entry's
// value as it is (a stored value outside the list survives an update that leaves it alone).
void EntryFromPage(const EntryPageValues& page, TEstablishWindowInfo& entry);

// Register and update need a caption or a class.
bool CanRegister(const EntryPageValues& page);

// When the caption is to be a pattern and does not compile: the warning the user sees,
// naming the position of the fault. Nothing when it compiles.
std::optional<std::string> PatternWarning(const std::string& caption);

// Double-click in the caption box: the memo it leaves (the caption, when the memo was empty).
std::string MemoAfterCaptionDblClick(const std::string& caption, const std::string& memo);

}  // namespace orv::entrypage
