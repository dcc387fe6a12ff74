// The desktop viewer over real windows of another process: which windows it shows, in
// which order and where, what a click on an imitation does, how it looks, and that a hung
// program holds up neither the refresh nor gets asked twice.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "configurator/pages/finder/DesktopView.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "forms/Form.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/common/WindowThread.h"

namespace orv::configurator {
namespace {

using components::TImitationWnd;
using forms::Application;
using forms::Form;
using test::HandleArg;
using test::WindowHostProcess;

// Where the viewer's form stands: clear of every window the tests make.
constexpr int kFormLeft = 760;
constexpr int kFormTop = 560;

class ViewerForm : public Form {
 public:
  explicit ViewerForm(Application& app) : Form(app) {}
  bool Create() {
    forms::FormParams p;
    p.className = L"OrvDesktopViewTestForm";
    p.caption = L"desktop viewer";
    p.style = WS_POPUP | WS_BORDER;
    p.centreOnScreen = false;
    p.left = kFormLeft;
    p.top = kFormTop;
    p.width = 184;
    p.height = 144;
    return CreateForm(p);
  }
};

DWORD ProcessOf(HWND wnd) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(wnd, &process);
  return process;
}

BOOL CALLBACK CollectTopLevel(HWND wnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(wnd);
  return TRUE;
}

// A click of the left or right button at a screen point, with Shift held when asked.
void Click(POINT screen, bool left, bool shift) {
  if (shift) test::Key(VK_SHIFT, true);
  test::ClickAt(screen, !left);
  if (shift) test::Key(VK_SHIFT, false);
}

class DesktopViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.ok());
    app_ = std::make_unique<Application>(::GetModuleHandleW(nullptr));
    ASSERT_TRUE(app_->Initialize(L"desktop viewer test"));
    form_ = &app_->Own<ViewerForm>(*app_);
    ASSERT_TRUE(form_->Create());
    view_ = &form_->Own<DesktopView>();
    ASSERT_TRUE(view_->Create(forms::Placement{form_, 10, 10, 0, 0}));
    view_->onPick = [this](HWND w) {
      picked_.push_back(w);
    };
    form_->Show();
    // The form would qualify by itself: visible, with an icon.
    ::SendMessageW(form_->Handle(), WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(::LoadIconW(nullptr, IDI_APPLICATION)));
  }
  void TearDown() override {
    app_.reset();
    host_.Close();
  }

  // A shown top-level window of the host with a big icon.
  HWND Window(int x, int y, int w, int h, const std::wstring& caption, WindowHostProcess& host) {
    HWND wnd = host.CreateWindowCommand(L"top " + std::to_wstring(x) + L" " + std::to_wstring(y) + L" " +
                                        std::to_wstring(w) + L" " + std::to_wstring(h) + L" " + caption);
    EXPECT_NE(wnd, nullptr) << "host made no window";
    EXPECT_EQ(host.Command(L"icon " + HandleArg(wnd)), 1);
    return wnd;
  }
  HWND Window(int x, int y, int w, int h, const std::wstring& caption) {
    return Window(x, y, w, h, caption, host_);
  }

  void Refresh(bool includeHidden) {
    ASSERT_TRUE(host_.PingPosted(5000));
    view_->Refresh(includeHidden);
    Flush();
  }
  void Flush() {
    test::PumpFor(0);
    ::UpdateWindow(form_->Handle());
    ::RedrawWindow(form_->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

  // The imitated windows from the front of the viewer to its back.
  std::vector<HWND> ViewerOrder() const {
    std::vector<HWND> order;
    for (HWND c = ::GetWindow(view_->Viewer().Handle(), GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      if (auto* imitation = dynamic_cast<TImitationWnd*>(forms::Window::FromHandle(c))) {
        if (imitation->IsVisible()) order.push_back(imitation->Wnd());
      }
    }
    return order;
  }
  static std::vector<HWND> Only(const std::vector<HWND>& list, DWORD process) {
    std::vector<HWND> out;
    for (HWND w : list) {
      if (ProcessOf(w) == process) out.push_back(w);
    }
    return out;
  }
  TImitationWnd* ImitationOf(HWND wnd) const {
    for (TImitationWnd* imitation : view_->Imitations()) {
      if (imitation->Wnd() == wnd) return imitation;
    }
    return nullptr;
  }
  // A point of the imitation's client area on the screen.
  static POINT OnScreen(const TImitationWnd& imitation, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(imitation.Handle(), &p);
    return p;
  }
  // How far from the front of the viewer `wnd`'s imitation is (0: in front), or -1.
  int Depth(HWND wnd) const {
    std::vector<HWND> order = ViewerOrder();
    auto it = std::find(order.begin(), order.end(), wnd);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
  COLORREF ViewerPixel(int x, int y) {
    HDC dc = ::GetDC(view_->Viewer().Handle());
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(view_->Viewer().Handle(), dc);
    return c;
  }
  // ORV_SHOT_PAUSE_MS=n keeps the desktop on the screen for a screenshot.
  static void PauseForShot() {
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) test::PumpFor(static_cast<DWORD>(std::atoi(pause)));
  }

  WindowHostProcess host_;
  std::unique_ptr<Application> app_;
  ViewerForm* form_ = nullptr;
  DesktopView* view_ = nullptr;
  std::vector<HWND> picked_;
};

TEST_F(DesktopViewTest, FrameAndViewerHaveTheirDesignedSizesAndTexts) {
  RECT frame = view_->Frame().PixelBounds();
  EXPECT_EQ(frame.left, 10);
  EXPECT_EQ(frame.top, 10);
  EXPECT_EQ(frame.right - frame.left, 164);
  EXPECT_EQ(frame.bottom - frame.top, 124);
  RECT client{};
  ::GetClientRect(view_->Viewer().Handle(), &client);
  EXPECT_EQ(client.right, 160);
  EXPECT_EQ(client.bottom, 120);
  EXPECT_EQ(view_->Viewer().PixelBounds().left, 2);
  EXPECT_EQ(view_->Frame().hint, L"ﾃﾞｽｸﾄｯﾌﾟに表示されているｳｨﾝﾄﾞｳの一覧です。");
  EXPECT_EQ(view_->Viewer().hint, L"現在のデスクトップの状態を表示しています。");
  EXPECT_EQ(view_->Viewer().helpContext, 10101u);
}

TEST_F(DesktopViewTest, OneImitationPerWindowWithAnIconStackedAsTheDesktop) {
  // The windows of the second thread stand for other programs; the own windows are those
  // of this thread (the application window and the form).
  view_->isOwnWindow = [](HWND w) { return ::GetWindowThreadProcessId(w, nullptr) == ::GetCurrentThreadId(); };
  using Icon = test::WindowThread::Icon;
  test::WindowThread others;
  HWND alpha = others.Make(L"Alpha", 40, 40, 400, 300, Icon::kBig);
  HWND beta = others.Make(L"Beta", 240, 140, 400, 300, Icon::kClass);
  HWND drag = others.Make(L"Drag", 100, 420, 200, 100, Icon::kDrag);
  HWND bare = others.Make(L"Bare", 120, 440, 200, 100, Icon::kNone);
  HWND hidden = others.Make(L"Hidden", 500, 300, 200, 100, Icon::kBig);
  HWND round = others.Make(L"", 660, 60, 200, 160, Icon::kBig);
  HWND program = Window(600, 380, 120, 80, L"Program");  // a window of another program
  others.Run([&] {
    ::ShowWindow(hidden, SW_HIDE);
    ::SetWindowRgn(round, ::CreateEllipticRgn(0, 0, 200, 160), TRUE);
  });
  ::SetForegroundWindow(form_->Handle());

  Refresh(false);
  const std::vector<HWND> order = ViewerOrder();
  EXPECT_EQ(Only(order, ::GetCurrentProcessId()), (std::vector<HWND>{round, drag, beta, alpha}));
  EXPECT_EQ(std::count(order.begin(), order.end(), program), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), form_->Handle()), 0) << "an own window is shown";
  // Stacked as the desktop: the same relative order as the top-level windows.
  std::vector<HWND> desktop;
  ::EnumWindows(&CollectTopLevel, reinterpret_cast<LPARAM>(&desktop));
  std::vector<HWND> shown;
  for (HWND w : desktop) {
    if (std::find(order.begin(), order.end(), w) != order.end()) shown.push_back(w);
  }
  EXPECT_EQ(shown, order);
  for (HWND w : order) EXPECT_TRUE(::IsWindowVisible(w));
  // Places and sizes scaled by 160/1024 and 120/768 (both 0.15625) and cut.
  TImitationWnd* a = ImitationOf(alpha);
  ASSERT_NE(a, nullptr);
  RECT at = a->PixelBounds();
  EXPECT_EQ(at.left, 6);   // 40 × 0.15625 = 6.25
  EXPECT_EQ(at.top, 6);
  EXPECT_EQ(at.right - at.left, 62);  // 62.5
  EXPECT_EQ(at.bottom - at.top, 46);  // 46.875
  EXPECT_EQ(a->Caption(), L"Alpha");
  EXPECT_EQ(a->hint, L"Alpha");
  // An untitled window shows its class; a window with a region has an imitation of its
  // shape; the others are rectangles.
  ASSERT_NE(ImitationOf(round), nullptr);
  EXPECT_EQ(ImitationOf(round)->Caption(), L"OrvViewerTestWindow");
  EXPECT_NE(ImitationOf(round)->Region(), nullptr);
  EXPECT_EQ(a->Region(), nullptr);

  // Hidden windows come in with the next refresh that asks for them.
  Refresh(true);
  const std::vector<HWND> all = ViewerOrder();
  EXPECT_EQ(std::count(all.begin(), all.end(), hidden), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), bare), 0) << "a window without an icon is shown";
  EXPECT_EQ(std::count(all.begin(), all.end(), form_->Handle()), 0);
  PauseForShot();
  Refresh(false);
  EXPECT_EQ(ImitationOf(hidden), nullptr);
}

