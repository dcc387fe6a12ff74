// Registered entries applied by the resident to windows of another program: when they are
// shown, when their caption changes, and on command; and the answer that holds a fixed
// window in place.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/resident/reflect/EntryFixture.h"

namespace orv::test {
namespace {

constexpr UINT kCmdReflectAll = 32772;
const RECT kRegistered{50, 60, 450, 360};
const RECT kElsewhere{600, 400, 900, 600};

class ReflectTest : public EntryTest {
 protected:
  // Moves a window away from where an entry puts it (the host moves it itself, which
  // applies nothing).
  void MoveAway(HWND wnd) {
    ASSERT_NE(host_.Command(L"move " + HandleArg(wnd) + L" 600 400 300 200"), 0);
  }
  void ReflectAllCommand() {
    ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
    Settle();
    SettleHost(host_);
  }
};

TEST_F(ReflectTest, AppliedWhenShownAndAgainWhenShownAgain) {
  Entry(Group("Apps"), "Shown", kPartP | kPartZ, kRegistered);
  Save();
  StartResident();
  HWND wnd = NewWindow(host_, 200, 150, 300, 200, L"Shown");
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(wnd, kRegistered));

  MoveAway(wnd);
  ASSERT_NE(host_.Command(L"hide " + HandleArg(wnd)), 0);
  ASSERT_NE(host_.Command(L"show " + HandleArg(wnd)), 0);
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(wnd, kRegistered));
  EXPECT_TRUE(::IsWindowVisible(wnd));
}

TEST_F(ReflectTest, CaptionChangeReappliesOnlyEntriesWithACaption) {
  settings::TEstablishGroupInfo* group = Group("Apps");
  settings::TEstablishWindowInfo* ticker = Entry(group, "^Ticker", kPartP | kPartZ, kRegistered);
  ticker->Options |= settings::kOptionRegExp;
  Save();
  StartResident();
  HWND wnd = NewWindow(host_, 200, 150, 300, 200, L"Ticker 1");
  for (const wchar_t* caption : {L"Ticker 2", L"Ticker 3"}) {
    Settle();
    SettleHost(host_);
    EXPECT_TRUE(RectIs(wnd, kRegistered));
    MoveAway(wnd);
    ASSERT_NE(host_.Command(L"text " + HandleArg(wnd) + L" " + caption), 0);
  }
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(wnd, kRegistered)) << "not applied again after the caption changed";

  // An entry with a class name only is applied when the window is shown, not when its
  // caption changes.
  ticker->Caption.clear();
  ticker->Options = 0;
  Save();
  ReloadGroups();
  HWND plain = NewWindow(host_, 200, 150, 300, 200, L"Plain");
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(plain, kRegistered));
  MoveAway(plain);
  ASSERT_NE(host_.Command(L"text " + HandleArg(plain) + L" Plain 2"), 0);
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(plain, kElsewhere));
}

TEST_F(ReflectTest, ReflectActionDecidesWhenAnEntryIsApplied) {
  struct Case {
    const wchar_t* caption;
    std::uint8_t refAction;
    bool onShow, onCommand;
  };
  const Case cases[] = {
      {L"Both", 0, true, true},
      {L"Auto only", 1, true, false},
      {L"Manual only", 2, false, true},
      {L"Never", 3, false, false},
  };
  settings::TEstablishGroupInfo* group = Group("Apps");
  for (const Case& c : cases) {
    std::string caption(c.caption, c.caption + wcslen(c.caption));
    settings::TEstablishWindowInfo* e =
        Entry(group, caption.c_str(), kPartP | kPartZ, kRegistered, c.refAction);
    e->Options |= settings::kOptionFixed;
  }
  Save();
  StartResident();
  HWND wnds[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    wnds[i] = NewWindow(host_, 600, 400, 300, 200, cases[i].caption);
  }
  Settle();
  SettleHost(host_);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(RectIs(wnds[i], cases[i].onShow ? kRegistered : kElsewhere))
        << "when shown: " << cases[i].refAction;
    MoveAway(wnds[i]);
  }
  ReflectAllCommand();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(RectIs(wnds[i], cases[i].onCommand ? kRegistered : kElsewhere))
        << "on command: " << cases[i].refAction;
    // Every entry, even one that is never applied, holds its window fixed.
    EXPECT_EQ(CbtAnswer(wnds[i]), 1) << cases[i].refAction;
  }
}

