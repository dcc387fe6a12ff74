// Group following between windows of other programs: activation, minimise/restore and
// close of one member reach the others; sub-groups count, sibling groups do not; a reload
// holds following back; a hung member holds up nothing.
#include <gtest/gtest.h>

#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/resident/reflect/EntryFixture.h"

namespace orv::test {
namespace {

constexpr std::uint8_t kMove = 0x01, kActive = 0x02, kClose = 0x04, kMinimize = 0x08;

class FollowTest : public EntryTest {
 protected:
  // A group with one entry per caption (nothing applied, only membership).
  settings::TEstablishGroupInfo* Team(const char* name, std::uint8_t actions,
                                      std::initializer_list<const char*> captions,
                                      settings::TEstablishGroupInfo* parent = nullptr) {
    settings::TEstablishGroupInfo* group = Group(name, actions, parent);
    for (const char* caption : captions) Entry(group, caption, 0);
    return group;
  }
  HWND Open(const wchar_t* caption, int x = 100, WindowHostProcess* host = nullptr) {
    HWND wnd = NewWindow(host ? *host : host_, x, 100, 250, 150, caption);
    EXPECT_NE(wnd, nullptr);
    return wnd;
  }
  void Host(const std::wstring& verb, HWND wnd) {
    ASSERT_NE(host_.Command(verb + L" " + HandleArg(wnd)), 0) << "host command failed";
  }
  void SettleAll() {
    Settle();
    SettleHost(host_);
  }
};

TEST_F(FollowTest, ActivatedWindowTakesItsMembersRightBehindIt) {
  Team("Team", kActive, {"A", "B"});
  Save();
  StartResident();
  HWND a = Open(L"A", 100);
  HWND b = Open(L"B", 300);
  HWND other = Open(L"Other", 500);
  SettleAll();
  Host(L"activate", other);
  SettleAll();
  Host(L"activate", a);
  SettleAll();
  EXPECT_EQ(::GetForegroundWindow(), a);
  EXPECT_EQ(::GetWindow(a, GW_HWNDNEXT), b) << "the member is not right behind the activated window";
}

TEST_F(FollowTest, MinimiseAndRestoreFollowWithoutActivationFollowing) {
  Team("Team", kMinimize | kActive, {"A", "B", "C"});
  Save();
  StartResident();
  HWND a = Open(L"A", 100);
  HWND b = Open(L"B", 300);
  HWND c = Open(L"C", 500);
  HWND other = Open(L"Other", 700);
  SettleAll();

  Host(L"minimize", a);
  SettleAll();
  EXPECT_TRUE(::IsIconic(b));
  EXPECT_TRUE(::IsIconic(c));
  EXPECT_FALSE(::IsIconic(other));

  resident_->ClearLines();
  Host(L"openicon", a);
  SettleAll();  // the activation of A that the run's end causes, too
  EXPECT_FALSE(::IsIconic(a));
  EXPECT_FALSE(::IsIconic(b));
  EXPECT_FALSE(::IsIconic(c));
  EXPECT_EQ(::GetForegroundWindow(), a);
  // The windows the run restored started no activation run of their own.
  for (HWND restored : {b, c}) {
    EXPECT_FALSE(resident_->HasLine("follow start kind=activate source=" + TraceHandle(restored)));
  }
}

TEST_F(FollowTest, RunWithoutOtherMembersPlaysNoSound) {
  Team("Team", kMinimize, {"A", "B"});
  Save();
  StartResident();
  HWND a = Open(L"A");
  SettleAll();
  resident_->ClearLines();
  Host(L"minimize", a);
  SettleAll();
  ASSERT_TRUE(resident_->HasLine("follow run kind=minrestore members=0"));
  EXPECT_FALSE(resident_->HasLine("sound GroupActionMinimize"));
}

TEST_F(FollowTest, SubGroupsFollowTheParentSiblingGroupsDoNot) {
  settings::TEstablishGroupInfo* parent = Team("Parent", kMinimize, {"Lead"});
  Team("Sub", 0, {"Sub member"}, parent);
  Team("Sibling", kMinimize, {"Sibling member"});
  Save();
  StartResident();
  HWND lead = Open(L"Lead", 100);
  HWND sub = Open(L"Sub member", 300);
  HWND sibling = Open(L"Sibling member", 500);
  SettleAll();
  Host(L"minimize", lead);
  SettleAll();
  EXPECT_TRUE(::IsIconic(sub));
  EXPECT_FALSE(::IsIconic(sibling));
  Host(L"openicon", lead);
  SettleAll();
  // A sub-group without the switch of its own leads nobody.
  Host(L"minimize", sub);
  SettleAll();
  EXPECT_FALSE(::IsIconic(lead));
}

TEST_F(FollowTest, ClosingOneMemberClosesTheOthers) {
  Team("Team", kClose, {"A", "B"});
  Save();
  StartResident();
  HWND a = Open(L"A", 100);
  HWND b = Open(L"B", 300);
  HWND other = Open(L"Other", 500);
  SettleAll();
  Host(L"destroy", a);
  // WM_CLOSE is posted to the member, whose default handling destroys it.
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(b); }, 10000));
  SettleAll();
  EXPECT_TRUE(::IsWindow(other));
}

