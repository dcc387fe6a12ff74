// The settings program's dialogs and drop-down, each made at 96, 120, 144 and 192 dpi as
// the program makes them at the scale of the moment: the 96-dpi layout is the baseline,
// and no other scale may show a control outside its parent, an overlap or a clipped text
// that it does not have.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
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


// Each row makes its window at the current scale, shows it, gives its findings and closes
// it again.
using MakeAndCheck = std::function<std::vector<std::string>(forms::Application&, HWND owner)>;

std::vector<std::string> VersionBox(forms::Application& app, HWND owner) {
  auto& box = app.Own<TFormAbout>(app);
  if (!box.Create(owner)) return {"the version box was not made"};
  box.Show();
  ::orv::test::PumpQueued();
  layout::PauseForShot();
  std::vector<std::string> findings = layout::Findings(box.Handle());
  app.Free(box);
  return findings;
}

std::vector<std::string> ColourPanel(forms::Application&, HWND owner) {
  components::TColorPanel panel(::GetModuleHandleW(nullptr));
  if (!panel.Create(owner)) return {"the colour panel was not made"};
  panel.ShowAt(200, 180);
  ::orv::test::PumpQueued();
  layout::PauseForShot();
  return layout::Findings(panel.Handle());
}

// The dialog is modal: it is looked at from a second thread while it runs, then closed.
std::vector<std::string> GroupDeletionDialog(forms::Application& app, HWND owner) {
  auto& dialog = app.Own<TFormQueryGrpDel>(app);
  dialog.DelGroupName = L"ブラウザ";
  dialog.DelEntryCount = 7;
  std::vector<std::string> findings{"the dialog did not show within 20 s"};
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
    findings = layout::Findings(wnd);
    ::PostMessageW(wnd, WM_CLOSE, 0, 0);
  });
  dialog.Execute(owner);
  visitor.join();
  app.Free(dialog);
  return findings;
}

TEST(DialogsLayout, NoNewFaultAtAnyScale) {
  forms::Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"dialogs layout test"));
  auto& owner = app.Own<OwnerForm>(app);
  ASSERT_TRUE(::orv::test::PumpUntil([&] { return ::IsWindowVisible(owner.Handle()) != FALSE; }, kBound));
  forms::ScopedUiDpi restore(forms::UiDpi());  // the scale as it was, afterwards

  const struct Row {
    const char* window;
    MakeAndCheck check;
  } rows[] = {
      {"version box", VersionBox},
      {"colour panel", ColourPanel},
      {"group deletion dialog", GroupDeletionDialog},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window);
    forms::SetUiDpi(96);
    const std::vector<std::string> at96 = row.check(app, owner.Handle());
    for (int dpi : {120, 144, 192}) {
      forms::SetUiDpi(dpi);
      const std::vector<std::string> found = layout::NewFindings(at96, row.check(app, owner.Handle()));
      EXPECT_TRUE(found.empty()) << "at " << dpi << " dpi:\n" << layout::Lines(found);
    }
  }
}

}  // namespace
}  // namespace orv::configurator
