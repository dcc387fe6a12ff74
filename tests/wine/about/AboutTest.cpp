// The version box opened from a form: centred over it, showing the version, closed by OK or
// Escape, and a new window every time it opens.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "configurator/about/FormAbout.h"
#include "forms/Form.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::configurator {
namespace {

class OwnerForm : public forms::Form {
 public:
  explicit OwnerForm(forms::Application& app) : forms::Form(app) {
    forms::FormParams p;
    p.className = L"OrvAboutOwner";
    p.caption = L"owner";
    p.width = 600;
    p.height = 440;
    CreateForm(p);
    Show();
  }
};

std::wstring TextOf(HWND wnd) {
  wchar_t text[256] = L"";
  ::GetWindowTextW(wnd, text, 256);
  return text;
}

// Looks at the box from a second thread while it runs modally, then closes it.
struct BoxVisit {
  HWND box = nullptr;
  std::wstring caption;
  bool versionShown = false;
  RECT rect{};
};

// A named CALLBACK: a lambda would have the default calling convention, which is not the
// 32-bit edition's stdcall.
BOOL CALLBACK NoteVersion(HWND child, LPARAM p) {
  auto* v = reinterpret_cast<BoxVisit*>(p);
  if (TextOf(child) == kAboutVersion) v->versionShown = true;
  return TRUE;
}

BoxVisit VisitAndClose(bool byEscape) {
  BoxVisit visit;
  for (int i = 0; i < 500 && !visit.box; ++i) {
    HWND found = ::FindWindowW(TFormAbout::kClassName, nullptr);
    if (found && ::IsWindowVisible(found)) visit.box = found;
    else ::Sleep(10);
  }
  if (!visit.box) return visit;
  // ORV_SHOT_PAUSE_MS=n leaves the box on the screen for a screenshot.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) ::Sleep(std::atoi(pause));
  visit.caption = TextOf(visit.box);
  ::GetWindowRect(visit.box, &visit.rect);
  ::EnumChildWindows(visit.box, NoteVersion, reinterpret_cast<LPARAM>(&visit));
  if (byEscape) {
    ::PostMessageW(visit.box, WM_COMMAND, IDCANCEL, 0);
  } else {
    HWND ok = ::FindWindowExW(visit.box, nullptr, L"Button", L"OK");
    ::SendMessageW(ok, BM_CLICK, 0, 0);
  }
  return visit;
}

// Disabled: on a freshly started private Xvfb (tools/wine/run.sh) the box never shows to
// the visiting thread and the modal loop waits for ever; on a display that has run for a
// moment it passes in 0.3 s. The configurator test's About command covers the box in the
// real window meanwhile. Re-enable once the wait for the box is bounded on both sides.
TEST(AboutBox, DISABLED_CentredOverItsOwnerWithTheVersionAndNewEachTime) {
  forms::Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"about test"));
  auto& owner = app.Own<OwnerForm>(app);
  ::orv::test::PumpFor(100);

  HWND first = nullptr;
  for (bool byEscape : {false, true}) {
    BoxVisit visit;
    std::thread visitor([&] { visit = VisitAndClose(byEscape); });
    int result = TFormAbout::ShowModalOnce(app, owner.Handle());
    visitor.join();
    ASSERT_NE(visit.box, nullptr);
    EXPECT_EQ(result, byEscape ? IDCANCEL : IDOK);
    EXPECT_EQ(visit.caption, L"バージョン情報");
    EXPECT_TRUE(visit.versionShown);
    EXPECT_EQ(visit.rect.right - visit.rect.left, 340);
    EXPECT_EQ(visit.rect.bottom - visit.rect.top, 180);
    RECT o;
    ::GetWindowRect(owner.Handle(), &o);
    EXPECT_NEAR((visit.rect.left + visit.rect.right) / 2, (o.left + o.right) / 2, 1);
    EXPECT_NEAR((visit.rect.top + visit.rect.bottom) / 2, (o.top + o.bottom) / 2, 1);
    // Closed means gone: the next opening makes a new window.
    EXPECT_FALSE(::IsWindow(visit.box));
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
    if (first) {
      EXPECT_FALSE(::IsWindow(first));
    }
    first = visit.box;
  }
}

}  // namespace
}  // namespace orv::configurator
