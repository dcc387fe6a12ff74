// OrvMan31.dll end to end: a second process holds the windows, real drags come through
// SendInput in the virtual desktop, and a recorder window of this test takes the resident's
// place as the target of the hooks.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "hooklib/HookMessages.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/hooklib/HookApi.h"
#include "tests/wine/hooklib/HookProbe.h"
#include "tests/wine/hooklib/HookRecorder.h"

namespace orv::test {
namespace {

using namespace orv::hook;

HookApi& Api() {
  static HookApi api;
  static const bool loaded = api.Load(ShippedFile(kLibraryFileName));
  EXPECT_TRUE(loaded) << "OrvMan31.dll or one of its exports is missing";
  return api;
}

RECT WindowRect(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r;
}

// A point on the caption bar, between the window's top edge and its client area.
POINT CaptionPoint(HWND wnd) {
  const RECT r = WindowRect(wnd);
  POINT client{0, 0};
  ::ClientToScreen(wnd, &client);
  return {(r.left + r.right) / 2, (r.top + client.y) / 2};
}

class HookLib : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Api().InitializeOrvMan());
    ASSERT_TRUE(Register(recorder.window()));
    host = std::make_unique<WindowHostProcess>();
    ASSERT_TRUE(host->ok()) << "OrvWindowHost.exe did not start";
  }
  void TearDown() override {
    host.reset();
    Deregister();
  }

  bool Register(HWND target) {
    registered = Api().RegisterWndProcHook(target) && Api().RegisterCbtHook(target);
    return registered;
  }
  void Deregister() {
    if (registered) {
      Api().DeregisterWndProcHook();
      Api().DeregisterCbtHook();
      registered = false;
    }
  }

  HWND Top(int x, int y, const std::wstring& caption) {
    HWND w = host->CreateWindowCommand(L"top " + std::to_wstring(x) + L" " + std::to_wstring(y) + L" 300 200 " +
                                       caption);
    CaughtUp();  // the creation's own events are in before the test looks
    return w;
  }
  void Run(const std::wstring& verb, HWND wnd) { host->Command(verb + L" " + HandleArg(wnd)); }

  // Returns once every event that the host's hooks reported so far has reached the
  // recorder: sent ones arrived while the host's command ran; posted ones were queued here
  // ahead of the host's answer to a posted ping, which comes through its message loop.
  void CaughtUp() { EXPECT_TRUE(host->PingPosted(10000)) << "the window host stopped answering"; }

  HookRecorder recorder;
  std::unique_ptr<WindowHostProcess> host;
  bool registered = false;
};

// The events of one drag in the order they reach the receiver: the entry is sent before
// anything else; the move/size query is sent once (this platform asks it when the loop
// ends, so it may overtake positions still queued); the end is posted last. Returns the
// events between entry and end, without the query.
std::vector<HookEvent> DragSteps(const std::vector<HookEvent>& events) {
  std::vector<HookEvent> steps;
  EXPECT_GE(events.size(), 4u);
  if (events.size() < 4) return steps;
  EXPECT_EQ(events.front().msg, WM_HOOK_ENTERSIZEMOVE);
  EXPECT_TRUE(events.front().sent);
  EXPECT_EQ(events.front().lParam, 0);
  EXPECT_EQ(events.back().msg, WM_HOOK_EXITSIZEMOVE);
  EXPECT_FALSE(events.back().sent);
  int queries = 0;
  for (size_t i = 1; i + 1 < events.size(); ++i) {
    if (events[i].msg == WM_HOOK_CBTMOVESIZE) {
      ++queries;
      EXPECT_TRUE(events[i].sent);
    } else {
      EXPECT_FALSE(events[i].sent);
      steps.push_back(events[i]);
    }
  }
  EXPECT_EQ(queries, 1);
  return steps;
}

