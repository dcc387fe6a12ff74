// The position/snap page: every control loads from and saves to its setting, the display
// options follow the display switch, and the grid edits never save a value outside 2..300.
#include <gtest/gtest.h>

#include "configurator/pages/possnap/PosSnapPage.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/MemoryRegistry.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/pages/PageHost.h"

namespace orv::configurator {
namespace {

using settings::TEstablishPosSnapInfo;

class PosSnapPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(page.Build(*host.sheet));
    host.Show();
    ::orv::test::PumpQueued();
  }
  settings::TEstablishCfgCtrl Model() { return settings::TEstablishCfgCtrl(registry.Opener()); }

  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) {
      WORD vk = static_cast<WORD>(*k >= 'a' && *k <= 'z' ? *k - 'a' + 'A' : *k);
      ::orv::test::Key(vk, true);
      ::orv::test::Key(vk, false);
    }
    ::orv::test::PumpQueued();
  }
  void ClickOn(forms::Control& control) {
    RECT r;
    ::GetWindowRect(control.Handle(), &r);
    POINT pt{r.left + 6, (r.top + r.bottom) / 2};
    ::orv::test::MouseMoveTo(pt);
    ::orv::test::PumpQueued();
    ::orv::test::MouseButtonAt(pt, true);
    ::orv::test::MouseButtonAt(pt, false);
    ::orv::test::PumpQueued();
  }

  store::MemoryRegTree registry;
  pagetest::PageHost host;
  PosSnapPage& page = host.form->Own<PosSnapPage>();
};

TEST_F(PosSnapPageTest, DisplayOptionsFollowTheDisplaySwitchAndKeepTheirTicks) {
  settings::TEstablishCfgCtrl in = Model();
  in.PosSnapInfo.ViewPos = false;
  in.PosSnapInfo.ViewCenter = true;
  in.PosSnapInfo.ControlKeyViewPos = false;
  page.Load(in);
  EXPECT_FALSE(page.CheckViewCenter().IsEnabled());
  EXPECT_FALSE(page.CheckCtrlKeyViewPos().IsEnabled());

  ClickOn(page.CheckViewPos());  // a real click ticks the display on
  ASSERT_TRUE(page.CheckViewPos().Checked());
  EXPECT_TRUE(page.CheckViewCenter().IsEnabled());
  EXPECT_TRUE(page.CheckCtrlKeyViewPos().IsEnabled());
  ClickOn(page.CheckViewPos());
  EXPECT_FALSE(page.CheckViewCenter().IsEnabled());

  settings::TEstablishCfgCtrl out = Model();
  page.Save(out);
  EXPECT_FALSE(out.PosSnapInfo.ViewPos);
  EXPECT_TRUE(out.PosSnapInfo.ViewCenter);  // saved although disabled
  host.PauseForShot();
}

TEST_F(PosSnapPageTest, GridEditsRevertWhenLeftAndSaveTheCheckedValue) {
  settings::TEstablishCfgCtrl in = Model();
  in.PosSnapInfo.SnapGridW = 8;
  in.PosSnapInfo.SnapGridH = 9;
  page.Load(in);
  forms::Edit& horz = page.EditGridSizeHorz();
  forms::Edit& vert = page.EditGridSizeVert();

  ClickOn(horz);
  ASSERT_EQ(::GetFocus(), horz.Handle());
  EXPECT_TRUE(::IsWindowVisible(page.UpDownGridSize().Handle()));
  // The spin sits at the right of the edit that has the focus.
  RECT e, u;
  ::GetWindowRect(horz.Handle(), &e);
  ::GetWindowRect(page.UpDownGridSize().Handle(), &u);
  EXPECT_NEAR(u.left, e.right, 2);
  EXPECT_EQ(e.right - e.left, 37);

  // Typed values (or a pasted one, which arrives whole), then leaving the edit for the
  // other one: what stays. Typing "500" key by key passes through the valid "50".
  const struct { const char* typed; const wchar_t* pasted; const wchar_t* kept; } cases[] = {
      {"20", nullptr, L"20"}, {"1", nullptr, L"20"}, {nullptr, L"500", L"20"},
      {"abc", nullptr, L"20"}, {"0", nullptr, L"20"}, {"500", nullptr, L"50"},
      {"300", nullptr, L"300"},
  };
  for (const auto& c : cases) {
    ClickOn(horz);
    horz.SelectAll();
    if (c.typed) Type(c.typed);
    if (c.pasted) horz.Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.pasted));
    ClickOn(vert);
    EXPECT_EQ(horz.Text(), c.kept) << (c.typed ? c.typed : "pasted");
    EXPECT_FALSE(::GetFocus() == horz.Handle());
  }
  ::GetWindowRect(horz.Handle(), &e);
  EXPECT_EQ(e.right - e.left, 37) << "the edit keeps its width after the spin moved on";

  // Saved while an edit still shows an invalid text (Ctrl+S, the buttons or the close box
  // save without leaving it): the last valid value is saved, never 0.
  ClickOn(vert);
  vert.SelectAll();
  Type("0");
  EXPECT_EQ(vert.Text(), L"0");
  settings::TEstablishCfgCtrl out = Model();
  page.Save(out);
  EXPECT_EQ(out.PosSnapInfo.SnapGridW, 300);
  EXPECT_EQ(out.PosSnapInfo.SnapGridH, 9);
}

