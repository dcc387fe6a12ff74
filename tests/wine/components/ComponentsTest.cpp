// The configurator's own controls: what each adds to the standard one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "components/centform/CenterForm.h"
#include "components/checkboxex/CheckBoxEx.h"
#include "components/coolmenu/CoolMenu.h"
#include "components/imagedx/ImageDx.h"
#include "components/imagepanel/ImagePanel.h"
#include "components/multilinelabel/MultiLineLabel.h"
#include "components/trayicon/TrayIcon.h"
#include "forms/Application.h"
#include "forms/PopupMenu.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::components {
namespace {

using orv::forms::Placement;

// A visible popup form at 100,100, 300×200, that owns the controls under test; EXPECT reports a
// failed creation without stopping the fixture's construction.
class Host : public orv::forms::Form {
 public:
  explicit Host(orv::forms::Application& app) : Form(app) {
    orv::forms::FormParams p;
    p.className = L"OrvComponentsHost";
    p.caption = L"components";
    p.style = WS_POPUP | WS_VISIBLE;
    p.centreOnScreen = false;
    p.left = 100;
    p.top = 100;
    p.width = 300;
    p.height = 200;
    EXPECT_TRUE(CreateForm(p));
  }
};

// Members are set up in declaration order: the application, then its Initialize call, then the
// host, which needs both.
class ComponentsTest : public ::testing::Test {
 protected:
  orv::forms::Application app{::GetModuleHandleW(nullptr)};
  bool initialized = app.Initialize(L"components test");
  Host& host = app.Own<Host>(app);
};

TEST_F(ComponentsTest, AHiddenMenuItemIsAbsentAndTypedLettersRunTheRightItem) {
  orv::forms::PopupMenu& menu = host.Own<orv::forms::PopupMenu>();
  // Indexes: Alpha 0, Beta 1, Gamma 2, separator 3, Delta 4.
  for (const wchar_t* caption : {L"&Alpha", L"&Beta", L"&Gamma", L"-", L"&Delta"}) {
    orv::forms::MenuItem item;
    item.caption = caption;
    menu.Add(std::move(item));
  }
  TPopupCool& cool = host.Own<TPopupCool>(host);
  cool.SetMenu(&menu);
  menu.Item(1).visible = false;
  menu.UpdateItem(1);
  // With Beta hidden, the Win32 menu has four items and Gamma moves up to position 1, so Win32
  // positions and menu indexes differ from there on.
  ASSERT_EQ(::GetMenuItemCount(menu.Handle()), 4);
  EXPECT_EQ(::GetMenuItemID(menu.Handle(), 1), orv::forms::PopupMenu::CommandOf(2));
  // Owner-drawn items carry no text for the system to match, so the answers below come from the
  // host's WM_MENUCHAR handling.
  cool.OwnerDrawAll();
  // The answer to a typed letter is a position of the Win32 menu: it must hold that item.
  for (const auto& [letter, index] : {std::pair{L'g', 2}, std::pair{L'd', 4}, std::pair{L'a', 0}}) {
    const LRESULT answer = host.Send(WM_MENUCHAR, MAKEWPARAM(letter, MF_POPUP),
                                     reinterpret_cast<LPARAM>(menu.Handle()));
    EXPECT_EQ(HIWORD(answer), MNC_EXECUTE) << static_cast<char>(letter);
    EXPECT_EQ(::GetMenuItemID(menu.Handle(), LOWORD(answer)),
              orv::forms::PopupMenu::CommandOf(index))
        << static_cast<char>(letter);
  }
  // A hidden item answers to nothing; shown again, it is back in its place.
  EXPECT_EQ(HIWORD(host.Send(WM_MENUCHAR, MAKEWPARAM(L'b', MF_POPUP),
                             reinterpret_cast<LPARAM>(menu.Handle()))),
            MNC_IGNORE);
  menu.Item(1).visible = true;
  menu.UpdateItem(1);
  EXPECT_EQ(::GetMenuItemCount(menu.Handle()), 5);
  // Shown again, Beta is back at position 1 and there are five items.
  EXPECT_EQ(::GetMenuItemID(menu.Handle(), 1), orv::forms::PopupMenu::CommandOf(1));
}

TEST_F(ComponentsTest, AnErrorInATrayIconHandlerStaysInsideItsWindowProcedure) {
  TTrayIcon& icon = host.Own<TTrayIcon>(host.Handle());
  int clicks = 0;
  icon.OnDblClick = [&] {
    ++clicks;
    throw std::runtime_error("handler failed");
  };
  // Starting at -1 shows that SendMessageW did return, and returned 0.
  LRESULT answer = -1;
  // The handler throws inside the window procedure; the exception must not reach SendMessageW's
  // caller.
  EXPECT_NO_THROW(answer = ::SendMessageW(icon.MessageWindow(), TTrayIcon::kCallbackMessage, 1,
                                          WM_LBUTTONDBLCLK));
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(clicks, 1);
  // The icon's window goes on answering.
  icon.OnDblClick = [&] { ++clicks; };
  ::SendMessageW(icon.MessageWindow(), TTrayIcon::kCallbackMessage, 1, WM_LBUTTONDBLCLK);
  EXPECT_EQ(clicks, 2);
}

// Recreating the window must carry over the checked state, the disabled state, the caption and the
// position.
TEST_F(ComponentsTest, CheckBoxExStyleRecreatesThePushLikeButtonKeepingItsState) {
  TCheckBoxEx& box = host.Own<TCheckBoxEx>();
  ASSERT_TRUE(box.Create(Placement{&host, 10, 20, 30, 24}, L"B"));
  box.SetChecked(true);
  box.SetEnabled(false);
  HWND before = box.Handle();
  box.SetStyle(TCheckBoxStyle::cbPushLike);
  EXPECT_NE(box.Handle(), before) << "a new window";
  EXPECT_FALSE(::IsWindow(before));
  EXPECT_TRUE(::GetWindowLongPtrW(box.Handle(), GWL_STYLE) & BS_PUSHLIKE);
  EXPECT_TRUE(box.Checked());
  EXPECT_FALSE(box.IsEnabled());
  EXPECT_EQ(box.Caption(), L"B");
  EXPECT_EQ(box.PixelBounds().left, 10);
  EXPECT_EQ(box.PixelBounds().top, 20);
  box.SetStyle(TCheckBoxStyle::cbNormal);
  EXPECT_FALSE(::GetWindowLongPtrW(box.Handle(), GWL_STYLE) & BS_PUSHLIKE);
}

TEST_F(ComponentsTest, ImageDxTakesTheImageSizeAndDropsADestroyedList) {
  TImageDx& icon = host.Own<TImageDx>();
  ASSERT_TRUE(icon.Create(Placement{&host, 12, 16, 0, 0}));
  // Before any image list is given, the control is 200 pixels wide.
  EXPECT_EQ(icon.PixelWidth(), 200) << "initial size";
  {
    orv::forms::ImageList pages(40, 40);
    icon.SetImages(&pages);
    EXPECT_EQ(icon.PixelWidth(), 40);
    EXPECT_EQ(icon.PixelHeight(), 40);
    EXPECT_EQ(icon.PixelBounds().left, 12) << "position unchanged";
  }
  // Once the list is destroyed at the end of its block, the control no longer points to it.
  EXPECT_EQ(icon.Images(), nullptr);
  ::UpdateWindow(icon.Handle());  // paints without the list
}

// Pixels of a label: text in black on white, default shadow (grey, 2 right and 2 down).
struct Ink {
  // -1 means no pixel of that colour was found. Columns are scanned from the left, so the first
  // hit is the leftmost column; the top is the smallest row seen.
  int firstText = -1, firstShadow = -1;  // leftmost column with that colour
  int topText = -1, topShadow = -1;
};

// Repaints at once, then reads each client pixel: exact black counts as text and RGB(128,128,128)
// as shadow, and any other colour is ignored.
Ink InkOf(HWND wnd) {
  ::RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT r{};
  ::GetClientRect(wnd, &r);
  HDC dc = ::GetDC(wnd);
  Ink ink;
  for (int x = 0; x < r.right; ++x) {
    for (int y = 0; y < r.bottom; ++y) {
      COLORREF c = ::GetPixel(dc, x, y);
      if (c == RGB(0, 0, 0)) {
        if (ink.firstText < 0) ink.firstText = x;
        if (ink.topText < 0 || y < ink.topText) ink.topText = y;
      } else if (c == RGB(128, 128, 128)) {
        if (ink.firstShadow < 0) ink.firstShadow = x;
        if (ink.topShadow < 0 || y < ink.topShadow) ink.topShadow = y;
      }
    }
  }
  ::ReleaseDC(wnd, dc);
  return ink;
}

TEST_F(ComponentsTest, MultiLineLabelShadowSitsBesideTheTextForEachAlignment) {
  TMultiLineLabel& label = host.Own<TMultiLineLabel>();
  ASSERT_TRUE(label.Create(Placement{&host, 0, 0, 120, 40}));
  label.SetColor(RGB(255, 255, 255));
  label.SetFontColor(RGB(0, 0, 0));
  // One solid square glyph gives clear blocks of text and shadow.
  label.SetLines({L"■"});

  label.SetAlignment(HAlign::kLeft);
  Ink left = InkOf(label.Handle());
  ASSERT_GE(left.firstText, 0);
  ASSERT_GE(left.firstShadow, 0);
  EXPECT_EQ(left.firstShadow - left.firstText, 2) << "shadow 2 right of the text";
  EXPECT_EQ(left.topShadow - left.topText, 2) << "and 2 down";

  label.SetAlignment(HAlign::kRight);
  Ink right = InkOf(label.Handle());
  EXPECT_EQ(right.firstShadow - right.firstText, 2);
  // In a 120-wide label, right alignment must move the text more than 60 columns.
  EXPECT_GT(right.firstText, left.firstText + 60) << "right-aligned text sits at the right";

  // Disabled: embossed (no black), the shadow still there.
  label.SetEnabled(false);
  Ink disabled = InkOf(label.Handle());
  EXPECT_EQ(disabled.firstText, -1);
  EXPECT_GE(disabled.firstShadow, 0);
  label.Shadow().SetVisible(false);
  label.SetEnabled(true);
  // With the shadow hidden, no grey pixel is left.
  EXPECT_EQ(InkOf(label.Handle()).firstShadow, -1);
}

TEST_F(ComponentsTest, CenterFormOpensOverItsOwnerAndStaysOnTheWorkArea) {
  RECT work{};
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  // owner holds left, top, width and height in RECT's fields. First case: the 400×260 dialog
  // centred on the 300×200 owner at 100,100 gives left 100 + (300 − 400) / 2 = 50 and top 100 +
  // (200 − 260) / 2 = 70. Second case: centring would go above and left of the work area, so the
  // dialog is held at its corner. Third case: held at the bottom right, with left work.right −
  // 400.
  const struct {
    RECT owner;  // left, top, width, height
    LONG left, top;
  } cases[] = {
      {{100, 100, 300, 200}, 100 + (300 - 400) / 2, 100 + (200 - 260) / 2},  // beyond the owner
      {{work.left, work.top, 100, 60}, work.left, work.top},                  // a small owner in a corner
      {{work.right - 60, work.bottom - 30, 60, 30}, work.right - 400, work.bottom - 260},
  };
  for (const auto& c : cases) {
    ::SetWindowPos(host.Handle(), nullptr, c.owner.left, c.owner.top, c.owner.right,
                   c.owner.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    // A new dialog for each case; each one is destroyed at the end of the loop.
    TCenterForm& dialog = app.Own<TCenterForm>(app);
    orv::forms::FormParams p;
    p.className = L"OrvCentredDialog";
    p.style = WS_POPUP | WS_CAPTION;
    p.width = 400;
    p.height = 260;
    p.owner = host.Handle();
    ASSERT_TRUE(dialog.CreateCentred(p));
    RECT r{};
    ::GetWindowRect(dialog.Handle(), &r);
    EXPECT_EQ(r.left, c.left) << "owner at " << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(r.top, c.top) << "owner at " << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 260);
    ::DestroyWindow(dialog.Handle());
  }
}

TEST_F(ComponentsTest, ImagePanelDrawsItsPictureInsideBevelAndBorder) {
  TImagePanel& panel = host.Own<TImagePanel>();
  orv::forms::PanelStyle style;
  style.bevelInner = orv::forms::Bevel::kLowered;
  style.borderWidth = 5;
  // 60×60 with a 1-pixel lowered bevel and a border of 5: the free area starts at 1 + 5 + 1 = 7
  // and is 60 − 2 × 7 = 46 wide.
  ASSERT_TRUE(panel.Create(Placement{&host, 0, 0, 60, 60}, style));
  // A 4×4 red picture at the free area's corner: inset 1 + 5 + 1.
  HDC screen = ::GetDC(nullptr);
  orv::win::UniqueBitmap red(::CreateCompatibleBitmap(screen, 4, 4));
  {
    // The memory DC and the selection end with this block, before the bitmap is moved into the
    // panel.
    orv::win::UniqueMemoryDc mem(::CreateCompatibleDC(screen));
    orv::win::SelectedObject sel(mem.get(), red.get());
    RECT all{0, 0, 4, 4};
    orv::win::UniqueBrush brush(::CreateSolidBrush(RGB(255, 0, 0)));
    ::FillRect(mem.get(), &all, brush.get());
  }
  ::ReleaseDC(nullptr, screen);
  panel.SetPicture(std::move(red));
  ::RedrawWindow(panel.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = ::GetDC(panel.Handle());
  // Red at 7,7 but not at 6,6: the picture starts exactly at the inset.
  EXPECT_EQ(::GetPixel(dc, 7, 7), RGB(255, 0, 0));
  EXPECT_NE(::GetPixel(dc, 6, 6), RGB(255, 0, 0));
  panel.SetCenter(true);  // free area 46: (46 − 4) / 2 = 21 from the inset
  ::RedrawWindow(panel.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(::GetPixel(dc, 7 + 21, 7 + 21), RGB(255, 0, 0));
  // Centred, the corner at 7,7 is no longer covered.
  EXPECT_NE(::GetPixel(dc, 7, 7), RGB(255, 0, 0));
  ::ReleaseDC(panel.Handle(), dc);
}

}  // namespace
}  // namespace orv::components
