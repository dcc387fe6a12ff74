// The entry editor's contents against the entry: EntryFromPage and ShowEntry's values.
#include <gtest/gtest.h>

#include "core/entrypage/EntryPageValues.h"

namespace orv::entrypage {
namespace {

using namespace settings;

// Every page field gets a distinct value and is copied into an entry and back, so a field that is
// dropped or written to the wrong member shows up as a mismatch.
TEST(EntryFromPage, EveryFieldGoesToItsPlaceAndMarksTheEntry) {
  EntryPageValues page;
  page.caption = "無題 - メモ帳";
  page.className = "Notepad";
  page.dispModeIndex = kDispMaximized;
  page.attr = kAttrCaption | kAttrToolWindow;
  // The rectangle boxes hold text. The non-numeric height is stored as 0, and on the way back the
  // page shows "0", not the original text.
  page.rect = {"10", "-20", "300", "x"};
  page.rectFlags = kRectRightBase | kRectPercent;
  page.options = kOptionNoSnap | kOptionFixed;
  page.entryParts = kPartDispMode | kPartAttr;
  page.refActionIndex = kRefNever;
  page.memo = "memo";
  TEstablishWindowInfo entry(nullptr, "", "");
  // Reserved bytes are preset so the test can show that EntryFromPage writes the other rectangle
  // fields but leaves these untouched.
  entry.Rect.Reserved = {1, 2, 3};
  EntryFromPage(page, entry);
  EXPECT_TRUE(entry.Modified);
  EXPECT_EQ(entry.Caption, "無題 - メモ帳");
  EXPECT_EQ(entry.ClassName, "Notepad");
  EXPECT_EQ(entry.DispMode, kDispMaximized);
  EXPECT_EQ(entry.Attr, kAttrCaption | kAttrToolWindow);
  EXPECT_EQ(entry.Rect.X, 10);
  EXPECT_EQ(entry.Rect.Y, -20);
  EXPECT_EQ(entry.Rect.W, 300);
  EXPECT_EQ(entry.Rect.H, 0);  // not a number
  EXPECT_EQ(entry.Rect.RectFlags, kRectRightBase | kRectPercent);
  EXPECT_EQ(entry.Rect.Reserved, (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(entry.Options, kOptionNoSnap | kOptionFixed);
  EXPECT_EQ(entry.EntryParts, kPartDispMode | kPartAttr);
  EXPECT_EQ(entry.RefAction, kRefNever);
  EXPECT_EQ(entry.Memo, "memo");

  // And back: the page shows what was stored (the rectangle as numbers).
  EntryPageValues shown = PageFromEntry(entry);
  EXPECT_EQ(shown.rect, (std::array<std::string, 4>{"10", "-20", "300", "0"}));
  page.rect[3] = "0";
  // Every other field must come back unchanged, including the multi-byte caption.
  EXPECT_EQ(shown.caption, page.caption);
  EXPECT_EQ(shown.className, page.className);
  EXPECT_EQ(shown.dispModeIndex, page.dispModeIndex);
  EXPECT_EQ(shown.attr, page.attr);
  EXPECT_EQ(shown.rectFlags, page.rectFlags);
  EXPECT_EQ(shown.options, page.options);
  EXPECT_EQ(shown.entryParts, page.entryParts);
  EXPECT_EQ(shown.refActionIndex, page.refActionIndex);
  EXPECT_EQ(shown.memo, page.memo);
}

TEST(EntryFromPage, ClearedPageStoresValidListValues) {
  // ClearedPage selects the first item of each list, registers position and size, and puts zero in
  // all four rectangle boxes.
  EntryPageValues page = ClearedPage();
  EXPECT_EQ(page.dispModeIndex, 0);
  EXPECT_EQ(page.refActionIndex, 0);
  EXPECT_EQ(page.entryParts, kPartPosition | kPartSize);
  EXPECT_EQ(page.rect, (std::array<std::string, 4>{"0", "0", "0", "0"}));
  // A list without a selection (index -1) never stores 255: a new entry keeps its valid
  // first values.
  page.dispModeIndex = -1;
  page.refActionIndex = -1;
  page.caption = "c";
  TEstablishWindowInfo entry(nullptr, "", "");
  EntryFromPage(page, entry);
  // With index -1 the entry keeps the values it was constructed with, which the test expects to be
  // kDispNormal and kRefAutoAndManual.
  EXPECT_EQ(entry.DispMode, kDispNormal);
  EXPECT_EQ(entry.RefAction, kRefAutoAndManual);
}

// A stored value that names no item selects none, and is stored again unchanged as long as
// its list is left so; choosing an item stores that item.
TEST(PageFromEntry, StoredValuesOutsideTheListsSelectNothingAndAreKept) {
  // Each of these stored values lies outside both lists, so the page shows them unselected (-1),
  // and saving with -1 leaves the stored byte as it was.
  for (uint8_t stored : {uint8_t{4}, uint8_t{7}, uint8_t{255}}) {
    TEstablishWindowInfo entry(nullptr, "c", "");
    entry.DispMode = stored;
    entry.RefAction = stored;
    EntryPageValues page = PageFromEntry(entry);
    EXPECT_EQ(page.dispModeIndex, -1);
    EXPECT_EQ(page.refActionIndex, -1);
    page.memo = "edited";
    EntryFromPage(page, entry);
    EXPECT_EQ(entry.DispMode, stored);
    EXPECT_EQ(entry.RefAction, stored);
    EXPECT_EQ(entry.Memo, "edited");
    // Picking items 2 and 3 replaces the kept value with the index itself.
    page.dispModeIndex = 2;
    page.refActionIndex = 3;
    EntryFromPage(page, entry);
    EXPECT_EQ(entry.DispMode, 2);
    EXPECT_EQ(entry.RefAction, 3);
  }
  // Values that do name items, 3 for the display mode and 0 for the reference action, select that
  // index directly.
  TEstablishWindowInfo inRange(nullptr, "c", "");
  inRange.DispMode = 3;
  inRange.RefAction = 0;
  EXPECT_EQ(PageFromEntry(inRange).dispModeIndex, 3);
  EXPECT_EQ(PageFromEntry(inRange).refActionIndex, 0);
}

// A default page has neither caption nor class and cannot be registered; either one alone is
// enough.
TEST(CanRegister, NeedsCaptionOrClass) {
  EntryPageValues page;
  EXPECT_FALSE(CanRegister(page));
  page.className = "C";
  EXPECT_TRUE(CanRegister(page));
  // The page is reset to its defaults so that only the caption is set.
  page = {};
  page.caption = "c";
  EXPECT_TRUE(CanRegister(page));
}

TEST(PatternWarning, NamesTheCharacterAtFault) {
  // A well-formed pattern gives no warning. In the faulty one the open parenthesis is the third
  // character counted in characters, not bytes, and the expected two-part text, joined by a
  // carriage return, reports that position.
  EXPECT_FALSE(PatternWarning("^メモ帳$").has_value());
  std::optional<std::string> warning = PatternWarning("メモ(帳");
  ASSERT_TRUE(warning.has_value());
  EXPECT_EQ(*warning, std::string("キャプションは有効な正規表現ではありません。\r"
                                  "3文字目にエラーがあります。"));
}

// The caption fills the memo only when the memo is empty; an existing memo wins, and an empty
// caption leaves the memo empty.
TEST(MemoAfterCaptionDblClick, FillsOnlyAnEmptyMemoFromACaption) {
  EXPECT_EQ(MemoAfterCaptionDblClick("cap", ""), "cap");
  EXPECT_EQ(MemoAfterCaptionDblClick("cap", "mine"), "mine");
  EXPECT_EQ(MemoAfterCaptionDblClick("", ""), "");
}

}  // namespace
}  // namespace orv::entrypage
