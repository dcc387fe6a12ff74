// The entry editor's control rules: enabling, coupling, rectangle boxes, list letters and
// images, the selection after a deletion.
#include <gtest/gtest.h>

#include "core/entrypage/EntryRules.h"

namespace orv::entrypage {
namespace {

using namespace settings;

// Each row pairs a control with bits that should or should not enable it. Y follows kPartPosition
// and H follows kPartSize, X stays off under kPartSize alone, W stays off under kPartPosition
// alone, and other attributes also need fullAttr.
TEST(GateEnabled, EachGatedControlFollowsItsRegisterBox) {
  struct Case {
    Gated control;
    uint8_t parts;
    bool fullAttr;
    bool enabled;
  } cases[] = {
      {Gated::DispMode, 0, true, false},
      {Gated::DispMode, kPartDispMode, false, true},
      {Gated::RectX, kPartSize, true, false},
      {Gated::RectY, kPartPosition, true, true},
      {Gated::RectW, kPartPosition, true, false},
      {Gated::RectH, kPartSize, false, true},
      {Gated::AttrStayOnTop, kPartAttr, false, true},  // 95/98: only "always on top"
      {Gated::AttrOther, kPartAttr, false, false},
      {Gated::AttrOther, kPartAttr, true, true},       // NT, or /DEBUG
      {Gated::AttrOther, 0x0F & ~kPartAttr, true, false},
      {Gated::AttrStayOnTop, 0, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GateEnabled(c.control, c.parts, c.fullAttr), c.enabled)
        << static_cast<int>(c.control) << " parts " << int(c.parts) << " full " << c.fullAttr;
}

// Unticking size clears only the right and bottom bases and keeps kRectPercent; ticking size keeps
// the bases as they are.
TEST(RectCoupling, UntickingSizeDropsTheBasesTickingABaseTicksSize) {
  const uint8_t bases = kRectRightBase | kRectBottomBase;
  RectBoxes unticked = AfterSizeClick({kPartPosition, bases | kRectPercent});
  EXPECT_EQ(unticked.parts, kPartPosition);
  EXPECT_EQ(unticked.rectFlags, kRectPercent);
  RectBoxes ticked = AfterSizeClick({kPartSize, bases});
  EXPECT_EQ(ticked.rectFlags, bases);

  // Each argument holds the boxes after the click, so parts 0 with a base set means a base was
  // just ticked while size was off; kPartSize is then added and any position bit is kept.
  EXPECT_EQ(AfterBaseClick({0, kRectBottomBase}).parts, kPartSize);
  EXPECT_EQ(AfterBaseClick({kPartPosition, kRectRightBase}).parts, kPartPosition | kPartSize);
  // Unticking a base, or the percent box, leaves size alone.
  EXPECT_EQ(AfterBaseClick({0, 0}).parts, 0);
  EXPECT_EQ(AfterBaseClick({0, kRectPercent}).parts, 0);
}

TEST(RectBoxes, EnterReadsTheNumberExitFallsBackToTheSpin) {
  struct Case {
    const char* text;
    int spinStart;
  } enters[] = {{"12", 12}, {"-999", -999}, {"abc", 0}, {"", 0}, {"12a", 0}, {"99999", 9999}};
  // Entering a box seeds the spin with the parsed number. Text that is not wholly a number gives
  // 0, and 99999 is limited to 9999.
  for (const auto& c : enters) EXPECT_EQ(RectSpinStart(c.text), c.spinStart) << c.text;

  struct Exit {
    const char* text;
    int spin;
    const char* shown;
  } exits[] = {{"-123", 5, "-123"}, {"0", 5, "0"}, {"ab", 42, "42"}, {"", -7, "-7"},
               {"+5", 1, "5"},      {"12x", 3, "3"}, {"-", 9, "9"}};
  // Leaving a box keeps text that parses as a whole number, normalised so that "+5" becomes "5".
  // Any other text is replaced by the spin's value, so a lone minus sign shows 9.
  for (const auto& c : exits) EXPECT_EQ(RectTextOnExit(c.text, c.spin), c.shown) << c.text;

  EXPECT_EQ(RectBoxValue("1024"), 1024);
  EXPECT_EQ(RectBoxValue("-5"), -5);
  EXPECT_EQ(RectBoxValue("x1"), 0);  // not a number: stored as 0
}

// Letters always come out in D, A, P, Z order whatever the bit positions, and only the four part
// bits produce letters.
TEST(EntryPartLetters, AlwaysInTheOrderDAPZ) {
  EXPECT_EQ(EntryPartLetters(0), "");
  EXPECT_EQ(EntryPartLetters(kPartDispMode | kPartAttr | kPartSize), "DAZ");
  EXPECT_EQ(EntryPartLetters(kPartPosition | kPartSize), "PZ");
  EXPECT_EQ(EntryPartLetters(0x0F), "DAPZ");
  EXPECT_EQ(EntryPartLetters(0xF0 | kPartAttr), "A");  // bits beyond the four show nothing
}

// The image shows what the entry matches on: nothing, or a regular-expression caption alone, gives
// 2; a plain caption alone gives 3; a class alone gives 4 with or without the flag; both give 5
// with the flag and 6 without it.
TEST(EntryImageIndex, FromWhatTheEntryMatchesOn) {
  struct Case {
    const char* caption;
    const char* cls;
    bool regExp;
    int image;
  } cases[] = {{"", "", false, 2},       {"", "", true, 2},       {"cap", "", true, 2},
               {"cap", "", false, 3},    {"", "Cls", false, 4},   {"", "Cls", true, 4},
               {"cap", "Cls", true, 5},  {"cap", "Cls", false, 6}};
  for (const Case& c : cases) {
    TEstablishWindowInfo entry(nullptr, c.caption, c.cls);
    entry.Options = c.regExp ? kOptionRegExp : 0;
    EXPECT_EQ(EntryImageIndex(entry), c.image) << c.caption << "/" << c.cls << "/" << c.regExp;
  }
}

// The arguments are the deleted index and the count before deletion. The next item slides into the
// deleted index, and deleting the last item selects count − 2, so 3 − 2 = 1.
TEST(SelectionAfterDelete, NextElsePreviousElseNone) {
  EXPECT_EQ(SelectionAfterDelete(0, 3), 0);   // the former second item
  EXPECT_EQ(SelectionAfterDelete(1, 3), 1);
  EXPECT_EQ(SelectionAfterDelete(2, 3), 1);   // the last: the new last one
  EXPECT_EQ(SelectionAfterDelete(0, 1), -1);  // the only one: nothing
}

// Indexes past the list, such as 4 or 255, give an empty string rather than failing.
TEST(RefActionText, ListTextOrEmpty) {
  EXPECT_STREQ(RefActionText(kRefManualOnly).c_str(), "手動反映のみ");
  EXPECT_EQ(RefActionText(4), "");
  EXPECT_EQ(RefActionText(255), "");
}

}  // namespace
}  // namespace orv::entrypage
