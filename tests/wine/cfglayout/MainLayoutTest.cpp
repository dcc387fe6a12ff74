// The settings window laid out at 96, 120, 144 and 192 DPI (the scale set in the process,
// as the program sets it for the monitor its window is on): no control outside its parent,
// no new overlap and no new clipped text against the 96-DPI layout, on every page in both
// layouts of the entry page; and a window made at 96 DPI that is told its scale became 192
// lays itself out as one made at 192.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "configurator/ConfiguratorIds.h"
#include "configurator/MainForm.h"
#include "core/cfgwindow/StartSwitches.h"
#include "core/cfgwindow/WindowRules.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "tests/wine/common/LayoutCheck.h"
#include "tests/wine/common/MessagePump.h"

namespace layout = orv::test::layout;
using orv::configurator::MainForm;

namespace {

constexpr int kDpis[] = {120, 144, 192};
const char* const kPageNames[] = {"group", "entry", "position/snap", "design", "other"};

// The settings window of a fresh start at one scale, in this process.
class MainWindow {
 public:
  explicit MainWindow(int dpi) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
    orv::forms::SetUiDpi(dpi);
    app_ = std::make_unique<orv::forms::Application>(::GetModuleHandleW(nullptr));
    app_->Initialize(L"layout test");
    form_ = &app_->Own<MainForm>(*app_, switches_);
    app_->SetMainForm(*form_);
    created_ = form_->Create();
    if (created_) form_->ShowRestored();
    orv::test::PumpQueued();
  }
  ~MainWindow() {
    app_.reset();
    // The main form's end asks the thread to quit: not this test's thread.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    orv::forms::SetUiDpi(96);
  }
  bool Created() const { return created_; }
  HWND Handle() const { return form_->Handle(); }

  void ShowPage(int page) {
    ::SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(orv::configurator::kCmdPage, 0), page);
    orv::test::PumpQueued();
  }
  // The restored window's client area made `width` design pixels wide (and its design height).
  void SetClientWidth(int width) {
    RECT r{0, 0, orv::forms::Scale(width), orv::forms::Scale(orv::cfgwindow::kDesignHeight)};
    ::AdjustWindowRectEx(&r, ::GetWindowLongW(Handle(), GWL_STYLE), FALSE, ::GetWindowLongW(Handle(), GWL_EXSTYLE));
    ::SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
    orv::test::PumpQueued();
  }

 private:
  orv::cfgwindow::CfgSwitches switches_;
  std::unique_ptr<orv::forms::Application> app_;
  MainForm* form_ = nullptr;
  bool created_ = false;
};

// The two layouts of the entry page: the option controls on a tab of their own (the window
// at its design width), and beside the main ones (a window wide enough for both).
struct Layout {
  const char* name;
  int clientWidth;  // design pixels
};
const Layout kLayouts[] = {{"narrow", orv::cfgwindow::kDesignWidth}, {"wide", 1100}};

std::vector<std::string> FindingsOf(MainWindow& w, const Layout& l, int page) {
  w.SetClientWidth(l.clientWidth);
  w.ShowPage(page);
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) orv::test::PumpFor(std::atoi(pause));
  return layout::Findings(w.Handle());
}

TEST(MainLayoutTest, EveryPageInBothLayoutsIsWholeAtEachScale) {
  // The 96-DPI baseline, a row per page and layout.
  std::map<std::string, std::vector<std::string>> at96;
  {
    MainWindow w(96);
    ASSERT_TRUE(w.Created());
    for (const Layout& l : kLayouts) {
      for (int page = 0; page < orv::cfgwindow::kPageCount; ++page) {
        at96[std::string(l.name) + " " + kPageNames[page]] = FindingsOf(w, l, page);
      }
    }
  }
  for (int dpi : kDpis) {
    MainWindow w(dpi);
    ASSERT_TRUE(w.Created()) << dpi;
    for (const Layout& l : kLayouts) {
      for (int page = 0; page < orv::cfgwindow::kPageCount; ++page) {
        const std::string row = std::string(l.name) + " " + kPageNames[page];
        SCOPED_TRACE(row + " at " + std::to_string(dpi) + " DPI");
        auto found = FindingsOf(w, l, page);
        EXPECT_TRUE(layout::NewFindings(at96[row], found).empty())
            << "new:\n" << layout::Lines(layout::NewFindings(at96[row], found)) << "at 96:\n" << layout::Lines(at96[row]);
      }
    }
  }
}

