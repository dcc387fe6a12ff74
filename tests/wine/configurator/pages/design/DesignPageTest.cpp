// The design page: every control loads from and saves to its setting, the preview follows
// each change at once, the edits clamp what is typed, and the colour buttons open the
// colour panel beside them.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "configurator/pages/design/DesignPage.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/MemoryRegistry.h"
#include "forms/Dpi.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/configurator/pages/PageHost.h"
#include "win/base/Cp932.h"

namespace orv::configurator {
namespace {

using settings::TEstablishDesignInfo;

// Each test starts from a page built on the host's sheet, shown, loaded from a settings object
// over an in-memory registry tree, with queued messages pumped. Tests then drive the controls and
// read the page's getters, or save into a second settings object over the same tree.
class DesignPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page is built before the host is shown, so the WM_SIZE that Show sends lays out a sheet
    // that already holds the page's controls.
    ASSERT_TRUE(page.Build(*host.sheet));
    host.Show();
    page.Load(model);
    page.Shown();  // the font list is filled when the page first shows
    ::orv::test::PumpQueued();
  }
  // PreviewPixel reads these bounds as client coordinates of the preview panel.
  RECT BoxRect() { return page.GradBoxDsnImitation().Bounds(); }
  // RDW_UPDATENOW repaints at once, so the pixel read reflects the latest change rather than a
  // paint still waiting in the queue.
  COLORREF PreviewPixel(int x, int y) {
    HWND wnd = page.PanelDsnPreview().Handle();
    ::RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = ::GetDC(wnd);
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(wnd, dc);
    return c;
  }
  // Selecting everything and replacing it with EM_REPLACESEL changes the text as typing does. The
  // edit's change reaches the page, which the clamp checks depend on. An empty string simply
  // clears the field.
  void Type(forms::Edit& edit, const wchar_t* text) {
    edit.SetFocus();
    edit.SelectAll();
    edit.Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
  }
  // Selects an item as the user's choice does: the list tells its parent.
  static void Pick(forms::ComboBox& combo, int index) {
    // The WM_COMMAND carries the combo's control ID and CBN_SELCHANGE, as a real selection would
    // send to the parent.
    combo.SetItemIndex(index);
    ::SendMessageW(combo.ParentHandle(), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(combo.Handle()), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo.Handle()));
  }

  // A fresh tree per test, so no values leak between tests. The model and every later settings
  // object open the same tree through Opener.
  store::MemoryRegTree registry;
  settings::TEstablishCfgCtrl model{registry.Opener()};
  pagetest::PageHost host;
  // Members initialise in declaration order, so host, and its form, exist before the page is taken
  // from host.form.
  DesignPage& page = host.form->Own<DesignPage>();
};