TEST_F(ReflectTest, StartSwitchAppliesEntriesForTheCommand) {
  Entry(Group("Apps"), "Manual only", kPartP | kPartZ, kRegistered, 2);
  Save();
  HWND wnd = NewWindow(host_, 600, 400, 300, 200, L"Manual only");
  StartResident(L"/f");
  SettleHost(host_);
  EXPECT_TRUE(RectIs(wnd, kRegistered));
}

TEST_F(ReflectTest, MaximisedWithTheRegisteredRestoredRectangle) {
  settings::TEstablishWindowInfo* e =
      Entry(Group("Apps"), "Big", kPartD | kPartP | kPartZ, kRegistered);
  e->DispMode = 2;
  Save();
  StartResident();
  HWND wnd = NewWindow(host_, 600, 400, 300, 200, L"Big");
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(::IsZoomed(wnd));
  // Restored, it takes the registered rectangle. (Wine reads the placement of another
  // process's window as its present rectangle, so the restored one is checked so.)
  ASSERT_NE(host_.Command(L"restore " + HandleArg(wnd)), 0);
  EXPECT_FALSE(::IsZoomed(wnd));
  EXPECT_TRUE(RectIs(wnd, kRegistered));
}

// A display state registered with frame attributes: the window is in that state, flagged
// so, and restores to the registered rectangle.
TEST_F(ReflectTest, DisplayStateWithAttributesLeavesTheWindowInThatState) {
  struct Case {
    const char* caption;
    std::uint8_t dispMode;
    bool openMaximised;
    bool zoomed, iconic;
  };
  const Case cases[] = {
      {"Max", 2, false, true, false},
      {"Normal", 0, true, false, false},
      {"Min", 1, false, false, true},
  };
  settings::TEstablishGroupInfo* group = Group("Apps");
  for (const Case& c : cases) {
    Entry(group, c.caption, kPartD | kPartP | kPartZ | kPartA, kRegistered, 2)->DispMode =
        c.dispMode;
  }
  Save();
  StartResident();
  for (const Case& c : cases) {
    std::wstring caption(c.caption, c.caption + strlen(c.caption));
    HWND wnd = NewWindow(host_, 600, 400, 300, 200, caption);
    if (c.openMaximised) {
      ASSERT_NE(host_.Command(L"maximize " + HandleArg(wnd)), 0);
    }
  }
  ReflectAllCommand();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    std::wstring caption(c.caption, c.caption + strlen(c.caption));
    HWND wnd = host_.FindWindowByCaption(caption);
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_STYLE));
    EXPECT_EQ(::IsZoomed(wnd) != FALSE, c.zoomed);
    EXPECT_EQ((style & WS_MAXIMIZE) != 0, c.zoomed);
    EXPECT_EQ(::IsIconic(wnd) != FALSE, c.iconic);
    EXPECT_EQ((style & WS_MINIMIZE) != 0, c.iconic);
    EXPECT_TRUE(::IsWindowVisible(wnd));
    ASSERT_NE(host_.Command(L"restore " + HandleArg(wnd)), 0);
    EXPECT_TRUE(RectIs(wnd, kRegistered)) << "restored";
  }
}

// A program that shows its new window maximised: the entry's display state, registered
// with frame attributes, wins over the state the program asked for.
TEST_F(ReflectTest, EntryStateWinsOverAProgramShowingItsWindowMaximised) {
  settings::TEstablishWindowInfo* e =
      Entry(Group("Apps"), "OpensBig", kPartD | kPartP | kPartZ | kPartA, kRegistered);
  e->DispMode = 0;
  e->Attr = kAttrFrame;
  Save();
  StartResident();
  HWND wnd = host_.CreateWindowCommand(L"topmax 600 400 300 200 OpensBig");
  ASSERT_NE(wnd, nullptr);
  Settle();
  SettleHost(host_);
  const DWORD style = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_STYLE));
  EXPECT_FALSE(::IsZoomed(wnd));
  EXPECT_EQ(style & WS_MAXIMIZE, 0u);
  EXPECT_TRUE(::IsWindowVisible(wnd));
  EXPECT_TRUE(RectIs(wnd, kRegistered));
}