TEST_F(HookLib, CaptionDragReportsEachStepAsOnePosition) {
  HWND w = Top(200, 150, L"move me");
  recorder.Clear();
  const POINT from = CaptionPoint(w);
  const int steps = 6;
  Drag(from, {from.x + 60, from.y + 48}, steps);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_EXITSIZEMOVE));

  const auto moving = DragSteps(recorder.About(w));
  ASSERT_GE(moving.size(), 1u);
  // Each position the loop proposed is reported once: every report is a step's position, and
  // no position comes twice in a row (the loop proposes nothing when the pointer did not move).
  // How many there are depends on the pointer events Wine's X driver adds on a loaded machine.
  for (size_t i = 0; i < moving.size(); ++i) {
    const HookEvent& e = moving[i];
    EXPECT_EQ(e.msg, WM_HOOK_MOVING) << "a move reports no size";
    const int dx = LowSigned(e.lParam) - 200, dy = HighSigned(e.lParam) - 150;
    const bool onAStep = dx % 10 == 0 && dx / 10 >= 1 && dx / 10 <= steps && dy == dx / 10 * 8;
    EXPECT_TRUE(onAStep) << "report " << i << " at offset (" << dx << "," << dy << ")";
    if (i > 0) {
      EXPECT_NE(e.lParam, moving[i - 1].lParam) << "report " << i << " repeats the one before";
    }
  }
  // The last proposed position is where the window ended.
  const RECT r = WindowRect(w);
  EXPECT_EQ(LowSigned(moving.back().lParam), r.left);
  EXPECT_EQ(HighSigned(moving.back().lParam), r.top);
  EXPECT_EQ(r.left, 260);
  EXPECT_EQ(r.top, 198);
}

TEST_F(HookLib, FrameDragReportsPositionThenSizePerStep) {
  HWND w = Top(150, 120, L"size me");
  recorder.Clear();
  const RECT before = WindowRect(w);
  const POINT corner{before.right - 2, before.bottom - 2};
  Drag(corner, {corner.x + 50, corner.y + 30}, 5);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_EXITSIZEMOVE));

  // Between entry and end: pairs of position then size, nothing else.
  const auto steps = DragSteps(recorder.About(w));
  ASSERT_GE(steps.size(), 2u);
  ASSERT_EQ(steps.size() % 2, 0u);
  for (size_t i = 0; i < steps.size(); i += 2) {
    EXPECT_EQ(steps[i].msg, WM_HOOK_MOVING) << i;
    EXPECT_EQ(steps[i + 1].msg, WM_HOOK_SIZING) << i;
  }
  const HookEvent& pos = steps[steps.size() - 2];
  const HookEvent& size = steps.back();
  const RECT r = WindowRect(w);
  EXPECT_EQ(LowSigned(pos.lParam), r.left);
  EXPECT_EQ(HighSigned(pos.lParam), r.top);
  EXPECT_EQ(LowSigned(size.lParam), r.right - r.left);
  EXPECT_EQ(HighSigned(size.lParam), r.bottom - r.top);
  EXPECT_EQ(r.right - r.left, (before.right - before.left) + 50);
}

TEST_F(HookLib, LeftEdgeLeftOfTheScreenTravelsAsSignedWord) {
  HWND w = Top(100, 300, L"off the edge");
  recorder.Clear();
  const POINT from = CaptionPoint(w);
  Drag(from, {from.x - 105, from.y}, 5);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_EXITSIZEMOVE));
  const auto moving = recorder.About(w, WM_HOOK_MOVING);
  ASSERT_FALSE(moving.empty());
  const LPARAM last = moving.back().lParam;
  EXPECT_EQ(last & 0xFFFF, 0xFFFB);
  EXPECT_EQ(LowSigned(last), -5);
  EXPECT_EQ(HighSigned(last), 300);
}

TEST_F(HookLib, MinimiseAndOpenIconAreReported) {
  HWND w = Top(120, 120, L"icon");
  recorder.Clear();
  Run(L"minimize", w);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_MINRESTORE));
  ASSERT_EQ(recorder.About(w, WM_HOOK_MINRESTORE).size(), 1u);
  EXPECT_EQ(recorder.About(w, WM_HOOK_MINRESTORE)[0].lParam, static_cast<LPARAM>(kScMinimize));

  recorder.Clear();
  Run(L"openicon", w);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_MINRESTORE));
  const auto restore = recorder.About(w, WM_HOOK_MINRESTORE);
  ASSERT_EQ(restore.size(), 1u) << "the restore's own WM_SIZE is not SIZE_MINIMIZED";
  EXPECT_EQ(restore[0].lParam, static_cast<LPARAM>(kScRestore));
  EXPECT_FALSE(restore[0].sent);
}

