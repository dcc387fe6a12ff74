// The settings program's dialogs and drop-down, each made at 96, 120, 144 and 192 dpi as
// the program makes them at the scale of the moment: the 96-dpi layout is the baseline,
// and no other scale may show a control outside its parent, an overlap or a clipped text
// that it does not have. And each made at 96 dpi, then moved to a monitor of 192 dpi: laid
// out again as one made there.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "components/colorpanel/ColorPanel.h"
#include "configurator/about/FormAbout.h"
#include "configurator/pages/group/QueryGrpDel.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "forms/Form.h"
#include "tests/wine/common/LayoutCheck.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::configurator {
namespace {

namespace layout = ::orv::test::layout;

constexpr DWORD kBound = 20000;

class OwnerForm : public forms::Form {
 public:
  explicit OwnerForm(forms::Application& app) : forms::Form(app) {
    forms::FormParams p;
    p.className = L"OrvDialogsOwner";
    p.caption = L"owner";
    p.width = 600;
    p.height = 440;
    CreateForm(p);
    Show();
  }
};


// Each row makes its window at the current scale, shows it, hands it to `look` while it is
// up and closes it again. `look` may run on another thread than the test's.
using Look = std::function<void(HWND)>;
using ShowAndLook = std::function<void(forms::Application&, HWND owner, const Look& look)>;

void VersionBox(forms::Application& app, HWND owner, const Look& look) {
  auto& box = app.Own<TFormAbout>(app);
  if (box.Create(owner)) {
    box.Show();
    ::orv::test::PumpQueued();
    layout::PauseForShot();
    look(box.Handle());
  }
  app.Free(box);
}

void ColourPanel(forms::Application&, HWND owner, const Look& look) {
  components::TColorPanel panel(::GetModuleHandleW(nullptr));
  if (!panel.Create(owner)) return;
  panel.ShowAt(200, 180);
  ::orv::test::PumpQueued();
  layout::PauseForShot();
  look(panel.Handle());
}

// The dialog is modal: it is looked at from a second thread while it runs, then closed.
void GroupDeletionDialog(forms::Application& app, HWND owner, const Look& look) {
  auto& dialog = app.Own<TFormQueryGrpDel>(app);
  dialog.DelGroupName = L"ブラウザ";
  dialog.DelEntryCount = 7;
  std::thread visitor([&, self = ::GetCurrentThreadId()] {
    HWND wnd = nullptr;
    ::orv::test::PollUntil([&] {
      wnd = ::FindWindowW(L"TFormQueryGrpDel", nullptr);
      return wnd && ::IsWindowVisible(wnd);
    }, kBound);
    if (!wnd) {
      ::PostThreadMessageW(self, WM_QUIT, 0, 0);
      return;
    }
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::Sleep(std::atoi(pause));
    look(wnd);
    ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  });
  dialog.Execute(owner);
  visitor.join();
  app.Free(dialog);
}

const struct Row {
  const char* window;
  ShowAndLook show;
  RECT suggested;  // where the system asks it to go when its monitor's scale becomes 192 dpi
} kRows[] = {
    {"version box", VersionBox, {30, 20, 30 + 700, 20 + 400}},
    {"colour panel", ColourPanel, {210, 190, 210 + 208, 190 + 272}},
    {"group deletion dialog", GroupDeletionDialog, {20, 30, 20 + 760, 30 + 240}},
};

// The control of `wnd`'s thread holding the keyboard focus, by its name in the findings.
std::string FocusOf(HWND wnd) {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(wnd, nullptr), &gui) || !gui.hwndFocus) return "nothing";
  return layout::Name(gui.hwndFocus);
}

class DialogsLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Initialize(L"dialogs layout test"));
    owner = &app.Own<OwnerForm>(app);
    ASSERT_TRUE(::orv::test::PumpUntil([&] { return ::IsWindowVisible(owner->Handle()) != FALSE; }, kBound));
  }

  forms::Application app{::GetModuleHandleW(nullptr)};
  OwnerForm* owner = nullptr;
  forms::ScopedUiDpi restore{forms::UiDpi()};  // the scale as it was, afterwards
};

TEST_F(DialogsLayout, NoNewFaultAtAnyScale) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.window);
    auto findingsAt = [&](int dpi) {
      forms::SetUiDpi(dpi);
      std::vector<std::string> findings{"the window was not shown"};
      row.show(app, owner->Handle(), [&](HWND wnd) { findings = layout::Findings(wnd); });
      return findings;
    };
    const std::vector<std::string> at96 = findingsAt(96);
    for (int dpi : {120, 144, 192}) {
      const std::vector<std::string> found = layout::NewFindings(at96, findingsAt(dpi));
      EXPECT_TRUE(found.empty()) << "at " << dpi << " dpi:\n" << layout::Lines(found);
    }
  }
}

// Made at 96 dpi and moved alone to a monitor of 192 dpi, each window goes to the suggested
// place and lays itself out again as one made at 192 dpi: its client size, every control's
// place, size and font, the focus, and its texts shown in full. The program's scale (its main window's) stays 96.
TEST_F(DialogsLayout, LaidOutAgainWhenTheScaleChanges) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.window);
    forms::SetUiDpi(192);
    std::map<std::string, std::string> made;
    SIZE madeClient{};
    std::string madeFocus;
    std::vector<std::string> madeFindings;
    row.show(app, owner->Handle(), [&](HWND wnd) {
      made = layout::Looks(wnd);
      madeFindings = layout::Findings(wnd);
      madeClient = layout::ClientSize(wnd);
      madeFocus = FocusOf(wnd);
    });
    ASSERT_FALSE(made.empty()) << "not shown at 192 dpi";

    forms::SetUiDpi(96);
    std::map<std::string, std::string> before, after;
    RECT placed{};
    SIZE client{};
    int programDpi = 0;
    std::string focus;
    std::vector<std::string> findings;
    row.show(app, owner->Handle(), [&](HWND wnd) {
      before = layout::Looks(wnd);
      RECT suggested = row.suggested;
      ::SendMessageW(wnd, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
      ::GetWindowRect(wnd, &placed);
      client = layout::ClientSize(wnd);
      after = layout::Looks(wnd);
      findings = layout::Findings(wnd);
      programDpi = forms::UiDpi();
      focus = FocusOf(wnd);
    });
    ASSERT_FALSE(before.empty()) << "not shown at 96 dpi";
    ASSERT_FALSE(layout::LookDifferences(made, before).empty()) << "made at 96 dpi as at 192: nothing to compare";
    EXPECT_EQ(placed.left, row.suggested.left);
    EXPECT_EQ(placed.top, row.suggested.top);
    EXPECT_EQ(client.cx, madeClient.cx);
    EXPECT_EQ(client.cy, madeClient.cy);
    const std::vector<std::string> differences = layout::LookDifferences(made, after);
    EXPECT_TRUE(differences.empty()) << "not as one made at 192 dpi:\n" << layout::Lines(differences);
    EXPECT_EQ(focus, madeFocus) << "the focus is not where it was";
    // Every text in full and nothing cut off or overlapping that one made at 192 dpi has not.
    const std::vector<std::string> found = layout::NewFindings(madeFindings, findings);
    EXPECT_TRUE(found.empty()) << "after the change:\n" << layout::Lines(found);
    EXPECT_EQ(programDpi, 96);
  }
}

}  // namespace
}  // namespace orv::configurator
