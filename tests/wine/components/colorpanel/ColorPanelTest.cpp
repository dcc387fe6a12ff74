// The colour panel as the design page uses it: shown next to a button of a form, picked
// from by mouse and by keys, closed by a click elsewhere and by Escape, and its button
// opening the system colour dialog.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "components/colorpanel/ColorPanel.h"
#include "forms/Dpi.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"

namespace orv::components {
namespace {

using test::PumpUntil;

// A plain top-level window standing in for the configurator's form.
class HostWindow : public forms::Window {
 public:
  HostWindow() : forms::Window(::GetModuleHandleW(nullptr)) {
    forms::WindowParams p;
    p.className = L"OrvColorPanelHost";
    p.caption = L"host";
    p.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    p.left = 100;
    p.top = 100;
    p.width = 500;
    p.height = 400;
    p.background = ::GetSysColorBrush(COLOR_BTNFACE);
    CreateHandle(p);
  }
};

class ColorPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Exists());
    ASSERT_TRUE(panel.Create(host.Handle()));
    panel.OnColorSelect = [this](TColorPanel& from, COLORREF color) {
      EXPECT_EQ(&from, &panel);
      picked = color;
    };
    ::SetForegroundWindow(host.Handle());
    // The pointer starts away from where the panel opens, so that only the test moves it.
    ASSERT_TRUE(test::MoveUntil(kParked, [] {
      POINT p;
      return ::GetCursorPos(&p) && p.x == kParked.x && p.y == kParked.y;
    }));
    ASSERT_TRUE(test::PumpQueued());
  }

  void Show() {
    picked.reset();
    panel.ShowAt(kLeft, kTop);
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == panel.Grid().Handle(); }, 10000));
    ASSERT_TRUE(test::PumpQueued());
  }

  // The centre of a grid cell in screen coordinates.
  POINT CellCentre(int cell) {
    RECT r = panel.Grid().CellRect(cell);
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(panel.Grid().Handle(), &pt);
    return pt;
  }

  static constexpr int kLeft = 200, kTop = 180;
  static constexpr POINT kParked{20, 700};
  HostWindow host;
  TColorPanel panel{::GetModuleHandleW(nullptr)};
  std::optional<COLORREF> picked;
};

TEST_F(ColorPanelTest, ShapeAndPlacement) {
  Show();
  RECT r;
  ::GetWindowRect(panel.Handle(), &r);
  EXPECT_EQ(r.left, kLeft);
  EXPECT_EQ(r.top, kTop);
  EXPECT_EQ(r.right - r.left, 104);
  EXPECT_EQ(r.bottom - r.top, 136);
  EXPECT_EQ(::GetWindow(panel.Handle(), GW_OWNER), host.Handle());
  EXPECT_FALSE(::GetWindowLongW(panel.Handle(), GWL_STYLE) & WS_CHILD);

  ::GetWindowRect(panel.Grid().Handle(), &r);
  EXPECT_EQ(r.left - kLeft, 2);
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 100);
  EXPECT_EQ(panel.Grid().Send(WM_GETDLGCODE), 129);

  wchar_t text[64];
  ::GetWindowTextW(panel.OtherButton(), text, 64);
  EXPECT_STREQ(text, L"その他(&O)...");
  ::GetWindowRect(panel.OtherButton(), &r);
  EXPECT_EQ(r.left - kLeft, 6);
  EXPECT_EQ(r.top - kTop, 105);
  EXPECT_EQ(r.right - r.left, 65);

  // ORV_SHOT_PAUSE_MS=n keeps the panel on the screen for a screenshot.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) test::PumpFor(std::atoi(pause));
}

// Whether `inner` (a child of `outer`) lies inside `outer`'s client area.
bool InsideClient(HWND inner, HWND outer) {
  RECT r, client;
  ::GetWindowRect(inner, &r);
  ::MapWindowPoints(nullptr, outer, reinterpret_cast<POINT*>(&r), 2);
  ::GetClientRect(outer, &client);
  return r.left >= client.left && r.top >= client.top && r.right <= client.right &&
         r.bottom <= client.bottom;
}