TEST_F(HookLib, CaptionShowHideAndActivationArePosted) {
  HWND w = Top(140, 140, L"before");
  recorder.Clear();

  host->Command(L"text " + HandleArg(w) + L" after");
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_SETTEXT));
  EXPECT_EQ(recorder.About(w, WM_HOOK_SETTEXT)[0].lParam, 0);

  recorder.Clear();
  Run(L"hide", w);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_SHOWWINDOW));
  EXPECT_EQ(recorder.About(w, WM_HOOK_SHOWWINDOW)[0].lParam, 0);
  recorder.Clear();
  Run(L"show", w);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_SHOWWINDOW));
  EXPECT_EQ(recorder.About(w, WM_HOOK_SHOWWINDOW)[0].lParam, 1);

  HWND other = Top(400, 300, L"other");
  Run(L"activate", other);
  recorder.Clear();
  Run(L"activate", w);
  ASSERT_TRUE(recorder.WaitFor(w, WM_HOOK_ACTIVATE));
  bool active = false;
  for (const HookEvent& e : recorder.About(w, WM_HOOK_ACTIVATE)) {
    EXPECT_FALSE(e.sent);
    active |= LOWORD(e.lParam) == WA_ACTIVE;
  }
  EXPECT_TRUE(active);
  ASSERT_TRUE(recorder.WaitFor(other, WM_HOOK_ACTIVATE));
  EXPECT_EQ(LOWORD(recorder.About(other, WM_HOOK_ACTIVATE).back().lParam), WA_INACTIVE);
}

TEST_F(HookLib, OnlyTopLevelWindowsWithoutOwnerReportDestruction) {
  HWND top = Top(160, 160, L"parent");
  HWND child = host->CreateWindowCommand(L"child " + HandleArg(top) + L" 10 10 80 40 child");
  HWND owned = host->CreateWindowCommand(L"owned " + HandleArg(top) + L" 300 300 150 100 owned");
  ASSERT_TRUE(child && owned);
  CaughtUp();
  recorder.Clear();

  Run(L"destroy", child);
  Run(L"destroy", owned);
  CaughtUp();
  EXPECT_TRUE(recorder.About(child, WM_HOOK_DESTROY).empty());
  EXPECT_TRUE(recorder.About(owned, WM_HOOK_DESTROY).empty());

  Run(L"destroy", top);
  const auto destroy = recorder.About(top, WM_HOOK_DESTROY);
  ASSERT_EQ(destroy.size(), 1u) << "reported before DestroyWindow returns";
  EXPECT_TRUE(destroy[0].sent);
  EXPECT_EQ(destroy[0].lParam, 0);
}

// Destroying a parent takes its children and owned windows along; only the parent counts.
TEST_F(HookLib, DestroyingAParentReportsOnlyTheParent) {
  HWND top = Top(160, 160, L"parent");
  HWND child = host->CreateWindowCommand(L"child " + HandleArg(top) + L" 10 10 80 40 child");
  HWND owned = host->CreateWindowCommand(L"owned " + HandleArg(top) + L" 300 300 150 100 owned");
  ASSERT_TRUE(child && owned);
  CaughtUp();
  recorder.Clear();
  Run(L"destroy", top);
  CaughtUp();
  EXPECT_EQ(recorder.About(top, WM_HOOK_DESTROY).size(), 1u);
  EXPECT_TRUE(recorder.About(child, WM_HOOK_DESTROY).empty());
  EXPECT_TRUE(recorder.About(owned, WM_HOOK_DESTROY).empty());
}

TEST_F(HookLib, TheTargetWindowItselfIsNeverReported) {
  // A window of this process shows that the hook runs here too.
  win::UniqueWindow mine(::CreateWindowExW(0, L"STATIC", L"mine", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                           nullptr, nullptr));
  recorder.Clear();
  ::SetWindowTextW(recorder.window(), L"changed");
  ::ShowWindow(recorder.window(), SW_SHOWNOACTIVATE);
  ::ShowWindow(recorder.window(), SW_HIDE);
  // Last: this thread's hooks post into its own queue in order, so once this event is in,
  // so is anything reported about the recorder above.
  ::SetWindowTextW(mine.get(), L"changed");
  ASSERT_TRUE(recorder.WaitFor(mine.get(), WM_HOOK_SETTEXT));
  EXPECT_TRUE(recorder.About(recorder.window()).empty());
}