TEST(PosSnapPageTable, SettingsRoundTripBothDirections) {
  store::MemoryRegTree registry;
  pagetest::PageHost host;
  auto& page = host.form->Own<PosSnapPage>();
  ASSERT_TRUE(page.Build(*host.sheet));
  bool TEstablishPosSnapInfo::*const flags[PosSnapPage::kCheckCount] = {
      &TEstablishPosSnapInfo::ViewPos,       &TEstablishPosSnapInfo::ViewCenter,
      &TEstablishPosSnapInfo::ControlKeyViewPos, &TEstablishPosSnapInfo::MovePosSnap,
      &TEstablishPosSnapInfo::MoveSizeSnap,  &TEstablishPosSnapInfo::ResizePosSnap,
      &TEstablishPosSnapInfo::ResizeSizeSnap, &TEstablishPosSnapInfo::ShiftKeySnap,
      &TEstablishPosSnapInfo::VisibleFrame};
  // Each row: a pattern of the nine flags (bit i = check box i), the grid and the action.
  const struct { unsigned bits; int w, h; uint8_t action; } cases[] = {
      {0x000, 2, 300, 0}, {0x1FF, 300, 2, 2}, {0x155, 17, 5, 1}, {0x0AA, 5, 64, 2}, {0x001, 10, 10, 1},
  };
  for (const auto& c : cases) {
    settings::TEstablishCfgCtrl in(registry.Opener());
    for (int i = 0; i < PosSnapPage::kCheckCount; ++i) in.PosSnapInfo.*flags[i] = (c.bits >> i) & 1;
    in.PosSnapInfo.SnapGridW = c.w;
    in.PosSnapInfo.SnapGridH = c.h;
    in.PosSnapInfo.SnapAction = c.action;
    page.Load(in);
    for (int i = 0; i < PosSnapPage::kCheckCount; ++i)
      EXPECT_EQ(page.Check(i).Checked(), ((c.bits >> i) & 1) != 0) << "box " << i << " of " << c.bits;
    EXPECT_EQ(page.EditGridSizeHorz().Text(), std::to_wstring(c.w));
    EXPECT_EQ(page.EditGridSizeVert().Text(), std::to_wstring(c.h));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.SnapAction(i).Checked(), i == c.action);
    // Dependent boxes are usable exactly while the display is on.
    EXPECT_EQ(page.CheckViewCenter().IsEnabled(), (c.bits & 1) != 0);
    EXPECT_EQ(page.CheckCtrlKeyViewPos().IsEnabled(), (c.bits & 1) != 0);

    settings::TEstablishCfgCtrl out(registry.Opener());
    out.PosSnapInfo = TEstablishPosSnapInfo{};
    page.Save(out);
    for (int i = 0; i < PosSnapPage::kCheckCount; ++i)
      EXPECT_EQ(out.PosSnapInfo.*flags[i], ((c.bits >> i) & 1) != 0) << "flag " << i << " of " << c.bits;
    EXPECT_EQ(out.PosSnapInfo.SnapGridW, c.w);
    EXPECT_EQ(out.PosSnapInfo.SnapGridH, c.h);
    EXPECT_EQ(out.PosSnapInfo.SnapAction, c.action);
  }
}

TEST(PosSnapPageTable, OutOfRangeStoredValuesLoadAsValidOnes) {
  store::MemoryRegTree registry;
  pagetest::PageHost host;
  auto& page = host.form->Own<PosSnapPage>();
  ASSERT_TRUE(page.Build(*host.sheet));
  settings::TEstablishCfgCtrl in(registry.Opener());
  in.PosSnapInfo.SnapGridW = 0;
  in.PosSnapInfo.SnapGridH = 5000;
  in.PosSnapInfo.SnapAction = 7;
  page.Load(in);
  settings::TEstablishCfgCtrl out(registry.Opener());
  page.Save(out);
  EXPECT_EQ(out.PosSnapInfo.SnapGridW, 2);
  EXPECT_EQ(out.PosSnapInfo.SnapGridH, 300);
  EXPECT_EQ(out.PosSnapInfo.SnapAction, 0);
  EXPECT_TRUE(page.SnapAction(0).Checked());
}

}  // namespace
}  // namespace orv::configurator