// The panel at each scale: its size, the grid and the button from their designed figures,
// both inside the panel (the layout table in tests/wine/configurator checks the rest). The
// fixture's panel was made at 96 dpi, so showing it at another scale lays it out anew, as
// when the scale changes while the design page lives; a panel made at the scale is laid
// out the same.
TEST_F(ColorPanelTest, SizedFromItsDesignAtEveryScale) {
  forms::ScopedUiDpi restore(forms::UiDpi());  // the scale as it was, afterwards
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    forms::SetUiDpi(dpi);
    TColorPanel made{::GetModuleHandleW(nullptr)};
    ASSERT_TRUE(made.Create(host.Handle()));
    for (TColorPanel* shown : {&panel, &made}) {
      SCOPED_TRACE(shown == &panel ? "made at 96 dpi" : "made at this scale");
      shown->ShowAt(kLeft, kTop);
      ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(shown->Handle()) != FALSE; }, 10000));
      RECT r, grid, button;
      ::GetWindowRect(shown->Handle(), &r);
      ::GetWindowRect(shown->Grid().Handle(), &grid);
      ::GetWindowRect(shown->OtherButton(), &button);
      EXPECT_EQ(r.right - r.left, forms::Scale(104));
      EXPECT_EQ(r.bottom - r.top, forms::Scale(136));
      EXPECT_EQ(grid.left - r.left, forms::Scale(2));
      // The grid: four by four whole cells of a quarter of its designed 100 pixels.
      EXPECT_EQ(grid.right - grid.left, forms::Scale(100) / 4 * 4);
      EXPECT_EQ(grid.bottom - grid.top, forms::Scale(100) / 4 * 4);
      EXPECT_EQ(button.top - r.top, forms::Scale(105));
      EXPECT_NEAR(button.right - button.left, forms::Scale(65), 1);
      EXPECT_TRUE(InsideClient(shown->Grid().Handle(), shown->Handle()));
      EXPECT_TRUE(InsideClient(shown->OtherButton(), shown->Handle())) << "the button is cut off";
      EXPECT_LE(grid.bottom, button.top) << "the grid runs under the button";
      // ORV_SHOT_PAUSE_MS=n keeps the panel on the screen for a screenshot.
      if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) test::PumpFor(std::atoi(pause));
      shown->Hide();
    }
  }
}

// Dropped down from a button anywhere on the screen, at 100 % and 200 %: the panel lies
// inside the work area of the button's monitor and never covers the button.
TEST_F(ColorPanelTest, DropsDownInsideTheWorkAreaBesideItsButton) {
  forms::ScopedUiDpi restore(forms::UiDpi());
  const struct {
    const char* where;
    RECT button;
  } rows[] = {
      {"near the top", {300, 20, 340, 40}},
      {"in the middle", {300, 360, 340, 380}},
      {"room below at 100 % only", {300, 600, 340, 620}},
      {"just too low at 100 %", {300, 612, 340, 632}},
      {"at the bottom", {300, 740, 340, 760}},
      {"at the right edge", {990, 300, 1020, 320}},
  };
  for (int dpi : {96, 192}) {
    forms::SetUiDpi(dpi);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.where) + " at " + std::to_string(dpi) + " dpi");
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromRect(&row.button, MONITOR_DEFAULTTONEAREST), &monitor));
      const RECT& work = monitor.rcWork;
      panel.DropDownFrom(row.button);
      ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(panel.Handle()) != FALSE; }, 10000));
      RECT r{}, overlap{};
      ::GetWindowRect(panel.Handle(), &r);
      EXPECT_EQ(r.bottom - r.top, ::MulDiv(136, dpi, 96));
      EXPECT_TRUE(r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom)
          << "panel (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") outside the work area";
      EXPECT_FALSE(::IntersectRect(&overlap, &r, &row.button))
          << "panel (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") covers the button";
      panel.Hide();
    }
  }
}

TEST_F(ColorPanelTest, SwatchesShowTheSixteenColours) {
  Show();
  HWND grid = panel.Grid().Handle();
  ::RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = ::GetDC(grid);
  for (int cell = 0; cell < 16; ++cell) {
    RECT r = panel.Grid().CellRect(cell);
    // Inside the sunken frame, beside the focus mark of the selected cell.
    EXPECT_EQ(::GetPixel(dc, r.left + 6, r.top + 6), panel.Grid().CellColor(cell)) << "cell " << cell;
    EXPECT_EQ(::GetPixel(dc, r.left, r.top), ::GetSysColor(COLOR_BTNFACE)) << "cell " << cell;
  }
  ::ReleaseDC(grid, dc);
  EXPECT_EQ(panel.Grid().CellColor(9), RGB(255, 0, 0));
  EXPECT_EQ(panel.Grid().CellColor(7), RGB(192, 192, 192));
}

TEST_F(ColorPanelTest, MouseClickPicksTheCellAndCloses) {
  Show();
  ASSERT_TRUE(test::MoveUntil(CellCentre(9), [&] { return panel.Grid().Selection() == 9; }))
      << panel.Grid().Selection();
  test::ClickAt(CellCentre(9));
  ASSERT_TRUE(PumpUntil([&] { return picked.has_value(); }, 10000));
  EXPECT_EQ(*picked, RGB(255, 0, 0));
  EXPECT_FALSE(panel.Visible());

  Show();  // the pointer's way over the grid moves the highlight with it
  ASSERT_TRUE(test::MoveUntil(CellCentre(12), [&] { return panel.Grid().Selection() == 12; }))
      << panel.Grid().Selection();
  EXPECT_EQ(panel.Grid().ForegroundIndex(), 12);
  test::ClickAt(CellCentre(14));
  ASSERT_TRUE(PumpUntil([&] { return picked.has_value(); }, 10000));
  EXPECT_EQ(*picked, RGB(0, 255, 255));
}