TEST_F(HookLib, DeregisteredHooksReportNothing) {
  HWND w = Top(180, 180, L"quiet");
  EXPECT_TRUE(Api().DeregisterWndProcHook());
  EXPECT_TRUE(Api().DeregisterCbtHook());
  registered = false;
  recorder.Clear();
  host->Command(L"text " + HandleArg(w) + L" changed");
  const POINT from = CaptionPoint(w);
  Drag(from, {from.x + 30, from.y + 30}, 3);
  // The window follows the mouse; once it is there, whatever the host's hooks posted meanwhile
  // is queued here ahead of the host's answer to a ping.
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(w).left == 210; }, 10000)) << "the drag itself happened";
  EXPECT_TRUE(host->PingPosted(10000));
  EXPECT_TRUE(recorder.events().empty());
}

// With no target stored the procedures report nothing, and what they see still reaches the
// hooks installed before them. Posting to a zero target would put the message into the
// hooked thread's own queue, so this thread's queue is checked too.
TEST_F(HookLib, WithoutTargetTheProceduresOnlyPassOn) {
  static HMODULE probe = ::LoadLibraryExW((ProgramFolder() + kProbeFileName).c_str(), nullptr, 0);
  ASSERT_NE(probe, nullptr);
  auto install = reinterpret_cast<TProbeInstall>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeInstall")));
  auto remove = reinterpret_cast<TProbeRemove>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeRemove")));
  auto count = reinterpret_cast<TProbeCount>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeCount")));
  auto reset = reinterpret_cast<TProbeReset>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeReset")));
  ASSERT_TRUE(install && remove && count && reset);

  Deregister();
  HWND w = Top(200, 200, L"no target");
  // The probe first, so that it comes after OrvMan31 in the chain.
  ASSERT_TRUE(install(WH_CALLWNDPROC, TRUE));
  ASSERT_TRUE(install(WH_CBT, TRUE));
  ASSERT_TRUE(Api().InitializeOrvMan());
  ASSERT_TRUE(Register(nullptr));
  reset();
  recorder.Clear();

  win::UniqueWindow mine(::CreateWindowExW(0, L"STATIC", L"mine", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                           nullptr, nullptr));
  ::SetWindowTextW(mine.get(), L"changed");
  host->Command(L"text " + HandleArg(w) + L" changed");
  const POINT from = CaptionPoint(w);
  Drag(from, {from.x + 30, from.y + 30}, 3);
  // The move/size query comes when the loop ends, after every step of the drag.
  EXPECT_TRUE(PumpUntil([&] { return count(WH_CBT, HCBT_MOVESIZE) >= 1; }, 10000));
  EXPECT_TRUE(host->PingPosted(10000));

  EXPECT_GE(count(WH_CALLWNDPROC, WM_SETTEXT), 2);
  EXPECT_GE(count(WH_CALLWNDPROC, WM_MOVING), 1);
  EXPECT_GE(count(WH_CBT, HCBT_MOVESIZE), 1);
  EXPECT_TRUE(recorder.events().empty());
  MSG m;
  EXPECT_FALSE(::PeekMessageW(&m, reinterpret_cast<HWND>(-1), WM_HOOK_MOVING, WM_HOOK_ACTIVATE, PM_REMOVE))
      << "a hook message was posted to this thread";
  remove(WH_CALLWNDPROC);
  remove(WH_CBT);
}

