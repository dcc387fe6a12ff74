// The resident's face laid out at 96, 120, 144 and 192 pixels per inch, in this process:
// the tray menu's rows as the system measures them (WM_MEASUREITEM), its images, emblem
// slices and fonts; the icons' pictures for each scale; the position display's bevels,
// font and padding. One row per window and scale.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cfgpages/PosViewStyle.h"
#include "core/posview/PositionView.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "forms/Form.h"
#include "forms/Panel.h"
#include "resident/PositionDisplayLayout.h"
#include "resident/ResidentTray.h"
#include "tests/wine/common/LayoutCheck.h"
#include "win/base/Cp932.h"
#include "win/base/Handles.h"

namespace orv::resident {
namespace {

using orv::forms::ScaleFor;
namespace layout = orv::test::layout;

class Host : public orv::forms::Form {
 public:
  explicit Host(orv::forms::Application& app) : Form(app) {
    orv::forms::FormParams p;
    p.className = L"OrvResidentLayoutHost";
    p.caption = L"resident layout";
    p.style = WS_POPUP | WS_VISIBLE;
    p.centreOnScreen = false;
    p.left = 100;
    p.top = 100;
    p.width = 300;
    p.height = 60;
    EXPECT_TRUE(CreateForm(p));
  }
};

class ResidentLayoutTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { orv::forms::SetUiDpi(orv::forms::ScreenDpi()); }
  int Dpi() const { return GetParam(); }
  orv::forms::Application app{::GetModuleHandleW(nullptr)};
  bool initialized = app.Initialize(L"resident layout test");
  Host& host = app.Own<Host>(app);
};

SIZE TextSize(HFONT font, const std::wstring& text) {
  orv::win::WindowDc screen(nullptr);
  orv::win::SelectedObject selected(screen.get(), font);
  RECT r{0, 0, 0, 0};
  ::DrawTextW(screen.get(), text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

int FontHeight(HFONT font) {
  orv::win::WindowDc screen(nullptr);
  orv::win::SelectedObject selected(screen.get(), font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(screen.get(), &metrics);
  return metrics.tmHeight;
}

struct Measured {
  int height = 0;
  int width = 0;
};

// What the system asks the menu's owner when it opens the menu, for item `index`.
Measured MeasureItem(orv::forms::Form& owner, const orv::forms::PopupMenu& menu, int index) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_DATA | MIIM_FTYPE;
  const UINT command = orv::forms::PopupMenu::CommandOf(index);
  EXPECT_TRUE(::GetMenuItemInfoW(menu.Handle(), command, FALSE, &info)) << index;
  EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << index;
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_MENU;
  measure.itemID = command;
  measure.itemData = info.dwItemData;
  owner.Send(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
  return Measured{static_cast<int>(measure.itemHeight), static_cast<int>(measure.itemWidth)};
}

// The tray menu with images and the emblem, laid out for the scale; its rows measured.
struct TrayMenuAt {
  ResidentTray tray;
  std::vector<Measured> rows;
  TrayMenuAt(orv::forms::Form& owner, int dpi) : tray(owner, [](TrayTag) {}) {
    tray.SetupCoolMenu(true);
    tray.SetupMenuEmblem();
    tray.LayOutMenuFor(dpi);
    for (int i = 0; i < tray.Menu().Count(); ++i) rows.push_back(MeasureItem(owner, tray.Menu(), i));
  }
};

TEST_P(ResidentLayoutTest, TrayMenu) {
  // The 96 pixel per inch menu, for the font heights to compare with.
  int height96 = 0;
  {
    TrayMenuAt at96(host, 96);
    height96 = FontHeight(at96.tray.CoolMenu()->ItemFont(false, false));
  }
  TrayMenuAt menu(host, Dpi());
  const orv::components::TPopupCool& cool = *menu.tray.CoolMenu();
  // The fonts follow the scale (the system's menu font, as large as on that monitor).
  const int height = FontHeight(cool.ItemFont(false, false));
  EXPECT_NEAR(height, height96 * Dpi() / 96, 2) << "menu font at " << Dpi();
  // Images at the scaled size, each from a picture of its own (checked below).
  const SIZE images = layout::ImageListSize(menu.tray.MenuImages());
  EXPECT_EQ(images.cx, ScaleFor(16, Dpi()));
  EXPECT_EQ(images.cy, ScaleFor(16, Dpi()));
  const int emblemWidth = ScaleFor(20, Dpi());
  const int textStart = emblemWidth + ScaleFor(5 + 16 + 5, Dpi());
  // The menu is as wide as its widest row (and the system adds the check mark's width).
  int menuWidth = 0;
  for (const Measured& row : menu.rows) menuWidth = std::max(menuWidth, row.width);
  menuWidth += ::GetSystemMetrics(SM_CXMENUCHECK);
  for (int i = 0; i < menu.tray.Menu().Count(); ++i) {
    const orv::forms::MenuItem& item = menu.tray.Menu().Item(i);
    SCOPED_TRACE(::testing::Message() << "item " << i);
    const Measured row = menu.rows[static_cast<size_t>(i)];
    // The emblem's slice: as wide as the emblem drawn for this scale, as high as the row.
    const SIZE slice = layout::BitmapSize(menu.tray.EmblemSliceOf(i));
    EXPECT_EQ(slice.cx, emblemWidth);
    EXPECT_EQ(slice.cy, row.height);
    if (item.IsSeparator()) {
      EXPECT_EQ(row.height, ScaleFor(10, Dpi()));
      continue;
    }
    EXPECT_GE(row.height, ScaleFor(20, Dpi()));
    // The caption fits the row in the font it is drawn with (bold for the default item),
    // with the image column and the emblem before it.
    const SIZE text = TextSize(cool.ItemFont(false, item.isDefault), item.caption);
    EXPECT_GE(row.height, text.cy + 2) << "text " << text.cx << "x" << text.cy;
    EXPECT_GE(row.height, ScaleFor(16, Dpi()) + 2);
    EXPECT_GE(menuWidth, textStart + text.cx) << "text " << text.cx << "x" << text.cy;
  }
}

// The width of the icon resource `name`'s picture that the system takes for `size`
// pixels: equal to `size` when the icon holds a picture of that size (none is stretched).
int IconPictureWidth(const wchar_t* name, int size) {
  HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC group = ::FindResourceW(module, name, RT_GROUP_ICON);
  if (!group) return 0;
  auto* directory = static_cast<BYTE*>(::LockResource(::LoadResource(module, group)));
  const int id = ::LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
  HRSRC picture = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_ICON);
  if (!picture) return 0;
  const auto* header = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(module, picture)));
  return header ? header->biWidth : 0;
}

TEST_P(ResidentLayoutTest, IconPictures) {
  // The tray icon at the small-icon size, the menu images at their designed 16 pixels.
  const int size = ScaleFor(16, Dpi());
  for (const wchar_t* name : {L"MAINICON", L"Z_PAUSE", L"MENU_PAUSE", L"MENU_SNAPPOS", L"MENU_SNAPSIZE",
                              L"MENU_REFLECT", L"MENU_REFRESH", L"MENU_PROPERTY", L"MENU_HELP",
                              L"MENU_RESUME"}) {
    EXPECT_EQ(IconPictureWidth(name, size), size) << orv::win::Cp932FromWide(name);
  }
}

struct DisplayCase {
  int style;
  int points;
};

TEST_P(ResidentLayoutTest, PositionDisplay) {
  const std::wstring sample = orv::win::WideFromCp932(orv::posview::kSizingSample);
  for (const DisplayCase c : {DisplayCase{0, 9}, DisplayCase{1, 9}, DisplayCase{2, 9}, DisplayCase{3, 9},
                              DisplayCase{2, 20}}) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << ", " << c.points << " pt");
    const orv::cfgpages::PosViewLook& look = orv::cfgpages::LookOfStyle(c.style);
    orv::forms::FontSpec font;
    font.points = c.points;
    // As the resident makes it: a panel filling the window, the box filling the panel.
    auto& panel = host.Own<orv::forms::Panel>();
    ASSERT_TRUE(panel.Create(orv::forms::Placement{&host, 0, 0, 0, 0}));
    auto& box = host.Own<orv::components::TGradBox>(panel);
    box.SetAlign(orv::forms::Align::kClient);