TEST_F(DesignPageTest, SettingsRoundTripBothDirections) {
  // shownStyle and shownMode are what the combos should show and what Save should write. For the
  // out-of-range case, style 9 and mode 7 come back as 0 and 0.
  const struct {
    uint8_t style, mode;
    const char* fontName;
    int size;
    uint32_t fontColor;
    uint8_t fontStyle;
    uint32_t start, end;
    int smooth;
    int shownStyle, shownMode;
  } cases[] = {
      {0, 0, "Tahoma", 9, 0xFFFFFF, 0, 0xFF0000, 0x000000, 30, 0, 0},
      {3, 1, nullptr, 50, 0x123456, settings::kFontBold | settings::kFontItalic | settings::kFontUnderline,
       0x008080, 0xC0C0C0, 255, 3, 1},
      {2, 1, "Not A Font Here", 1, 0x0000FF, settings::kFontStrikeOut, 0x00FF00, 0xFF00FF, 1, 2, 1},
      {9, 7, "Tahoma", 12, 0, settings::kFontUnderline, 0, 0xFFFFFF, 100, 0, 0},  // out of range
  };
  for (const auto& c : cases) {
    TEstablishDesignInfo& in = model.DesignInfo;
    in.PosViewStyle = c.style;
    in.GradationMode = c.mode;
    // nullptr: a font of the list (the names of the installed fonts depend on the system).
    const std::string fontName = c.fontName ? c.fontName
                                            : win::Cp932FromWide(page.ComboDsnFontName().ItemText(1));
    in.Font = {fontName, c.size, c.fontColor, c.fontStyle};
    in.GradationStartColor = c.start;
    in.GradationEndColor = c.end;
    in.GradationSmooth = c.smooth;
    // The same page is loaded again in each round, so every case also checks that reloading
    // overwrites the previous case's values.
    page.Load(model);
    EXPECT_EQ(page.ComboDsnStyle().ItemIndex(), c.shownStyle);
    EXPECT_EQ(page.ComboDsnGraDirection().ItemIndex(), c.shownMode);
    int fontIndex = page.ComboDsnFontName().ItemIndex();
    // A name missing from the list selects nothing. Save below must still write the stored name
    // unchanged.
    if (fontName == "Not A Font Here") {
      EXPECT_EQ(fontIndex, -1) << "a missing font selects nothing";
    } else {
      ASSERT_GE(fontIndex, 0) << fontName;
      // The selected list entry must be the very name the preview font was made with.
      EXPECT_EQ(page.ComboDsnFontName().ItemText(fontIndex), page.PreviewFont().name);
    }
    EXPECT_EQ(page.EditDsnFontSize().Text(), std::to_wstring(c.size));
    EXPECT_EQ(page.PLCheckDsnFontBold().Checked(), (c.fontStyle & settings::kFontBold) != 0);
    EXPECT_EQ(page.PLCheckDsnFontItalic().Checked(), (c.fontStyle & settings::kFontItalic) != 0);
    EXPECT_EQ(page.PLCheckDsnFontUnder().Checked(), (c.fontStyle & settings::kFontUnderline) != 0);
    EXPECT_EQ(page.BitBtnDsnFontColor().Color(), c.fontColor);
    EXPECT_EQ(page.BitBtnDsnGraBeginColor().Color(), c.start);
    EXPECT_EQ(page.BitBtnDsnGraEndColor().Color(), c.end);
    EXPECT_EQ(page.EditDsnGraSmooth().Text(), std::to_wstring(c.smooth));

    // Save writes into an object the test did not fill by hand, so the checks see what Save
    // produced.
    settings::TEstablishCfgCtrl out(registry.Opener());
    page.Save(out);
    const TEstablishDesignInfo& d = out.DesignInfo;
    EXPECT_EQ(d.PosViewStyle, c.shownStyle);
    EXPECT_EQ(d.GradationMode, c.shownMode);
    EXPECT_EQ(d.Font.Name, fontName) << "the name is saved as stored, listed or not";
    EXPECT_EQ(d.Font.Size, c.size);
    EXPECT_EQ(d.Font.Color, c.fontColor);
    EXPECT_EQ(d.Font.Style, c.fontStyle) << "strike-out passes through";
    EXPECT_EQ(d.GradationStartColor, c.start);
    EXPECT_EQ(d.GradationEndColor, c.end);
    EXPECT_EQ(d.GradationSmooth, c.smooth);
  }
}

// The cases run in order on one page, so each starts from the text left by the one before. The
// font size is held to 1..50 and the smoothness to 1..255. An empty size leaves 12 from the
// previous case, and "x" shows 1.
TEST_F(DesignPageTest, EditsClampWhatIsTypedAtOnce) {
  const struct { forms::Edit& edit; const wchar_t* typed; const wchar_t* shown; } cases[] = {
      {page.EditDsnFontSize(), L"0", L"1"},    {page.EditDsnFontSize(), L"60", L"50"},
      {page.EditDsnFontSize(), L"12", L"12"},  {page.EditDsnFontSize(), L"", L"12"},
      {page.EditDsnGraSmooth(), L"999", L"255"}, {page.EditDsnGraSmooth(), L"0", L"1"},
      {page.EditDsnGraSmooth(), L"x", L"1"},
  };
  for (const auto& c : cases) {
    Type(c.edit, c.typed);
    EXPECT_EQ(c.edit.Text(), c.shown) << c.typed;
  }
  // The last accepted size, 12, also reached the preview font, not just the edit.
  EXPECT_EQ(page.PreviewFont().points, 12);
}