// Counts reads of a guarded page: each read trips the guard once, is counted, and the
// page is guarded again before the next call looks at it.
struct GuardedRect {
  GuardedRect() {
    page = static_cast<RECT*>(::VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    *page = RECT{111, 222, 333, 444};
    handler = ::AddVectoredExceptionHandler(1, Count);
    Guard();
  }
  ~GuardedRect() {
    ::RemoveVectoredExceptionHandler(handler);
    ::VirtualFree(page, 0, MEM_RELEASE);
  }
  void Guard() {
    DWORD old = 0;
    ::VirtualProtect(page, 4096, PAGE_READWRITE | PAGE_GUARD, &old);
  }
  static LONG CALLBACK Count(EXCEPTION_POINTERS* e) {
    if (e->ExceptionRecord->ExceptionCode != STATUS_GUARD_PAGE_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
    ++reads;
    return EXCEPTION_CONTINUE_EXECUTION;  // the system took the guard off: the read now succeeds
  }
  static inline LONG reads = 0;
  RECT* page = nullptr;
  void* handler = nullptr;
};

// Where a program cannot load the library (the other bitness), the system runs the
// procedures on the installing thread: the window then belongs to another thread and the
// pointers in the parameters point into another address space. A hook installed after
// OrvMan31 hands it such calls; they are passed on, report nothing and read nothing. The
// same calls about a window of the calling thread are reported, so the made-up calls do
// reach the procedures.
TEST_F(HookLib, CallsOffTheWindowsThreadReportNothingAndReadNothing) {
  static HMODULE probe = ::LoadLibraryExW((ProgramFolder() + kProbeFileName).c_str(), nullptr, 0);
  ASSERT_NE(probe, nullptr);
  auto install = reinterpret_cast<TProbeInstall>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeInstall")));
  auto remove = reinterpret_cast<TProbeRemove>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeRemove")));
  auto forge = reinterpret_cast<TProbeForge>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeForge")));
  ASSERT_TRUE(install && remove && forge);
  HWND other = Top(220, 220, L"elsewhere");  // a window of another process
  win::UniqueWindow mine(::CreateWindowExW(0, L"STATIC", L"mine", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                           nullptr, nullptr));
  // Installed after OrvMan31's hooks, so it runs first and calls them next.
  ASSERT_TRUE(install(WH_CALLWNDPROC, FALSE));
  ASSERT_TRUE(install(WH_CBT, FALSE));
  GuardedRect rect;
  RECT readable{10, 20, 130, 140};

  // Each made-up call is handed on by the probe's next run on this thread: a message sent
  // to a window of this thread (WH_CALLWNDPROC), a window created here (WH_CBT).
  auto pass = [&](int kind, int code, HWND wnd, RECT* r) {
    rect.Guard();
    forge(kind, code, wnd, reinterpret_cast<LPARAM>(r));
    if (kind == WH_CALLWNDPROC) {
      ::SendMessageW(mine.get(), WM_NULL, 0, 0);
    } else {
      win::UniqueWindow trigger(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                                                  nullptr, nullptr));
    }
  };
  recorder.Clear();
  for (UINT msg : {WM_MOVING, WM_SIZING, WM_SETTEXT, WM_SHOWWINDOW, WM_ENTERSIZEMOVE}) {
    pass(WH_CALLWNDPROC, msg, other, rect.page);
  }
  pass(WH_CBT, HCBT_MOVESIZE, other, rect.page);
  // Last: this thread posts to the recorder in order, so once this report is in, so is
  // anything reported above.
  pass(WH_CALLWNDPROC, WM_MOVING, mine.get(), &readable);
  pass(WH_CBT, HCBT_MOVESIZE, mine.get(), &readable);
  ASSERT_TRUE(recorder.WaitFor(mine.get(), WM_HOOK_MOVING, 10000))
      << "the made-up call about this thread's window was not reported";
  EXPECT_EQ(GuardedRect::reads, 0) << "a pointer into the other program's memory was read";
  EXPECT_TRUE(recorder.About(other).empty()) << recorder.About(other).size() << " reports";
  const auto moving = recorder.About(mine.get(), WM_HOOK_MOVING);
  ASSERT_EQ(moving.size(), 1u);
  EXPECT_EQ(LowSigned(moving[0].lParam), 10);
  EXPECT_EQ(HighSigned(moving[0].lParam), 20);
  EXPECT_EQ(recorder.About(mine.get(), WM_HOOK_CBTMOVESIZE).size(), 1u);
  remove(WH_CALLWNDPROC);
  remove(WH_CBT);
}

// The receiver's answer to the move/size query goes back into the hook's result: a
// non-zero answer refuses the move. (This platform ignores a refusal for top-level windows,
// which it always drags live; a framed child shows it.)
TEST_F(HookLib, TheMoveSizeAnswerDecidesWhetherAChildMoves) {
  HWND top = Top(100, 100, L"frame");
  host->Command(L"move " + HandleArg(top) + L" 100 100 500 400");
  for (LRESULT answer : {1, 0}) {
    HWND child = host->CreateWindowCommand(L"framedchild " + HandleArg(top) + L" 20 20 200 120 child");
    ASSERT_NE(child, nullptr);
    CaughtUp();
    recorder.cbtAnswer = answer;
    recorder.Clear();
    const RECT before = WindowRect(child);
    const POINT from = CaptionPoint(child);
    Drag(from, {from.x + 40, from.y + 30}, 4);
    // The child takes its place after the loop's end is reported: wait until the host's
    // loop is through with it.
    ASSERT_TRUE(recorder.WaitFor(child, WM_HOOK_EXITSIZEMOVE, 10000)) << answer;
    EXPECT_TRUE(host->PingPosted(10000));
    const auto query = recorder.About(child, WM_HOOK_CBTMOVESIZE);
    ASSERT_EQ(query.size(), 1u) << answer;
    EXPECT_TRUE(query[0].sent);
    const RECT after = WindowRect(child);
    const bool moved = after.left != before.left || after.top != before.top;
    EXPECT_EQ(moved, answer == 0) << "answer " << answer;
    Run(L"destroy", child);
  }
}

// A receiver that stops answering holds the dragging program up by the bounded sends only.
TEST_F(HookLib, HungReceiverHoldsADragUpOnlyForTheBoundedSends) {
  WindowHostProcess receiver;
  ASSERT_TRUE(receiver.ok());
  Deregister();
  ASSERT_TRUE(Register(receiver.control()));
  HWND w = Top(240, 200, L"dragged");
  ASSERT_TRUE(receiver.Command(L"hang 30000"));

  const POINT from = CaptionPoint(w);
  const RECT before = WindowRect(w);
  MouseMoveTo(from);
  ASSERT_TRUE(PumpUntil(
      [&] {
        POINT now{};
        return ::GetCursorPos(&now) && now.x == from.x && now.y == from.y;
      },
      5000));
  const ULONGLONG start = ::GetTickCount64();
  MouseButton(true);
  bool moved = false;
  for (int i = 1; i <= 400 && !moved; ++i) {
    MouseMoveTo({from.x + 20 + (i % 2), from.y + 20});
    PumpFor(50);
    moved = WindowRect(w).left != before.left;
  }
  const ULONGLONG heldAtStart = ::GetTickCount64() - start;
  if (!moved) MouseButton(false);
  ASSERT_TRUE(moved);
  // The query is asked when the loop ends: the program answers again once it is through.
  const ULONGLONG release = ::GetTickCount64();
  MouseButton(false);
  EXPECT_TRUE(host->PingPosted(40000));
  const ULONGLONG heldAtEnd = ::GetTickCount64() - release;
  std::printf("drag held up by a hung receiver: %llu ms at the start, %llu ms at the end\n", heldAtStart,
              heldAtEnd);
  EXPECT_LT(heldAtStart, kSendTimeoutMs + 1000);
  EXPECT_LT(heldAtEnd, kSendTimeoutMs + 1000);
}

// The resident does not use the shell hook, but the library offers it with the same
// protocol: creation posted, destruction sent, both about unowned top-level windows.
TEST_F(HookLib, ShellHookReportsCreationAndDestruction) {
  Deregister();
  ASSERT_TRUE(Api().RegisterShellHook(recorder.window()));
  HWND w = Top(260, 260, L"shell");
  Run(L"destroy", w);
  CaughtUp();
  EXPECT_TRUE(Api().DeregisterShellHook());
  const auto created = recorder.About(w, WM_HOOK_CREATED);
  const auto destroyed = recorder.About(w, WM_HOOK_DESTROY);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_FALSE(created[0].sent);
  ASSERT_EQ(destroyed.size(), 1u) << "the window-message hook is off: this one is the shell's";
  EXPECT_TRUE(destroyed[0].sent);
}

TEST(HookWords, PackAndReadBack) {
  struct Case {
    int low, high;
    std::uint32_t packed;
  } cases[] = {{0, 0, 0}, {-5, 300, 0x012CFFFB}, {32767, -32768, 0x80007FFF}, {65536 + 100, -1, 0xFFFF0064}};
  for (const Case& c : cases) {
    EXPECT_EQ(PackWords(c.low, c.high), c.packed) << c.low << "," << c.high;
    EXPECT_EQ(LowSigned(c.packed), static_cast<std::int16_t>(c.low));
    EXPECT_EQ(HighSigned(c.packed), static_cast<std::int16_t>(c.high));
  }
  EXPECT_EQ(SizeParam(-5, -5, 65536 + 95, 10), 0x000F0064u) << "widths wrap on 16-bit words";
  EXPECT_EQ(ReportedHandle(0x12345678u), 0x5678u);
}

}  // namespace
}  // namespace orv::test
