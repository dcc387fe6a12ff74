/*
 * Builds registered groups and entries in a settings model tied to the user registry, saves them
 * through the store, and drives a resident process and a window host against them. Tests call
 * Group and Entry, then Save, then StartResident, in that order. Settle and ReloadGroups wait for
 * the resident by pinging its queue. CbtAnswer queries the resident directly with the hook's
 * move/size message. TearDown prints the resident's trace on failure, then closes the host before
 * the resident.
 */
#include "tests/wine/resident/reflect/EntryFixture.h"

#include <cstdio>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "win/registry/UserRegistry.h"

namespace orv::test {
namespace {

constexpr UINT kCmdReload = 32773;
constexpr UINT kHookCbtMoveSize = 0x40A;

}  // namespace

void EntryTest::SetUp() {
  ResidentTest::SetUp();  // no groups stored
  // The model must exist before Group, Entry or Save are called, because each of them goes through
  // establish_.
  establish_ = std::make_unique<settings::TEstablishCfgCtrl>(&win::OpenUserRegistry);
  ASSERT_TRUE(host_.ok());
}

void EntryTest::TearDown() {
  if (HasFailure() && resident_) {
    // The trace is printed only for failed tests, which keeps passing runs quiet.
    for (const std::string& line : resident_->Lines()) std::printf("  trace: %s\n", line.c_str());
  }
  host_.Close();
  if (resident_) CloseResident(*resident_);
  ResidentTest::TearDown();
}

settings::TEstablishGroupInfo* EntryTest::Group(const char* name, std::uint8_t actions,
                                                settings::TEstablishGroupInfo* parent) {
  // A null parent puts the group directly under the root.
  settings::TEstablishGroupInfo& under = parent ? *parent : establish_->GroupCtrl().Root();
  return under.AddGroup(name, actions);
}

settings::TEstablishWindowInfo* EntryTest::Entry(settings::TEstablishGroupInfo* group,
                                                 const char* caption, std::uint8_t parts, RECT rect,
                                                 std::uint8_t refAction) {
  settings::TEstablishWindowInfo* e = group->AddEntry(caption, kHostClass);
  e->EntryParts = parts;
  // The entry stores origin and size, not corners: {50,60,450,360} becomes X=50, Y=60, W=400,
  // H=300.
  e->Rect.X = rect.left;
  e->Rect.Y = rect.top;
  e->Rect.W = rect.right - rect.left;
  e->Rect.H = rect.bottom - rect.top;
  e->RefAction = refAction;
  e->Attr = kAttrFrame;
  return e;
}

void EntryTest::Save() {
  store::StoreResult result = establish_->SaveGroups();
  ASSERT_TRUE(result.problems.empty()) << "the store could not write the test's entries";
}

void EntryTest::StartResident(const std::wstring& arguments) {
  resident_ = Start(arguments);
  ASSERT_TRUE(resident_->WaitForLine("start hooks=1 wndproc=1 cbt=1"));
  // FormShow's reload: its last released kind.
  ASSERT_TRUE(resident_->WaitForLine("follow done kind=2"));
}

void EntryTest::Settle() {
  // A ping is handled after everything queued for the resident before it, but what handling
  // those queues in turn (the end of a follow run, a window shown again, the events of the
  // windows a run moved) comes after it: ping again until a ping finds nothing else handled
  // since the one before.
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    // Only lines that arrive after this index count toward this round.
    const size_t before = resident_->Lines().size();
    const bool failedBefore = HasFailure();
    CaughtUp(*resident_);
    if (HasFailure() && !failedBefore) return;  // the ping was not answered
    const std::vector<std::string> lines = resident_->Lines();
    bool quiet = true;
    for (size_t i = before; i < lines.size(); ++i) {
      // Any line other than the pause-off line that a ping itself produces means the resident was
      // still handling something.
      if (lines[i].find("command pause off") == std::string::npos) quiet = false;
    }
    // The check needs round > 0, so the loop pings at least twice, and the first ping never ends
    // it.
    if (quiet && round > 0) return;
  }
  ADD_FAILURE() << "the resident was still busy after " << kRounds << " pings";
}

void EntryTest::ReloadGroups() {
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  Settle();
}

void EntryTest::SettleHost(WindowHostProcess& host) {
  ASSERT_TRUE(host.PingPosted(5000)) << "the window host did not answer";
}

HWND EntryTest::NewWindow(WindowHostProcess& host, int x, int y, int w, int h,
                          const std::wstring& caption) {
  return host.CreateWindowCommand(L"top " + std::to_wstring(x) + L" " + std::to_wstring(y) + L" " +
                                  std::to_wstring(w) + L" " + std::to_wstring(h) + L" " + caption);
}

void EntryTest::AltDown() { Key(VK_MENU, true); }

void EntryTest::AltUp() {
  // F24 is pressed and released before Alt goes up, so that another key falls between Alt's press
  // and release.
  Key(VK_F24, true);
  Key(VK_F24, false);
  Key(VK_MENU, false);
}

LRESULT EntryTest::CbtAnswer(HWND wnd) {
  // The answer starts at 99, which is neither 0 nor 1, so it matches no expected answer unless the
  // resident writes one.
  DWORD_PTR answer = 99;
  EXPECT_TRUE(::SendMessageTimeoutW(Resident(), kHookCbtMoveSize,
                                    reinterpret_cast<UINT_PTR>(wnd) & 0xFFFF, 0, SMTO_BLOCK, 5000,
                                    &answer));
  return static_cast<LRESULT>(answer);
}

LRESULT EntryTest::CbtAnswerBecomes(HWND wnd, LRESULT expected) {
  // This first query sets the answer even if PumpUntil never calls the predicate.
  LRESULT answer = CbtAnswer(wnd);
  PumpUntil([&] { return (answer = CbtAnswer(wnd)) == expected; }, 10000);
  return answer;
}

RECT WindowRect(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r;
}

std::string Text(const RECT& r) {
  char text[64];
  // Four longs of at most 11 characters each, plus 7 punctuation characters, make 51, which fits
  // in 64.
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
  return text;
}

::testing::AssertionResult RectIs(HWND wnd, RECT expected) {
  RECT r = WindowRect(wnd);
  // On a mismatch, the failure message shows both the actual rectangle and the expected one.
  if (::EqualRect(&r, &expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "window at " << Text(r) << ", expected " << Text(expected);
}

}  // namespace orv::test