TEST_F(DesignPageTest, PreviewFollowsEveryControl) {
  // Style: the frame's bevels.
  const int bevels[] = {2, 2, 2, 0};
  // Styles 0 to 2 give the frame a bevel of 2; style 3 gives none.
  for (int style = 0; style < 4; ++style) {
    Pick(page.ComboDsnStyle(), style);
    EXPECT_EQ(page.PanelDsnImitation().BevelSize(), bevels[style]) << style;
  }

  // A larger font: a larger frame, centred again.
  RECT before = page.PanelDsnImitation().Bounds();
  Type(page.EditDsnFontSize(), L"20");
  RECT after = page.PanelDsnImitation().Bounds();
  EXPECT_GT(after.right - after.left, before.right - before.left);
  RECT area;
  ::GetClientRect(page.PanelDsnPreview().Handle(), &area);
  // The frame's midpoint must lie within one pixel of the middle of the preview's client area,
  // whose left edge is 0.
  EXPECT_NEAR(after.left + (after.right - after.left) / 2, area.right / 2, 1);
  Type(page.EditDsnFontSize(), L"50");  // wider than the preview: a negative left edge
  EXPECT_LT(page.PanelDsnImitation().Bounds().left, 0);
  // Back to a small size, so the later steps work on a frame that fits the preview.
  Type(page.EditDsnFontSize(), L"9");

  // Bold, italic and underline reach the preview font.
  page.PLCheckDsnFontBold().Send(BM_CLICK);
  EXPECT_TRUE(page.PreviewFont().bold);
  page.PLCheckDsnFontUnder().Send(BM_CLICK);
  EXPECT_TRUE(page.PreviewFont().underline);

  // Direction and smoothness: the box's gradient, one step per pixel at most.
  Pick(page.ComboDsnGraDirection(), 1);
  EXPECT_EQ(page.GradBoxDsnImitation().Direction(), components::gdVertical);
  Type(page.EditDsnGraSmooth(), L"255");
  // The step count is capped by the box's extent along the gradient. For example, smoothness 255
  // on a box 40 pixels tall gives 40 steps.
  const int height = page.GradBoxDsnImitation().Height();
  EXPECT_EQ(page.GradBoxDsnImitation().GradStep(), std::min(255, height));
  Pick(page.ComboDsnGraDirection(), 0);
  const int width = page.GradBoxDsnImitation().Width();
  // Switching back to horizontal recomputes the cap from the width, without retyping the
  // smoothness.
  EXPECT_EQ(page.GradBoxDsnImitation().GradStep(), std::min(255, width));
  settings::TEstablishCfgCtrl out(registry.Opener());
  page.Save(out);
  EXPECT_EQ(out.DesignInfo.GradationSmooth, 255) << "the saved smoothness stays as set";

  // The preview's pixels: the start colour at the box's left edge.
  RECT box = BoxRect();
  // The left edge, one row below the top, is where the gradient begins.
  EXPECT_EQ(PreviewPixel(box.left, box.top + 1), page.BitBtnDsnGraBeginColor().Color());
  host.PauseForShot();
}

TEST_F(DesignPageTest, ColourButtonOpensThePanelBesideItAndThePickReachesThePreview) {
  ColorButton& start = page.BitBtnDsnGraBeginColor();
  RECT button;
  ::GetWindowRect(start.Handle(), &button);
  ::orv::test::ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  components::TColorPanel* panel = page.ColorPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return panel->Visible(); }, 10000));
  RECT r;
  ::GetWindowRect(panel->Handle(), &r);
  // The panel's top-left corner sits on the button's bottom-left corner.
  EXPECT_EQ(r.left, button.left);
  EXPECT_EQ(r.top, button.bottom) << "below the button while there is room";
  // The panel opens on the button's current colour.
  EXPECT_EQ(panel->CurrentColor(), start.Color());

  // Red (cell 9) by mouse.
  RECT cell = panel->Grid().CellRect(9);
  // The cell centre is in the grid's client coordinates; it is converted to the screen for
  // ClickAt.
  POINT pt{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ::ClientToScreen(panel->Grid().Handle(), &pt);
  ::orv::test::ClickAt(pt);
  // The pick both closes the panel and sets the button's colour; the gradient box's start colour
  // follows it.
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return start.Color() == RGB(255, 0, 0); }, 10000));
  EXPECT_FALSE(panel->Visible());
  EXPECT_EQ(page.GradBoxDsnImitation().StartColor(), RGB(255, 0, 0));
  // The button shows the swatch in its picture.
  bool swatchShown = false;
  {
    ::RedrawWindow(start.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = ::GetDC(start.Handle());
    RECT client;
    ::GetClientRect(start.Handle(), &client);
    // Scans the middle row of the button's client area for any pure red pixel. The swatch may sit
    // anywhere along that row.
    for (int x = 0; x < client.right && !swatchShown; ++x)
      swatchShown = ::GetPixel(dc, x, client.bottom / 2) == RGB(255, 0, 0);
    ::ReleaseDC(start.Handle(), dc);
  }
  EXPECT_TRUE(swatchShown);

  // The font colour button colours the preview's text.
  ColorButton& font = page.BitBtnDsnFontColor();
  ::GetWindowRect(font.Handle(), &button);
  ::orv::test::ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  // The second button opens the same panel object that the first one used.
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return panel->Visible(); }, 10000));
  cell = panel->Grid().CellRect(11);  // yellow
  pt = POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ::ClientToScreen(panel->Grid().Handle(), &pt);
  ::orv::test::ClickAt(pt);
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return font.Color() == RGB(255, 255, 0); }, 10000));
  EXPECT_EQ(page.PreviewFont().color, RGB(255, 255, 0));
  EXPECT_EQ(page.GradBoxDsnImitation().Font().color, RGB(255, 255, 0));
}