// What a control looks like: where it is in its parent, its client size, its font's height.
struct Look {
  RECT inParent{};
  SIZE client{};
  int fontHeight = 0;
};

int FontHeight(HWND wnd) {
  auto font = reinterpret_cast<HFONT>(::SendMessageW(wnd, WM_GETFONT, 0, 0));
  LOGFONTW lf{};
  if (!font || !::GetObjectW(font, sizeof lf, &lf)) return 0;
  return lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
}

// Every window under `top`, keyed by its path of child indices and its name.
void Collect(HWND parent, const std::string& path, std::map<std::string, Look>& out) {
  int index = 0;
  for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT), ++index) {
    // What is hidden (the other pages) is laid out when it is shown.
    if (!::IsWindowVisible(c)) continue;
    const std::string key = path + "/" + std::to_string(index) + " " + layout::Name(c);
    Look look;
    ::GetWindowRect(c, &look.inParent);
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&look.inParent), 2);
    RECT client{};
    ::GetClientRect(c, &client);
    look.client = SIZE{client.right, client.bottom};
    look.fontHeight = FontHeight(c);
    out[key] = look;
    Collect(c, key, out);
  }
}

bool Near(int a, int b) { return a - b <= 1 && b - a <= 1; }

std::string Describe(const Look& l) {
  return "(" + std::to_string(l.inParent.left) + "," + std::to_string(l.inParent.top) + ")-(" +
         std::to_string(l.inParent.right) + "," + std::to_string(l.inParent.bottom) + ") client " +
         std::to_string(l.client.cx) + "x" + std::to_string(l.client.cy) + " font " + std::to_string(l.fontHeight);
}

// The differences between what a window shows after the change and what one made at 192
// shows, each as a failure.
int CompareLooks(const std::map<std::string, Look>& want, const std::map<std::string, Look>& got) {
  int differing = 0;
  for (const auto& [key, w] : want) {
    auto it = got.find(key);
    if (it == got.end()) {
      ADD_FAILURE() << key << " is missing after the change";
      ++differing;
      continue;
    }
    const Look& g = it->second;
    bool same = Near(g.inParent.left, w.inParent.left) && Near(g.inParent.top, w.inParent.top) &&
                Near(g.inParent.right, w.inParent.right) && Near(g.inParent.bottom, w.inParent.bottom) &&
                Near(g.client.cx, w.client.cx) && Near(g.client.cy, w.client.cy) && Near(g.fontHeight, w.fontHeight);
    if (!same && ++differing <= 40) ADD_FAILURE() << key << ": " << Describe(g) << ", made at 192: " << Describe(w);
  }
  return differing;
}

// Started on each page in turn, the window is told its scale became 192; then every page
// (those made before the change, shown or hidden then, and those made after it) must look
// as on a window made at 192.
TEST(MainLayoutTest, AWindowToldItsScaleBecame192LaysItselfOutAsOneMadeAt192) {
  std::map<int, std::map<std::string, Look>> at192;
  RECT frame192{};
  {
    MainWindow w(192);
    ASSERT_TRUE(w.Created());
    ::GetWindowRect(w.Handle(), &frame192);
    for (int page = 0; page < orv::cfgwindow::kPageCount; ++page) {
      w.ShowPage(page);
      Collect(w.Handle(), "", at192[page]);
    }
  }
  for (int start = 0; start < orv::cfgwindow::kPageCount; ++start) {
    MainWindow w(96);
    ASSERT_TRUE(w.Created());
    w.ShowPage(start);
    RECT now{};
    ::GetWindowRect(w.Handle(), &now);
    RECT suggested{now.left, now.top, now.left + frame192.right - frame192.left, now.top + frame192.bottom - frame192.top};
    ::SendMessageW(w.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    orv::test::PumpQueued();
    EXPECT_EQ(orv::forms::UiDpi(), 192) << "the main window's scale is the program's";
    for (int offset = 0; offset < orv::cfgwindow::kPageCount; ++offset) {
      const int page = (start + offset) % orv::cfgwindow::kPageCount;
      SCOPED_TRACE(std::string("changed on page ") + kPageNames[start] + ", page " + kPageNames[page]);
      w.ShowPage(page);
      std::map<std::string, Look> moved;
      Collect(w.Handle(), "", moved);
      EXPECT_EQ(CompareLooks(at192[page], moved), 0);
    }
  }
}

}  // namespace
