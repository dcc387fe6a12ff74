// Window events of another program as the resident receives them through OrvMan31: real
// drags with SendInput, state changes made by the window host, and the pause command.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {
namespace {

constexpr UINT kCmdPause = 32770;
constexpr UINT kCmdReload = 32773;

class HookEventsTest : public ResidentTest {
 protected:
  void SetUp() override {
    ResidentTest::SetUp();
    resident_ = Start();
    ASSERT_TRUE(resident_->WaitForLine("start hooks=1 wndproc=1 cbt=1"));
    ASSERT_TRUE(resident_->WaitForLine("checkversion"));  // after the first showing's reload
    ASSERT_TRUE(host_.ok());
    wnd_ = host_.CreateWindowCommand(L"top 200 150 300 200 Watched");
    ASSERT_NE(wnd_, nullptr);
    h_ = TraceHandle(wnd_);
    // The events of the window's creation (shown, activated) are not the tests' business:
    // once the host answers a ping its hooks have queued them at the resident.
    ASSERT_TRUE(host_.PingPosted(10000));
    CaughtUp(*resident_);
    resident_->ClearLines();
  }
  void TearDown() override {
    if (HasFailure() && resident_) {
      for (const std::string& line : resident_->Lines()) std::printf("  trace: %s\n", line.c_str());
    }
    host_.Close();
    if (resident_) CloseResident(*resident_);
    ResidentTest::TearDown();
  }

  std::string Event(const std::string& name) const { return "hook " + name + " h=" + h_; }
  void Command(const std::wstring& line) {
    ASSERT_NE(host_.Command(line), 0) << "host command failed";
  }
  std::wstring Wnd() const { return HandleArg(wnd_); }

  std::unique_ptr<ResidentProcess> resident_;
  WindowHostProcess host_;
  HWND wnd_ = nullptr;
  std::string h_;
};

TEST_F(HookEventsTest, CaptionDragReportsEnterMovesAndExitWithANegativeLeftEdge) {
  RECT before{};
  ::GetWindowRect(wnd_, &before);
  POINT from = CaptionPoint(wnd_);
  // Left edge ends at -5: the word 0xFFFB, read back as -5.
  POINT to{from.x - (before.left + 5), from.y + 20};
  EXPECT_TRUE(DragFrame(wnd_, from, to, 10));
  ASSERT_TRUE(resident_->WaitForLine(Event("exitsizemove")));
  EXPECT_TRUE(resident_->HasLine(Event("cbtmovesize")));
  EXPECT_TRUE(resident_->HasLine(Event("entersizemove")));
  EXPECT_TRUE(
      resident_->HasLine(Event("moving") + " left=-5 top=" + std::to_string(before.top + 20)));
  // A move reports positions only.
  EXPECT_FALSE(resident_->HasLine(Event("sizing")));

  // Order within the drag: enter, moves, exit.
  auto lines = resident_->Lines();
  auto index = [&](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(index(Event("entersizemove")), index(Event("moving")));
  EXPECT_LT(index(Event("moving")), index(Event("exitsizemove")));
}

TEST_F(HookEventsTest, FrameDragReportsPositionThenSize) {
  RECT r{};
  ::GetWindowRect(wnd_, &r);
  POINT from{r.right - 2, r.bottom - 2};
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 40, from.y + 30}, 8));
  ASSERT_TRUE(resident_->WaitForLine(Event("exitsizemove")));
  auto lines = resident_->Lines();
  bool sizeAfterPosition = false;
  // Each size event comes right after a position event (the resident's own lines about
  // what it did with the position may lie between them, and so may the move/size query:
  // it is sent when the loop ends, so it can overtake events still queued).
  auto between = [&](const std::string& line) {
    return line.rfind("hook ", 0) != 0 || line.rfind(Event("cbtmovesize"), 0) == 0;
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].rfind(Event("sizing"), 0) == 0) {
      size_t before = i - 1;
      while (before > 0 && between(lines[before])) --before;
      EXPECT_EQ(lines[before].rfind(Event("moving") + " left=" + std::to_string(r.left), 0), 0u)
          << lines[before];
      sizeAfterPosition = true;
    }
  }
  EXPECT_TRUE(sizeAfterPosition);
  EXPECT_TRUE(resident_->HasLine(Event("sizing") +
                                 " width=" + std::to_string(r.right - r.left + 40) +
                                 " height=" + std::to_string(r.bottom - r.top + 30)));
}