TEST_F(ColorPanelTest, KeysMoveTheSelectionAndFPicks) {
  Show();
  const struct { WORD key; int selection; } steps[] = {
      {VK_HOME, 0}, {VK_LEFT, 15}, {VK_RIGHT, 0}, {VK_SPACE, 1}, {VK_RIGHT, 2},
      {VK_UP, 13},  {VK_DOWN, 2},  {VK_DOWN, 6},  {VK_END, 15},  {VK_DOWN, 0},
      {VK_DOWN, 4}, {VK_RIGHT, 5},  {'F', 5},
  };
  int from = 7;
  for (const auto& s : steps) {
    // Each key starts from where the one before it should have left the selection. The
    // grid follows the pointer too, and shows that by its highlight: a pointer move that
    // Wine hands over late (the pointer is parked away from the panel) is no key's doing,
    // so the step is given again; a key that moves wrongly without one is a fault.
    bool done = false;
    for (int attempt = 0; attempt < 3 && !done; ++attempt) {
      if (!panel.Visible()) Show();
      panel.Grid().SetSelection(from);
      const int hover = panel.Grid().ForegroundIndex();
      picked.reset();
      test::Press(s.key);
      test::PumpQueued();
      auto pointerMoved = [&] { return panel.Grid().ForegroundIndex() != hover; };
      auto reached = [&] {
        return s.key == 'F' ? picked.has_value() : panel.Grid().Selection() == s.selection;
      };
      PumpUntil([&] { return reached() || pointerMoved(); }, 10000);
      done = reached() && !pointerMoved();
      if (!pointerMoved()) break;
    }
    EXPECT_TRUE(done) << "key " << s.key << " from " << from << " gave " << panel.Grid().Selection();
    from = s.selection;
  }
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(*picked, RGB(128, 0, 128));
  EXPECT_FALSE(panel.Visible());
}

TEST_F(ColorPanelTest, EscapeAndAClickElsewhereCloseWithoutPicking) {
  Show();
  test::Press(VK_ESCAPE);
  test::PumpQueued();
  EXPECT_TRUE(PumpUntil([&] { return !panel.Visible(); }, 10000));
  Show();
  RECT host_rect;
  ::GetWindowRect(host.Handle(), &host_rect);
  test::ClickAt(POINT{host_rect.left + 450, host_rect.top + 350});
  EXPECT_TRUE(PumpUntil([&] { return !panel.Visible(); }, 10000));
  ASSERT_TRUE(test::PumpQueued());  // the release too
  EXPECT_FALSE(picked.has_value());
}

// Drives the colour dialog from a second thread while the panel's thread runs it.
class DialogDriver {
 public:
  // `act` gets the dialog window once it is visible.
  explicit DialogDriver(std::function<void(HWND)> act)
      : thread_([this, act] {
          test::PollUntil([this] {
            HWND found = ::FindWindowW(L"#32770", nullptr);
            if (found && ::IsWindowVisible(found)) dialog_ = found;
            return dialog_ != nullptr;
          }, 20000);
          if (dialog_) act(dialog_);
        }) {}
  ~DialogDriver() { thread_.join(); }
  HWND Dialog() const { return dialog_; }

 private:
  std::atomic<HWND> dialog_{nullptr};
  std::thread thread_;
};

void PressDialogButton(HWND dialog, int id) {
  ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

TEST_F(ColorPanelTest, OtherButtonOpensTheColourDialogAtTheCurrentColour) {
  panel.SetCurrentColor(RGB(10, 20, 30));
  Show();
  std::atomic<bool> ownedByHost{false}, panelHidden{false};
  {
    DialogDriver driver([&](HWND dialog) {
      ownedByHost = ::GetWindow(dialog, GW_OWNER) == host.Handle();
      panelHidden = !::IsWindowVisible(panel.Handle());
      PressDialogButton(dialog, IDOK);
    });
    RECT r;
    ::GetWindowRect(panel.OtherButton(), &r);
    test::ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ASSERT_TRUE(PumpUntil([&] { return picked.has_value(); }, 10000));
    EXPECT_NE(driver.Dialog(), nullptr);
  }
  EXPECT_TRUE(ownedByHost);
  EXPECT_TRUE(panelHidden);
  EXPECT_EQ(*picked, RGB(10, 20, 30));
}

TEST_F(ColorPanelTest, CancelDeliversNothingButKeepsTheCustomColours) {
  constexpr int kAddToCustom = 712;  // the dialog's "add to custom colours" button
  panel.SetCurrentColor(RGB(200, 100, 50));
  Show();
  {
    DialogDriver driver([&](HWND dialog) {
      PressDialogButton(dialog, kAddToCustom);
      PressDialogButton(dialog, IDCANCEL);
    });
    test::PressWith(VK_MENU, 'O');  // Alt+O: the button's accelerator
    ASSERT_TRUE(test::PumpQueued());
  }
  EXPECT_FALSE(picked.has_value());
  EXPECT_EQ(panel.CustomColors()[0], RGB(200, 100, 50));

  // They stay for the next opening.
  {
    DialogDriver driver([&](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
    panel.ChooseOtherColor();
  }
  EXPECT_EQ(panel.CustomColors()[0], RGB(200, 100, 50));
}

}  // namespace
}  // namespace orv::components