TEST_F(DesktopViewTest, AllWindowsOfThisProgramAreItsOwnByDefault) {
  using Icon = test::WindowThread::Icon;
  test::WindowThread others;
  HWND mine = others.Make(L"Mine", 40, 40, 400, 300, Icon::kBig);
  HWND program = Window(600, 380, 120, 80, L"Program");
  Refresh(true);
  EXPECT_EQ(ImitationOf(mine), nullptr);
  EXPECT_TRUE(Only(ViewerOrder(), ::GetCurrentProcessId()).empty());
  EXPECT_NE(ImitationOf(program), nullptr);
}

TEST_F(DesktopViewTest, AClickPicksTheWindowAndMovesItsImitationToTheFrontOrBack) {
  HWND alpha = Window(40, 40, 400, 300, L"Alpha");
  HWND beta = Window(240, 140, 400, 300, L"Beta");
  ::SetForegroundWindow(form_->Handle());
  Refresh(false);
  TImitationWnd* a = ImitationOf(alpha);
  ASSERT_NE(a, nullptr);
  ASSERT_GT(Depth(alpha), Depth(beta));
  // Alpha's imitation at (6, 6) is covered by Beta's from (37, 21) on; its corner is not.
  const POINT corner = OnScreen(*a, 4, 4);
  struct Case {
    const char* what;
    bool left, shift;
    bool front;
  };
  const Case cases[] = {
      {"left", true, false, true},
      {"Shift+left", true, true, false},
      {"Shift+right", false, true, true},
      {"right", false, false, false},
  };
  for (const Case& c : cases) {
    picked_.clear();
    Click(corner, c.left, c.shift);
    ASSERT_TRUE(test::PumpUntil([&] { return !picked_.empty(); }, 10000)) << c.what;
    EXPECT_EQ(picked_, std::vector<HWND>{alpha}) << c.what;
    EXPECT_EQ(Depth(alpha) < Depth(beta), c.front) << c.what;
  }
  // Only the viewer's stacking changed, not the desktop's.
  std::vector<HWND> desktop;
  ::EnumWindows(&CollectTopLevel, reinterpret_cast<LPARAM>(&desktop));
  desktop = Only(desktop, host_.processId());
  EXPECT_LT(std::find(desktop.begin(), desktop.end(), beta) - desktop.begin(),
            std::find(desktop.begin(), desktop.end(), alpha) - desktop.begin());
}