TEST_F(FollowTest, NoFollowingUntilTheReloadHasReleasedEveryKind) {
  Team("Team", kMinimize, {"A", "B"});
  Save();
  StartResident();
  HWND a = Open(L"A", 100);
  HWND b = Open(L"B", 300);
  SettleAll();
  // The reload and the minimise of A queue up while the resident stands still, so that A's
  // event is handled after the reload and before the releases that the reload posts.
  ASSERT_NE(::SuspendThread(resident_->mainThread()), static_cast<DWORD>(-1));
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(32773, 0), 1);
  Host(L"minimize", a);
  ::ResumeThread(resident_->mainThread());
  SettleAll();
  EXPECT_TRUE(::IsIconic(a));
  EXPECT_FALSE(::IsIconic(b)) << "followed while the reload blocked following";
  // Released: the next event is followed.
  Host(L"openicon", a);
  SettleAll();
  Host(L"minimize", a);
  SettleAll();
  EXPECT_TRUE(::IsIconic(b));
}

// With AltKeyFollow off (the default), Alt held keeps a run from starting. The events are
// given as the hook library reports them: Wine lets go of a key that only SendInput
// pressed when the foreground window changes, so Alt cannot be held through a real
// activation or minimise here.
TEST_F(FollowTest, HoldingAltKeepsActivationAndMinimiseFromFollowing) {
  constexpr UINT kHookActivate = 0x417, kHookMinRestore = 0x407;
  constexpr LPARAM kActivated = 1 /* WA_ACTIVE */, kMinimizeCommand = 0xF020 /* SC_MINIMIZE */;
  settings::TEstablishGroupInfo* actives = Team("Actives", kActive, {"A", "B"});
  Team("Minimisers", kMinimize, {"C", "D"});
  // Fixed as well: the fixed-window answer tells when the resident sees the Alt key.
  actives->Entries(0)->Options |= settings::kOptionFixed;
  Save();
  StartResident();
  HWND a = Open(L"A", 100);
  HWND b = Open(L"B", 300);
  HWND c = Open(L"C", 500);
  HWND d = Open(L"D", 700);
  SettleAll();
  // B comes up again and A follows right behind it: B is not right behind A.
  Host(L"minimize", b);
  Host(L"restore", b);
  SettleAll();
  ASSERT_NE(::GetWindow(a, GW_HWNDNEXT), b);
  auto report = [&](HWND wnd, UINT message, LPARAM lParam) {
    ::PostMessageW(Resident(), message, reinterpret_cast<UINT_PTR>(wnd) & 0xFFFF, lParam);
    SettleAll();
  };
  AltDown();
  ASSERT_EQ(CbtAnswerBecomes(a, 0), 0) << "the resident does not see the Alt key";
  report(a, kHookActivate, kActivated);
  EXPECT_NE(::GetWindow(a, GW_HWNDNEXT), b) << "B was brought behind A with Alt held";
  report(c, kHookMinRestore, kMinimizeCommand);
  EXPECT_FALSE(::IsIconic(d)) << "D followed the minimise with Alt held";
  AltUp();
  ASSERT_EQ(CbtAnswerBecomes(a, 1), 1);
  // Without Alt the same reports are followed.
  report(a, kHookActivate, kActivated);
  EXPECT_TRUE(Becomes([&] { return ::GetWindow(a, GW_HWNDNEXT); }, b));
  report(c, kHookMinRestore, kMinimizeCommand);
  EXPECT_TRUE(Becomes([&] { return ::IsIconic(d) != FALSE; }, true));
}

// A member whose program does not answer holds up no kind of run: the run ends at once and
// the other members follow.
TEST_F(FollowTest, HungMemberHoldsUpNoRun) {
  struct Case {
    const char* kind;  // as the trace names it
    std::uint8_t action;
    const wchar_t* verb;  // what the host does to the first member
  };
  const Case cases[] = {
      {"activate", kActive, L"activate"},
      {"close", kClose, L"destroy"},
      {"minrestore", kMinimize, L"minimize"},
  };
  for (const Case& c : cases) {
    const std::string k = c.kind;
    Team(c.kind, c.action, {("A " + k).c_str(), ("Hung " + k).c_str(), ("C " + k).c_str()});
  }
  Save();
  StartResident();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::wstring k(c.kind, c.kind + strlen(c.kind));
    WindowHostProcess hungHost;
    ASSERT_TRUE(hungHost.ok());
    HWND other = Open((L"Other " + k).c_str(), 700);
    HWND a = Open((L"A " + k).c_str(), 100);
    HWND hung = Open((L"Hung " + k).c_str(), 300, &hungHost);
    HWND member = Open((L"C " + k).c_str(), 500);
    SettleAll();
    Host(L"activate", other);
    SettleAll();
    ASSERT_NE(hungHost.Command(L"hang 4000"), 0);
    const ULONGLONG start = ::GetTickCount64();
    Host(c.verb, a);
    ASSERT_TRUE(resident_->WaitForLine(std::string("follow run kind=") + c.kind));
    EXPECT_LT(::GetTickCount64() - start, 3000u) << "the run waited for the hung member";
    if (c.action == kActive) {
      // Right behind A, or behind the hung member once its own move has come through.
      EXPECT_TRUE(Becomes([&] {
        HWND next = ::GetWindow(a, GW_HWNDNEXT);
        return next == hung ? ::GetWindow(next, GW_HWNDNEXT) : next;
      }, member));
    } else if (c.action == kClose) {
      EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(member); }, 10000));
    } else {
      EXPECT_TRUE(::IsIconic(member));
      EXPECT_FALSE(::IsIconic(hung));
    }
    hungHost.Close();
    SettleAll();
  }
}

}  // namespace
}  // namespace orv::test
