/*
 * Converts between an entry and the plain values of the entry editor, and checks the editor's
 * input. PageFromEntry masks each bit field down to the bits the page shows and turns the list
 * values into item indexes. EntryFromPage writes everything back through the entry's setters. It
 * parses the rectangle texts with RectBoxValue and keeps the entry's own list value when no item
 * is selected.
 */
#include "core/entrypage/EntryPageValues.h"

#include <cstdio>

#include "core/entrypage/EntryRules.h"
#include "core/lookup/CaptionMatcher.h"

namespace orv::entrypage {

namespace {

// The display-state list and the reflect-action list both have this many items, 0..3.
constexpr int kListItems = 4;

// The list item a stored value selects; -1 (nothing selected) for a value naming no item.
int ItemOf(uint8_t stored) { return stored < kListItems ? stored : -1; }

// The value a list stores: its item, or the entry's own value while nothing is selected.
uint8_t ValueOf(int item, uint8_t stored) {
  // Example: item -1 with a stored value of 7 returns 7. An out-of-list value therefore comes back
  // unchanged through PageFromEntry and EntryFromPage.
  return item >= 0 && item < kListItems ? static_cast<uint8_t>(item) : stored;
}

}  // namespace

EntryPageValues ClearedPage() { return EntryPageValues{}; }

EntryPageValues PageFromEntry(const TEstablishWindowInfo& entry) {
  EntryPageValues page;
  // Each mask keeps only the bits the page has boxes for: four register boxes, seven attributes,
  // three rectangle flags and four options.
  page.entryParts = static_cast<uint8_t>(entry.EntryParts & 0x0F);
  page.caption = entry.Caption;
  page.className = entry.ClassName;
  page.dispModeIndex = ItemOf(entry.DispMode);
  // The numbers become texts. EntryFromPage parses them back, and a text that does not parse
  // becomes 0.
  page.rect = {std::to_string(entry.Rect.X), std::to_string(entry.Rect.Y),
               std::to_string(entry.Rect.W), std::to_string(entry.Rect.H)};
  page.attr = static_cast<uint8_t>(entry.Attr & 0x7F);
  page.rectFlags = static_cast<uint8_t>(entry.Rect.RectFlags & 0x07);
  page.options = static_cast<uint8_t>(entry.Options & 0x0F);
  page.refActionIndex = ItemOf(entry.RefAction);
  page.memo = entry.Memo;
  return page;
}

void EntryFromPage(const EntryPageValues& page, TEstablishWindowInfo& entry) {
  entry.SetCaption(page.caption);
  entry.SetClassName(page.className);
  entry.SetDispMode(ValueOf(page.dispModeIndex, entry.DispMode));
  entry.SetAttr(page.attr);
  entry.SetRect(RectBoxValue(page.rect[0]), RectBoxValue(page.rect[1]), RectBoxValue(page.rect[2]),
                RectBoxValue(page.rect[3]), page.rectFlags);
  entry.SetOptions(page.options);
  entry.SetEntryParts(page.entryParts);
  entry.SetRefAction(ValueOf(page.refActionIndex, entry.RefAction));
  entry.SetMemo(page.memo);
}

bool CanRegister(const EntryPageValues& page) {
  // A caption alone or a class alone is enough to register.
  return !page.caption.empty() || !page.className.empty();
}

std::optional<std::string> PatternWarning(const std::string& caption) {
  std::optional<pattern::ERegExpParser> error = lookup::CheckCaptionPattern(caption);
  if (!error) return std::nullopt;
  char position[64];
  std::snprintf(position, sizeof position, "%d文字目にエラーがあります。", error->ErrorPos());
  // The warning has two parts joined by a carriage return, with the position line second.
  return std::string("キャプションは有効な正規表現ではありません。") + "\r" + position;
}

std::string MemoAfterCaptionDblClick(const std::string& caption, const std::string& memo) {
  // A memo that is not empty is never overwritten, and an empty caption leaves an empty memo
  // empty.
  return !caption.empty() && memo.empty() ? caption : memo;
}

}  // namespace orv::entrypage