// Every press picks: a second click at once on the same spot is no double-click here.
TEST_F(DesktopViewTest, TwoPlainClicksInARowPickTwice) {
  HWND alpha = Window(40, 40, 400, 300, L"Alpha");
  ::SetForegroundWindow(form_->Handle());
  Refresh(false);
  TImitationWnd* a = ImitationOf(alpha);
  ASSERT_NE(a, nullptr);
  const POINT at = OnScreen(*a, 4, 4);
  picked_.clear();
  Click(at, true, false);
  Click(at, true, false);
  EXPECT_TRUE(test::PumpUntil([&] { return picked_.size() == 2; }, 10000))
      << "picks seen: " << picked_.size();
  EXPECT_EQ(picked_, (std::vector<HWND>{alpha, alpha}));
}

TEST_F(DesktopViewTest, AClickOnAClosedWindowsImitationRemovesIt) {
  HWND gone = Window(40, 40, 400, 300, L"Gone");
  ::SetForegroundWindow(form_->Handle());
  Refresh(false);
  TImitationWnd* imitation = ImitationOf(gone);
  ASSERT_NE(imitation, nullptr);
  const POINT middle = OnScreen(*imitation, 30, 20);
  const HWND control = imitation->Handle();
  ASSERT_EQ(host_.Command(L"destroy " + HandleArg(gone)), 1);
  Click(middle, true, false);
  ASSERT_TRUE(test::PumpUntil([&] { return !picked_.empty(); }, 10000));
  EXPECT_EQ(picked_, std::vector<HWND>{nullptr});
  EXPECT_EQ(ImitationOf(gone), nullptr);
  EXPECT_TRUE(test::PumpUntil([&] { return !::IsWindow(control); }, 10000)) << "the imitation was not freed";
  EXPECT_EQ(::WindowFromPoint(middle), view_->Viewer().Handle());
}