TEST_F(ReflectTest, PercentagesAndScreenEdgeBasesOnTheScreen) {
  struct Case {
    const char* caption;
    std::uint8_t rectFlags;
    RECT stored;  // X, Y, X + W, Y + H as entered
    RECT expected;
  };
  const Case cases[] = {
      // 50 % of 1024 for X and W, 25 % of 768 for H.
      {"Percent", settings::kRectPercent, {50, 0, 100, 25}, {512, 0, 1024, 192}},
      {"Edges", settings::kRectRightBase | settings::kRectBottomBase, {10, 20, 210, 120},
       {814, 648, 1014, 748}},
  };
  settings::TEstablishGroupInfo* group = Group("Apps");
  for (const Case& c : cases) {
    Entry(group, c.caption, kPartP | kPartZ, c.stored)->Rect.RectFlags = c.rectFlags;
  }
  Save();
  StartResident();
  for (const Case& c : cases) {
    std::wstring caption(c.caption, c.caption + strlen(c.caption));
    HWND wnd = NewWindow(host_, 300, 300, 200, 100, caption);
    Settle();
    SettleHost(host_);
    EXPECT_TRUE(RectIs(wnd, c.expected)) << c.caption;
  }
}

// Windows 10 and 11 give a window invisible resize borders; ORV_TEST_FRAME_MARGINS=7 stands
// in for them under Wine (7 pixels left, right and bottom). With VisibleFrame on (unless
// stored off) an entry's rectangle is where the window is seen; off, its window rectangle.
class VisibleFrameReflectTest : public ReflectTest {
 protected:
  void SetUp() override {
    ReflectTest::SetUp();
    ::SetEnvironmentVariableW(L"ORV_TEST_FRAME_MARGINS", L"7");
  }
  void TearDown() override {
    ReflectTest::TearDown();
    ::SetEnvironmentVariableW(L"ORV_TEST_FRAME_MARGINS", nullptr);
  }
  struct Case {
    const char* caption;
    std::uint8_t rectFlags;
    RECT stored;  // X, Y, X + W, Y + H as entered
    RECT expected;
  };
  void AppliedAs(const std::vector<Case>& cases) {
    settings::TEstablishGroupInfo* group = Group("Apps");
    for (const Case& c : cases) {
      Entry(group, c.caption, kPartP | kPartZ, c.stored)->Rect.RectFlags = c.rectFlags;
    }
    Save();
    StartResident();
    for (const Case& c : cases) {
      std::wstring caption(c.caption, c.caption + strlen(c.caption));
      HWND wnd = NewWindow(host_, 300, 300, 200, 100, caption);
      Settle();
      SettleHost(host_);
      EXPECT_TRUE(RectIs(wnd, c.expected)) << c.caption;
    }
  }
};

TEST_F(VisibleFrameReflectTest, AnEntryPutsTheVisibleFrameAtItsRectangle) {
  AppliedAs({
      // The visible left edge at X = 0: the window rectangle starts 7 pixels further left.
      {"Left", 0, {0, 60, 400, 360}, {-7, 60, 407, 367}},
      // Seen 10 and 20 pixels from the right and bottom screen edges.
      {"Edges", settings::kRectRightBase | settings::kRectBottomBase, {10, 20, 210, 120},
       {807, 648, 1021, 755}},
  });
}

TEST_F(VisibleFrameReflectTest, WithTheSettingOffAnEntryIsTheWindowRectangle) {
  WriteSettingDword(L"VisibleFrame", 0);
  AppliedAs({{"Left", 0, {0, 60, 400, 360}, {0, 60, 400, 360}}});
}

