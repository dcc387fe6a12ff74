// Move following: the end of a real drag of one member moves the other members of its
// group by the same offset, once; the Alt key's setting keeps them where they are; a
// framed child as the dragged window gives the same offset as a top-level window.
#include <gtest/gtest.h>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/resident/reflect/EntryFixture.h"

namespace orv::test {
namespace {

constexpr std::uint8_t kMoveFollow = 0x01;

class MoveFollowTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    settings::TEstablishGroupInfo* team = Group("Team", kMoveFollow);
    for (const char* caption : {"A", "B", "Child", "Hung"}) Entry(team, caption, 0);
    Save();
    StartResident();
    a_ = NewWindow(host_, 100, 100, 250, 150, L"A");
    b_ = NewWindow(host_, 500, 300, 250, 150, L"B");
    ASSERT_NE(a_, nullptr);
    ASSERT_NE(b_, nullptr);
    Settle();
  }

  // Drags `wnd` by its caption by (dx, dy) and waits until the move run has ended.
  void DragBy(HWND wnd, int dx, int dy) {
    POINT from = CaptionPoint(wnd);
    Drag(from, POINT{from.x + dx, from.y + dy}, 8);
    MouseMoveTo(POINT{900, 700});
    // The end of the drag, then whatever it started.
    ASSERT_TRUE(resident_->WaitForLine("hook exitsizemove h=" + TraceHandle(wnd)));
    Settle();
    SettleHost(host_);
  }

  static POINT Moved(const RECT& before, HWND wnd) {
    RECT now = WindowRect(wnd);
    return POINT{now.left - before.left, now.top - before.top};
  }

  HWND a_ = nullptr;
  HWND b_ = nullptr;
};

TEST_F(MoveFollowTest, OtherMemberMovesByTheSameOffsetWithOneSound) {
  const RECT a0 = WindowRect(a_), b0 = WindowRect(b_);
  resident_->ClearLines();
  DragBy(a_, 40, -10);
  const POINT a = Moved(a0, a_), b = Moved(b0, b_);
  EXPECT_EQ(a.x, 40);
  EXPECT_EQ(a.y, -10);
  EXPECT_EQ(b.x, 40) << "B did not follow A";
  EXPECT_EQ(b.y, -10);
  // B's own move started no run of its own: one run, one sound.
  EXPECT_EQ(resident_->LinesWith("follow start kind=move").size(), 1u);
  EXPECT_EQ(resident_->LinesWith("sound GroupActionMove").size(), 1u);
}

TEST_F(MoveFollowTest, AltKeyDecidesWhetherMembersFollow) {
  // With AltKeyFollow the members follow only while Alt is held; a drag without Alt moves
  // A alone. (The other way round, Alt held through a drag, cannot be given here: Wine
  // takes the keyboard state afresh from the X server during the drag, which lets go of a
  // key that only SendInput pressed. The Alt test itself is the one of the fixed windows.)
  WriteSettingDword(L"AltKeyFollow", 1);
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(32773, 0), 0);
  Settle();
  const RECT a0 = WindowRect(a_), b0 = WindowRect(b_);
  DragBy(a_, 40, -10);
  DeleteSetting(L"AltKeyFollow");
  EXPECT_EQ(Moved(a0, a_).x, 40);
  const POINT b = Moved(b0, b_);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 0);
}

TEST_F(MoveFollowTest, FramedChildGivesTheOffsetOnTheScreen) {
  HWND parent = NewWindow(host_, 150, 350, 320, 300, L"Parent");
  HWND child = host_.CreateWindowCommand(L"framedchild " + HandleArg(parent) + L" 20 20 200 150 Child");
  ASSERT_NE(child, nullptr);
  Settle();
  // Snapped at the end of the drag, and left where it was dropped (out of snapping): the
  // end position comes in the parent's client area either way.
  for (bool snapped : {true, false}) {
    if (!snapped) {
      establish_->GroupCtrl().Root().Groups(0)->Entries(2)->Options |= settings::kOptionNoSnap;
      Save();
      ReloadGroups();
    }
    const RECT b0 = WindowRect(b_), c0 = WindowRect(child);
    DragBy(child, 40, -10);
    const POINT c = Moved(c0, child), b = Moved(b0, b_);
    EXPECT_EQ(c.x, 40) << snapped;
    EXPECT_EQ(c.y, -10) << snapped;
    EXPECT_EQ(b.x, 40) << "the child's offset was taken in two coordinate systems; snapped=" << snapped;
    EXPECT_EQ(b.y, -10) << snapped;
  }
}

TEST_F(MoveFollowTest, HungMemberHoldsUpNothing) {
  WindowHostProcess hungHost;
  ASSERT_TRUE(hungHost.ok());
  HWND hung = NewWindow(hungHost, 300, 500, 250, 150, L"Hung");
  ASSERT_NE(hung, nullptr);
  Settle();
  const RECT b0 = WindowRect(b_);
  ASSERT_NE(hungHost.Command(L"hang 5000"), 0);
  const ULONGLONG start = ::GetTickCount64();
  POINT from = CaptionPoint(a_);
  Drag(from, POINT{from.x + 40, from.y - 10}, 8);
  MouseMoveTo(POINT{900, 700});
  ASSERT_TRUE(resident_->WaitForLine("follow run kind=move"));
  EXPECT_LT(::GetTickCount64() - start, 4000u) << "the run waited for the hung member";
  SettleHost(host_);
  EXPECT_EQ(Moved(b0, b_).x, 40) << "B did not follow A";
  hungHost.Close();
}

}  // namespace
}  // namespace orv::test