TEST_F(DesktopViewTest, HighlightShowsThePickedWindowWhereItIsNowInTheCaptionColours) {
  HWND alpha = Window(40, 40, 400, 300, L"Alpha");
  HWND beta = Window(480, 400, 300, 200, L"Beta");
  ::SetForegroundWindow(form_->Handle());
  Refresh(false);
  ASSERT_EQ(host_.Command(L"move " + HandleArg(alpha) + L" 320 0 512 384"), 1);
  view_->Highlight(alpha);
  Flush();
  PauseForShot();
  TImitationWnd* a = ImitationOf(alpha);
  ASSERT_NE(a, nullptr);
  RECT at = a->PixelBounds();
  EXPECT_EQ(at.left, 50);
  EXPECT_EQ(at.top, 0);
  EXPECT_EQ(at.right - at.left, 80);
  EXPECT_EQ(at.bottom - at.top, 60);
  // The picture: the desktop's colour where no window is, the frame, the faces.
  EXPECT_EQ(ViewerPixel(2, 110), ::GetSysColor(COLOR_BACKGROUND));
  EXPECT_EQ(ViewerPixel(52, 2), ::GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(ViewerPixel(50, 30), ::GetSysColor(COLOR_BTNSHADOW));
  RECT b = ImitationOf(beta)->PixelBounds();
  EXPECT_EQ(ViewerPixel(b.left + 2, b.top + 2), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ViewerPixel(b.left, b.top + 2), ::GetSysColor(COLOR_BTNSHADOW));
  // The captions in the caption text colour and the window text colour.
  auto inked = [&](const RECT& r, COLORREF ink) {
    int count = 0;
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
      for (int x = r.left + 1; x < r.right - 1; ++x) count += ViewerPixel(x, y) == ink;
    }
    return count;
  };
  EXPECT_GT(inked(at, ::GetSysColor(COLOR_CAPTIONTEXT)), 5);
  EXPECT_GT(inked(b, ::GetSysColor(COLOR_WINDOWTEXT)), 5);
  // Nothing found: every imitation plain again.
  view_->Highlight(nullptr);
  Flush();
  EXPECT_EQ(ViewerPixel(52, 2), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(DesktopViewTest, ImitationsKeepTheirPlacesInTheViewerWhenTheScaleChanges) {
  HWND alpha = Window(40, 40, 400, 300, L"Alpha");
  HWND beta = Window(480, 400, 300, 200, L"Beta");
  ::SetForegroundWindow(form_->Handle());
  Refresh(false);
  forms::ScopedUiDpi restore(forms::UiDpi());  // the form may be the program's main form

  // Where each imitation stands, as fractions of the viewer's client area.
  struct Share {
    double left, top, width, height;
  };
  auto shareOf = [&](HWND wnd) {
    RECT client{};
    ::GetClientRect(view_->Viewer().Handle(), &client);
    RECT r = ImitationOf(wnd)->PixelBounds();
    return Share{double(r.left) / client.right, double(r.top) / client.bottom,
                 double(r.right - r.left) / client.right, double(r.bottom - r.top) / client.bottom};
  };
  const Share before[] = {shareOf(alpha), shareOf(beta)};

  for (int dpi : {192, 96}) {
    SCOPED_TRACE(dpi);
    RECT suggested{100, 100, 100 + ::MulDiv(184, dpi, 96), 100 + ::MulDiv(144, dpi, 96)};
    ::SendMessageW(form_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Flush();
    RECT client{};
    ::GetClientRect(view_->Viewer().Handle(), &client);
    ASSERT_EQ(client.right, ::MulDiv(160, dpi, 96));
    // One pixel of the viewer either way: the imitations are cut to whole pixels.
    const double px = 1.5 / client.right, py = 1.5 / client.bottom;
    int i = 0;
    for (HWND wnd : {alpha, beta}) {
      const Share now = shareOf(wnd);
      EXPECT_NEAR(now.left, before[i].left, px) << "imitation " << i;
      EXPECT_NEAR(now.top, before[i].top, py) << "imitation " << i;
      EXPECT_NEAR(now.width, before[i].width, px) << "imitation " << i;
      EXPECT_NEAR(now.height, before[i].height, py) << "imitation " << i;
      ++i;
    }
  }
}

TEST_F(DesktopViewTest, AHungProgramHoldsUpNeitherTheRefreshNorIsAskedTwice) {
  view_->isOwnWindow = [](HWND w) { return ::GetWindowThreadProcessId(w, nullptr) == ::GetCurrentThreadId(); };
  test::WindowThread hung;
  // Three windows without any icon: while their thread answers they are left out.
  std::vector<HWND> silent;
  for (int i = 0; i < 3; ++i) {
    silent.push_back(hung.Make(L"Silent" + std::to_wstring(i), 60 + 40 * i, 60, 300, 200,
                               test::WindowThread::Icon::kNone));
    ASSERT_NE(silent.back(), nullptr);
  }
  HWND awake = Window(500, 300, 300, 200, L"Awake");
  ::SetForegroundWindow(form_->Handle());
  Refresh(false);
  ASSERT_NE(ImitationOf(awake), nullptr);
  for (HWND w : silent) EXPECT_EQ(ImitationOf(w), nullptr) << "a window without an icon is shown";

  hung.Hang(4000);
  const ULONGLONG start = ::GetTickCount64();
  view_->Refresh(false);
  const ULONGLONG took = ::GetTickCount64() - start;
  // The thread was asked and not waited for beyond the bound, and only once: asking each
  // of its windows would take three bounds at least.
  EXPECT_GE(took + 50, DesktopView::kIconWaitMs) << "the hung thread was not asked";
  EXPECT_LT(took, 2 * DesktopView::kIconWaitMs) << "the refresh waited more than once";
  // A window that does not answer counts as having an icon; the others are as before.
  for (HWND w : silent) EXPECT_NE(ImitationOf(w), nullptr);
  EXPECT_NE(ImitationOf(awake), nullptr);
  EXPECT_LT(::GetTickCount64() - start, 3000u) << "the hung thread held the viewer up";

  // Once the thread answers again, the next refresh asks again and leaves them out.
  hung.Run([] {});
  Refresh(false);
  for (HWND w : silent) EXPECT_EQ(ImitationOf(w), nullptr);
}

}  // namespace
}  // namespace orv::configurator