TEST_F(ReflectTest, AttributesStylesToolWindowAndAlwaysOnTop) {
  struct Case {
    const char* caption;
    std::uint8_t attr;
    int dispMode;  // -1: not registered
    DWORD style, exStyle;  // bits that must be set
    DWORD noStyle;         // bits that must be clear
    bool visible;
  };
  const Case cases[] = {
      // The tool-window style hides the window while it changes and shows it again.
      {"Tool", kAttrFrame | 0x40, -1, WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, 0, true},
      // ... unless it is registered as invisible.
      {"Hidden tool", kAttrFrame | 0x40, 3, 0, WS_EX_TOOLWINDOW, 0, false},
      {"On top", kAttrFrame | 0x02, -1, WS_SYSMENU, WS_EX_TOPMOST, 0, true},
      {"Bare", 0x04, -1, WS_THICKFRAME, 0,
       WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true},
  };
  settings::TEstablishGroupInfo* group = Group("Apps");
  for (const Case& c : cases) {
    settings::TEstablishWindowInfo* e =
        Entry(group, c.caption, c.dispMode < 0 ? kPartA : kPartA | kPartD);
    e->Attr = c.attr;
    if (c.dispMode >= 0) e->DispMode = static_cast<std::uint8_t>(c.dispMode);
  }
  Save();
  StartResident();
  for (const Case& c : cases) {
    std::wstring caption(c.caption, c.caption + strlen(c.caption));
    HWND wnd = NewWindow(host_, 300, 300, 200, 100, caption);
    Settle();  // the application, and WM_SHOWAGAIN posted behind it
    SettleHost(host_);
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_STYLE));
    const DWORD ex = static_cast<DWORD>(::GetWindowLongW(wnd, GWL_EXSTYLE));
    EXPECT_EQ(style & c.style, c.style) << c.caption;
    EXPECT_EQ(style & c.noStyle, 0u) << c.caption;
    EXPECT_EQ(ex & c.exStyle, c.exStyle) << c.caption;
    EXPECT_EQ(::IsWindowVisible(wnd) != FALSE, c.visible) << c.caption;
  }
  // Always on top: above a later ordinary window of the same program.
  HWND onTop = host_.FindWindowByCaption(L"On top");
  HWND later = NewWindow(host_, 320, 320, 200, 100, L"Later");
  SettleHost(host_);
  for (HWND w = ::GetWindow(later, GW_HWNDPREV);; w = ::GetWindow(w, GW_HWNDPREV)) {
    ASSERT_NE(w, nullptr) << "the always-on-top window is not above a later window";
    if (w == onTop) break;
  }
}

TEST_F(ReflectTest, DisplayStateOutsideItsRangeLeavesTheWindowVisible) {
  settings::TEstablishWindowInfo* e = Entry(Group("Apps"), "Unset", kPartD | kPartP | kPartZ,
                                            kRegistered);
  e->DispMode = 255;  // saved with no display state chosen
  Save();
  StartResident();
  HWND wnd = NewWindow(host_, 600, 400, 300, 200, L"Unset");
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(::IsWindowVisible(wnd));
  EXPECT_FALSE(::IsIconic(wnd));
  EXPECT_TRUE(RectIs(wnd, kRegistered));
}

TEST_F(ReflectTest, DialogsAreLeftAloneWhenShownButNotOnCommand) {
  Entry(Group("Apps"), "Dialog", kPartP | kPartZ, kRegistered);
  Save();
  StartResident();
  HWND owner = NewWindow(host_, 100, 100, 300, 200, L"Owner");
  HWND dialog = host_.CreateWindowCommand(L"owned " + HandleArg(owner) + L" 600 400 300 200 Dialog");
  ASSERT_NE(dialog, nullptr);
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(dialog, kElsewhere));
  ReflectAllCommand();
  EXPECT_TRUE(RectIs(dialog, kRegistered));
}

TEST_F(ReflectTest, ClassLibraryTooltipsAreNeverReflected) {
  Entry(Group("Apps"), "", kPartP | kPartZ, kRegistered)->ClassName = "THintWindow";
  Save();
  StartResident();
  HWND tip = host_.CreateWindowCommand(L"hint 600 400 300 200 Tip");
  ASSERT_NE(tip, nullptr);
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(tip, kElsewhere)) << "when shown";
  ReflectAllCommand();
  EXPECT_TRUE(RectIs(tip, kElsewhere)) << "on command";
}