    // The display is the resident's main window: it is laid out at the program's scale.
    orv::forms::SetUiDpi(96);
    const SIZE size96 = LayOutPositionDisplay(panel, box, look, font);
    const SIZE digit96 = box.TextExtent(L"0");
    ::SetWindowPos(host.Handle(), nullptr, 0, 0, size96.cx, size96.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    panel.SetPixelBounds(RECT{0, 0, size96.cx, size96.cy});
    const std::vector<std::string> at96 = layout::Findings(host.Handle());
    orv::forms::SetUiDpi(Dpi());
    const SIZE size = LayOutPositionDisplay(panel, box, look, font);
    ::SetWindowPos(host.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    panel.SetPixelBounds(RECT{0, 0, size.cx, size.cy});

    // The bevels as wide as designed at this scale; the box starts inside them.
    const int bevels = (look.inner != orv::cfgpages::Bevel::None) + (look.outer != orv::cfgpages::Bevel::None);
    EXPECT_EQ(panel.Inset(), bevels * ScaleFor(look.bevelWidth, Dpi()));
    const std::vector<std::string> found = layout::NewFindings(at96, layout::Findings(host.Handle()));
    EXPECT_TRUE(found.empty()) << layout::Lines(found);
    const SIZE text = box.TextExtent(sample);
    const SIZE digit = box.TextExtent(L"0");
    EXPECT_NEAR(digit.cy, digit96.cy * Dpi() / 96, 2) << "font at " << Dpi();
    EXPECT_EQ(size.cx - text.cx, ScaleFor(10, Dpi()));
    EXPECT_EQ(size.cy - digit.cy, ScaleFor(10, Dpi()));
    // The text fits inside the bevels.
    const RECT inside = box.Bounds();
    EXPECT_GE(inside.right - inside.left, text.cx);
    EXPECT_GE(inside.bottom - inside.top, text.cy);
    EXPECT_EQ(inside.left, bevels * ScaleFor(look.bevelWidth, Dpi()));
    EXPECT_EQ(inside.top, bevels * ScaleFor(look.bevelWidth, Dpi()));
    host.Free(box);
    host.Free(panel);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ResidentLayoutTest, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Dpi" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace orv::resident
