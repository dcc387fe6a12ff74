// What a picked window puts on the entry page.
#include <gtest/gtest.h>

#include "core/finder/CaptureValues.h"
#include "core/settings/StyleBits.h"

namespace orv::finder {
namespace {

using namespace orv::settings;

// Has no extended bits, so with an extended style of 0 it yields no topmost or tool-window
// attribute.
constexpr std::uint32_t kOverlappedWindow = 0x00CF0000u;  // caption, sysmenu, frame, boxes

TEST(CaptureValues, DisplayStateHiddenWinsOverMinimisedOverMaximised) {
  struct Case {
    bool visible, iconic, zoomed;
    std::uint8_t state;
  };
  // Precedence, case by case: not visible gives hidden whatever the other flags are, and iconic
  // wins over zoomed, so visible, iconic and zoomed together give minimised.
  const Case cases[] = {
      {true, false, false, kDispNormal},     {true, true, false, kDispMinimized},
      {true, false, true, kDispMaximized},   {true, true, true, kDispMinimized},
      {false, true, false, kDispHidden},     {false, false, true, kDispHidden},
      {false, false, false, kDispHidden},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayStateOf(c.visible, c.iconic, c.zoomed), c.state)
        << c.visible << c.iconic << c.zoomed;
  }
}

TEST(CaptureValues, AttributeBoxesFromStyles) {
  struct Case {
    const char* label;
    std::uint32_t style, exStyle;
    std::uint8_t attr;
  };
  // Each expected value is the union of the kAttr flags the two style words should set, compared
  // as one 8-bit mask.
  const Case cases[] = {
      {"overlapped window", kOverlappedWindow, 0,
       kAttrCaption | kAttrThickFrame | kAttrSysMenu | kAttrMinimizeBox | kAttrMaximizeBox},
      {"plain popup", kWsPopup, 0, 0},
      // A thin border alone is not a title bar; the dialog-frame half of WS_CAPTION is.
      {"border only", kWsPopup | kWsBorder, 0, 0},
      {"dialog frame only", kWsPopup | kWsDlgFrame, 0, kAttrCaption},
      {"tool window on top", kWsPopup | kWsCaption | kWsSysMenu, kWsExTopmost | kWsExToolWindow,
       kAttrCaption | kAttrSysMenu | kAttrTopmost | kAttrToolWindow},
      // Extended bits are read from the extended style only.
      {"topmost bit in the wrong word", kWsExTopmost | kWsExToolWindow, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AttributesOf(c.style, c.exStyle), c.attr) << c.label;
}

TEST(CaptureValues, WindowFillsThePageInAbsolutePixels) {
  WindowSnapshot w;
  w.exists = true;
  w.caption = "\x83\x81\x83\x82 - memo";  // double-byte text passes through untouched
  w.className = "Notepad";
  w.visible = true;
  w.zoomed = true;
  w.left = -8;
  w.top = 20;
  w.right = 400;
  w.bottom = 320;
  w.style = kOverlappedWindow;
  w.exStyle = kWsExTopmost;

  const auto page = CaptureValues(w);
  EXPECT_EQ(page.caption, w.caption);
  EXPECT_EQ(page.className, "Notepad");
  // Visible and zoomed but not iconic, so the display state is maximised.
  EXPECT_EQ(page.dispModeIndex, kDispMaximized);
  // The rectangle is four decimal strings: left and top as given, then width and height, here 400
  // - (-8) = 408 and 320 - 20 = 300.
  EXPECT_EQ(page.rect, (std::array<std::string, 4>{"-8", "20", "408", "300"}));
  EXPECT_EQ(page.rectFlags, 0);  // no base right, base bottom or percent
  EXPECT_EQ(page.options, 0);
  // Position and size are the entry parts a captured page starts with.
  EXPECT_EQ(page.entryParts, kPartPosition | kPartSize);
  EXPECT_EQ(page.refActionIndex, kRefAutoAndManual);
  EXPECT_EQ(page.attr, kAttrCaption | kAttrThickFrame | kAttrSysMenu | kAttrMinimizeBox |
                           kAttrMaximizeBox | kAttrTopmost);
  EXPECT_EQ(page.memo, "");
}

TEST(CaptureValues, NoWindowEmptiesThePage) {
  WindowSnapshot gone;  // e.g. the configurator's own window, or one that has closed
  gone.caption = "left over";
  gone.style = kOverlappedWindow;
  gone.left = 5;
  // exists is left false, so the leftover caption, style and left value are all ignored and the
  // page comes back empty.
  const auto page = CaptureValues(gone);
  EXPECT_EQ(page.caption, "");
  EXPECT_EQ(page.className, "");
  EXPECT_EQ(page.dispModeIndex, kDispNormal);
  EXPECT_EQ(page.rect, (std::array<std::string, 4>{"0", "0", "0", "0"}));
  EXPECT_EQ(page.attr, 0);
  // Even an empty page keeps position and size as its entry parts.
  EXPECT_EQ(page.entryParts, kPartPosition | kPartSize);
}

TEST(CaptureValues, ExtremeRectangleDoesNotOverflow) {
  WindowSnapshot w;
  w.exists = true;
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int before it is
  // negated.
  w.left = -2147483647 - 1;
  w.right = 2147483647;
  w.top = 0;
  w.bottom = 0;
  // The width 2147483647 - (-2147483648) = 4294967295 does not fit in 32 signed bits, so it must
  // be formed in wider arithmetic to print exactly.
  EXPECT_EQ(CaptureValues(w).rect[2], "4294967295");
}

}  // namespace
}  // namespace orv::finder