TEST_F(ReflectTest, FixedWindowAnswerFollowsTheAltKey) {
  settings::TEstablishGroupInfo* group = Group("Apps");
  Entry(group, "Fixed", 0)->Options |= settings::kOptionFixed;
  Entry(group, "Free", 0);
  Save();
  StartResident();
  HWND fixed = NewWindow(host_, 100, 100, 300, 200, L"Fixed");
  HWND free = NewWindow(host_, 500, 100, 300, 200, L"Free");
  EXPECT_EQ(CbtAnswer(fixed), 1);
  EXPECT_EQ(CbtAnswer(free), 0);
  // A real drag asks the question and gets the answer (Wine moves a top-level window all
  // the same, so only the question and its answer can be checked here).
  POINT from = CaptionPoint(fixed);
  Drag(from, POINT{from.x + 30, from.y + 30}, 4);
  EXPECT_TRUE(resident_->WaitForLine("fixed h=" + TraceHandle(fixed)));

  // Alt held lets a fixed window move.
  AltDown();
  EXPECT_EQ(CbtAnswerBecomes(fixed, 0), 0);
  AltUp();
  // With AltKeyFollow it is held only while Alt is down.
  WriteSettingDword(L"AltKeyFollow", 1);
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(32773, 0), 0);
  Settle();
  EXPECT_EQ(CbtAnswerBecomes(fixed, 0), 0);
  AltDown();
  EXPECT_EQ(CbtAnswerBecomes(fixed, 1), 1);
  AltUp();
  DeleteSetting(L"AltKeyFollow");
}

TEST_F(ReflectTest, HungWindowDoesNotHoldUpReflectAll) {
  settings::TEstablishGroupInfo* group = Group("Apps");
  Entry(group, "Hung", kPartP | kPartZ, kRegistered, 2);
  Entry(group, "Awake", kPartP | kPartZ, kRegistered, 2);
  Save();
  StartResident();
  WindowHostProcess hungHost;
  ASSERT_TRUE(hungHost.ok());
  HWND hung = NewWindow(hungHost, 600, 400, 300, 200, L"Hung");
  HWND awake = NewWindow(host_, 600, 400, 300, 200, L"Awake");
  ASSERT_NE(hungHost.Command(L"hang 4000"), 0);
  const ULONGLONG start = ::GetTickCount64();
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
  ASSERT_TRUE(resident_->WaitForLine("reflectall end"));
  const ULONGLONG took = ::GetTickCount64() - start;
  EXPECT_LT(took, 3000u) << "the run waited for the hung program";
  SettleHost(host_);
  EXPECT_TRUE(RectIs(awake, kRegistered));
  hungHost.ReleaseStalls();
  SettleHost(hungHost);  // after the hang
  EXPECT_TRUE(RectIs(hung, kElsewhere)) << "a hung window is left alone";
  hungHost.Close();
}

TEST_F(ReflectTest, ReloadSentDuringReflectAllRunsAfterIt) {
  // The window takes its time over the style change, and the resident handles messages
  // sent to it while it waits for that window: the configurator's reload among them.
  settings::TEstablishWindowInfo* e = Entry(Group("Apps"), "Slow", kPartA, {}, 2);
  e->Attr = kAttrFrame & ~0x20;  // without the maximise box, so that the style changes
  Save();
  StartResident();
  HWND wnd = NewWindow(host_, 600, 400, 300, 200, L"Slow");
  ASSERT_NE(host_.Command(L"slowstyle " + HandleArg(wnd) + L" 1500"), 0);
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
  ASSERT_TRUE(resident_->WaitForLine("reflectall start"));
  DWORD_PTR answer = 0;
  ASSERT_TRUE(::SendMessageTimeoutW(Resident(), WM_COMMAND, MAKEWPARAM(32773, 0), 1, SMTO_NORMAL,
                                    10000, &answer));
  ASSERT_TRUE(resident_->WaitForLine("settings reload groups"));
  auto index = [&](const std::string& text) {
    std::vector<std::string> lines = resident_->Lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(index("reflectall end"), 0);
  EXPECT_LT(index("reflectall end"), index("settings reload groups"))
      << "the group tree was replaced while the run used it";
  // The style change outlives the resident's bound: it is finished on its own.
  host_.ReleaseStalls();
  EXPECT_TRUE(Becomes([&] { return ::GetWindowLongW(wnd, GWL_STYLE) & WS_MAXIMIZEBOX; }, 0L));
}

// "Save and reflect" while the resident is busy: the reload waits for the operation, and
// the reflect-all sent behind it waits for the reload, so the new entries are applied.
TEST_F(ReflectTest, ReflectAllSentBehindADeferredReloadAppliesTheNewEntries) {
  settings::TEstablishGroupInfo* group = Group("Apps");
  // Windows that take their time over the style change keep the first run busy.
  settings::TEstablishWindowInfo* slow = Entry(group, "Slow", kPartA, {}, 2);
  slow->Attr = kAttrFrame & ~0x20;
  Save();
  StartResident();
  for (int i = 0; i < 6; ++i) {
    HWND wnd = NewWindow(host_, 600, 400, 300, 200, L"Slow");
    ASSERT_NE(host_.Command(L"slowstyle " + HandleArg(wnd) + L" 300"), 0);
  }
  HWND fresh = NewWindow(host_, 600, 400, 300, 200, L"Fresh");
  // The entry for it is saved now, as the configurator saves before it sends the reload.
  Entry(group, "Fresh", kPartP | kPartZ, kRegistered, 2);
  Save();

  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
  ASSERT_TRUE(resident_->WaitForLine("reflectall start"));
  DWORD_PTR answer = 0;
  ASSERT_TRUE(::SendMessageTimeoutW(Resident(), WM_COMMAND, MAKEWPARAM(32773, 0), 1, SMTO_NORMAL,
                                    30000, &answer));
  ASSERT_TRUE(::SendMessageTimeoutW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0,
                                    SMTO_NORMAL, 30000, &answer));
  ASSERT_TRUE(resident_->WaitForLine("command reload deferred")) << "sent too late to test";
  Settle();
  SettleHost(host_);
  EXPECT_TRUE(RectIs(fresh, kRegistered)) << "the reflect-all ran with the old entries";
}