TEST_F(DesignPageTest, ColourPanelOpensAboveAButtonNearTheBottomOfTheScreen) {
  RECT form;
  ::GetWindowRect(host.form->Handle(), &form);
  const int screen = ::GetSystemMetrics(SM_CYSCREEN);
  ::SetWindowPos(host.form->Handle(), nullptr, form.left, screen - (form.bottom - form.top) + 40, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER);
  ColorButton& end = page.BitBtnDsnGraEndColor();
  RECT button;
  ::GetWindowRect(end.Handle(), &button);
  // Fewer than 136 pixels remain below the button, so the panel must open above it instead.
  ASSERT_GE(button.bottom + 136, screen);
  // BM_CLICK is sent straight to the button, so no screen position has to be clicked.
  end.Send(BM_CLICK);
  components::TColorPanel* panel = page.ColorPanel();
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return panel->Visible(); }, 10000));
  RECT r;
  ::GetWindowRect(panel->Handle(), &r);
  EXPECT_EQ(r.bottom, button.top);
}

// The measurement: from a change of a design control to the preview having repainted.
// The B, I and U letters at each scale the page is made at: their designed 12-pixel face
// scaled, each letter inside its button.
TEST(DesignPageScale, StyleLettersFollowTheScale) {
  forms::ScopedUiDpi restore(forms::UiDpi());  // the scale as it was, afterwards
  // Each scale builds its own host and page, since the page takes the scale that is current when
  // it is built.
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    forms::SetUiDpi(dpi);
    pagetest::PageHost host;
    DesignPage& page = host.form->Own<DesignPage>();
    ASSERT_TRUE(page.Build(*host.sheet));
    for (components::TCheckBoxEx* box :
         {&page.PLCheckDsnFontBold(), &page.PLCheckDsnFontItalic(), &page.PLCheckDsnFontUnder()}) {
      LOGFONTW lf{};
      ASSERT_TRUE(::GetObjectW(box->Font(), sizeof lf, &lf));
      // A negative lfHeight gives the character height, which must equal the designed 12 pixels
      // scaled.
      EXPECT_EQ(-lf.lfHeight, forms::Scale(12));
      wchar_t text[8] = L"";
      ::GetWindowTextW(box->Handle(), text, 8);
      HDC dc = ::GetDC(box->Handle());
      HGDIOBJ old = ::SelectObject(dc, box->Font());
      SIZE size{};
      ::GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
      ::SelectObject(dc, old);
      ::ReleaseDC(box->Handle(), dc);
      RECT r;
      ::GetClientRect(box->Handle(), &r);
      // The letter's extent, drawn in the button's own font, must fit the button's client
      // rectangle.
      EXPECT_LE(size.cx, r.right);
      EXPECT_LE(size.cy, r.bottom);
    }
    // Only at the screen's own scale, where the page is enlarged to its scaled design size before
    // it is shown.
    if (dpi == forms::ScreenDpi()) {
      // The whole page on the screen for a screenshot (ORV_SHOT_PAUSE_MS).
      ::SetWindowPos(host.form->Handle(), nullptr, 0, 0, forms::Scale(520), forms::Scale(420),
                     SWP_NOMOVE | SWP_NOZORDER);
      host.Show();
      host.PauseForShot();
    }
  }
}

}  // namespace
}  // namespace orv::configurator