TEST_F(HookEventsTest, StateChangesOfTheWindowArrive) {
  struct Step {
    std::wstring command;
    std::string line;
  };
  const Step steps[] = {
      {L"minimize " + Wnd(), Event("minrestore") + " action=minimize"},
      {L"openicon " + Wnd(), Event("minrestore") + " action=restore"},
      // The caption is read when the posted event is handled, which may be before the
      // window took its new text: only the event itself is certain.
      {L"text " + Wnd() + L" Renamed", Event("settext")},
      {L"hide " + Wnd(), Event("showwindow") + " shown=0"},
      {L"show " + Wnd(), Event("showwindow") + " shown=1"},
      {L"activate " + Wnd(), Event("activate") + " state=1"},
      {L"destroy " + Wnd(), Event("destroy")},
  };
  for (const Step& step : steps) {
    Command(step.command);
    EXPECT_TRUE(resident_->WaitForLine(step.line, 5000)) << "no \"" << step.line << "\"";
  }
}

TEST_F(HookEventsTest, NothingIsReportedForTheResidentsOwnWindow) {
  HWND own = FindResidentWindow();
  ASSERT_NE(own, nullptr);
  // Messages that would be reported for any other window.
  ::SendMessageW(own, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Orvandel V3"));
  ::SendMessageW(own, WM_ACTIVATE, WA_ACTIVE, 0);
  Command(L"text " + Wnd() + L" After");  // a later event that must arrive
  ASSERT_TRUE(resident_->WaitForLine(Event("settext")));
  EXPECT_TRUE(resident_->LinesWith("h=" + TraceHandle(own)).empty());
}

TEST_F(HookEventsTest, PauseCommandStopsTheEventsUntilResumed) {
  HWND own = FindResidentWindow();
  ::PostMessageW(own, WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 1);
  ::PostMessageW(own, WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 0x101);  // low byte 1 again
  // Handled after both pause commands: once its line is there, so is all they wrote.
  ::PostMessageW(own, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  ASSERT_TRUE(resident_->WaitForLine("command reload groups"));
  // Pausing twice removes each hook once.
  EXPECT_EQ(resident_->LinesWith("hook removed wndproc").size(), 1u);
  EXPECT_EQ(resident_->LinesWith("hook removed cbt").size(), 1u);
  EXPECT_EQ(resident_->LinesWith("command pause on").size(), 2u);
  EXPECT_EQ(resident_->LinesWith("hooks paused").size(), 1u);

  // A hook still in place would post its events while the host runs these commands, that
  // is before the resume command below reaches the resident's queue.
  Command(L"text " + Wnd() + L" WhilePaused");
  Command(L"minimize " + Wnd());
  ::PostMessageW(own, WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 0);
  ASSERT_TRUE(resident_->WaitForLine("hooks resumed"));  // written once the hooks are back
  for (const std::string& line : resident_->Lines()) {
    if (line.find("command pause off") != std::string::npos) break;
    EXPECT_NE(line.rfind(Event("settext"), 0), 0u) << "reported while paused: " << line;
    EXPECT_NE(line.rfind(Event("minrestore"), 0), 0u) << "reported while paused: " << line;
  }
  EXPECT_EQ(resident_->LinesWith("hook registered wndproc").size(), 1u);
  EXPECT_EQ(resident_->LinesWith("hook registered cbt").size(), 1u);

  Command(L"openicon " + Wnd());
  Command(L"text " + Wnd() + L" Resumed");
  EXPECT_TRUE(resident_->WaitForLine(Event("minrestore") + " action=restore"));
  EXPECT_TRUE(resident_->WaitForLine(Event("settext")));
  // The pause command leaves the tray menu's pause item as it was.
  EXPECT_FALSE(resident_->HasLine("pause item"));
}

TEST_F(HookEventsTest, HungResidentHoldsADragUpOnlyForTheSendBound) {
  RECT before{};
  ::GetWindowRect(wnd_, &before);
  ASSERT_NE(::SuspendThread(resident_->mainThread()), static_cast<DWORD>(-1));
  DWORD start = ::GetTickCount();
  POINT from = CaptionPoint(wnd_);
  EXPECT_TRUE(DragFrame(wnd_, from, POINT{from.x + 100, from.y + 50}, 6));
  bool moved = PumpUntil(
      [&] {
        RECT now{};
        ::GetWindowRect(wnd_, &now);
        return now.left == before.left + 100 && now.top == before.top + 50;
      },
      15000);
  DWORD elapsed = ::GetTickCount() - start;
  ::ResumeThread(resident_->mainThread());
  std::printf("  drag with a hung resident took %lu ms\n", static_cast<unsigned long>(elapsed));
  EXPECT_TRUE(moved);
  // Two sent messages (the CBT query and the start of the move loop), 3 s each at most,
  // plus the drag itself.
  EXPECT_LT(elapsed, 9000u);
  // Once it runs again, the resident works through what was posted meanwhile.
  EXPECT_TRUE(resident_->WaitForLine(Event("exitsizemove")));
}

}  // namespace
}  // namespace orv::test