// A program that answers and then stops inside the style or position change: the
// resident leaves it after the bound, and meanwhile places other windows and snaps.
TEST_F(ReflectTest, ProgramStalledInsideTheChangeHoldsUpNothingElse) {
  struct Case {
    const char* caption;
    const wchar_t* stall;  // the host's command for the stall
    std::uint8_t parts;
  };
  const Case cases[] = {
      {"Stalls in style", L"slowstyle", kPartA},
      {"Stalls in position", L"slowpos", kPartD | kPartP | kPartZ | kPartA},
  };
  constexpr DWORD kStallMs = 8000;
  settings::TEstablishGroupInfo* group = Group("Apps");
  for (const Case& c : cases) {
    Entry(group, c.caption, c.parts, kRegistered, 2)->Attr = kAttrFrame & ~0x20;
  }
  Entry(group, "Placed", kPartP | kPartZ, kRegistered, 1);
  Save();
  StartResident();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    WindowHostProcess stallHost;
    ASSERT_TRUE(stallHost.ok());
    std::wstring caption(c.caption, c.caption + strlen(c.caption));
    HWND stalled = NewWindow(stallHost, 600, 400, 300, 200, caption);
    ASSERT_NE(stallHost.Command(std::wstring(c.stall) + L" " + HandleArg(stalled) + L" " +
                                std::to_wstring(kStallMs)),
              0);
    resident_->ClearLines();
    ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdReflectAll, 0), 0);
    ASSERT_TRUE(resident_->WaitForLine("reflectall start"));
    const ULONGLONG start = ::GetTickCount64();

    // Another registered window shown meanwhile is placed, and a snap-all runs.
    HWND placed = NewWindow(host_, 603, 401, 300, 200, L"Placed");
    HWND loose = NewWindow(host_, 203, 152, 301, 201, L"Loose");
    EXPECT_TRUE(Becomes([&] { return Text(WindowRect(placed)); }, Text(kRegistered)));
    ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(32771, 0), 0xFF);
    const RECT snapped{205, 150, 205 + 301, 150 + 201};
    EXPECT_TRUE(Becomes([&] { return Text(WindowRect(loose)); }, Text(snapped)));
    const ULONGLONG took = ::GetTickCount64() - start;
    EXPECT_LT(took, kStallMs / 2) << "the resident waited for the stalled program";
    EXPECT_EQ(resident_->LinesWith("bounded call stalled").size(), 1u);

    // Once the program goes on, the application left behind has been carried out.
    stallHost.ReleaseStalls();
    ASSERT_TRUE(stallHost.PingPosted(3 * kStallMs));
    EXPECT_TRUE(Becomes([&] { return ::GetWindowLongW(stalled, GWL_STYLE) & WS_MAXIMIZEBOX; }, 0L));
    ASSERT_NE(host_.Command(L"destroy " + HandleArg(placed)), 0);
    ASSERT_NE(host_.Command(L"destroy " + HandleArg(loose)), 0);
    stallHost.Close();
  }
}

}  // namespace
}  // namespace orv::test
