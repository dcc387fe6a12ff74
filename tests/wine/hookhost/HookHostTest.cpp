// The hook host end to end: the resident, given the tests' stand-in setting, hands every
// hook command to OrvHost64.exe (the same program as the shipped OrvHost32.exe, built for
// this bitness, with its own copy of the library) and loads no hook library itself. Windows
// of another program report through the host; pause, resume, the fixed-window answer, a
// refused registration, the host's end with the resident and its one restart are checked.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "hooklib/HostProtocol.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/hookhost/TrayTip.h"
#include "tests/wine/resident/reflect/EntryFixture.h"

namespace orv::test {
namespace {

constexpr UINT kCmdPause = 32770;

double Milliseconds(long long from, long long to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}
long long Now() {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// Committed private memory of a process, in KiB.
SIZE_T PrivateKiB(HANDLE process) {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION info;
  for (const char* at = nullptr; ::VirtualQueryEx(process, at, &info, sizeof(info)) == sizeof(info);
       at = static_cast<const char*>(info.BaseAddress) + info.RegionSize) {
    if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
  }
  return total / 1024;
}

class HookHostTest : public EntryTest {
 protected:
  void SetUp() override {
    ::SetEnvironmentVariableW(hook::kStandInHostVariable, L"1");
    EntryTest::SetUp();
  }
  void TearDown() override {
    EntryTest::TearDown();
    ::SetEnvironmentVariableW(hook::kStandInHostVariable, nullptr);
  }

  // Starts the resident and waits until both hooks are registered through the host.
  void StartThroughHost(const std::wstring& program = L"") {
    const long long start = Now();
    resident_ = Start(L"", program);
    ASSERT_TRUE(resident_->WaitForLine("host registered cbt")) << resident_->Transcript();
    std::printf("host start: %.0f ms from the resident's start to both hooks registered through the host\n",
                Milliseconds(start, resident_->LineTime("host registered cbt")));
    ASSERT_TRUE(resident_->WaitForLine("follow done kind=2"));  // the first showing's reload
  }

  // The process id of the host started last.
  DWORD HostProcessId() const {
    const auto lines = resident_->LinesWith("hook host started pid=");
    return lines.empty() ? 0 : static_cast<DWORD>(std::stoul(TraceField(lines.back(), "pid")));
  }

  // Returns once the resident has handled what was posted to it so far, without resuming.
  void CaughtUpPaused() {
    const size_t before = resident_->LinesWith("command pause on").size();
    ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 1);
    EXPECT_TRUE(PumpUntil([&] { return resident_->LinesWith("command pause on").size() > before; }, 10000));
  }

  std::string Event(const char* name, HWND wnd) const { return std::string("hook ") + name + " h=" + TraceHandle(wnd); }
};

TEST_F(HookHostTest, EventsOfAnotherProgramArriveThroughTheHost) {
  StartThroughHost();
  EXPECT_TRUE(resident_->HasLine("host registered wndproc"));
  EXPECT_TRUE(resident_->HasLine("start hooks=1 wndproc=0 cbt=0")) << "the resident hooked by itself";
  EXPECT_FALSE(resident_->HasLine("hooks library loaded"));
  EXPECT_FALSE(resident_->HasLine("notice:")) << "the host runs: every program is tracked";

  HWND w = NewWindow(host_, 200, 150, 300, 200, L"Watched");
  ASSERT_NE(host_.Command(L"text " + HandleArg(w) + L" Renamed"), 0);
  EXPECT_TRUE(resident_->WaitForLine(Event("settext", w)));
  const POINT from = CaptionPoint(w);
  Drag(from, {from.x + 40, from.y + 30}, 4);
  EXPECT_TRUE(resident_->WaitForLine(Event("exitsizemove", w)));
  EXPECT_TRUE(resident_->HasLine(Event("entersizemove", w)));
  EXPECT_TRUE(resident_->HasLine(Event("moving", w)));
  EXPECT_TRUE(resident_->HasLine(Event("cbtmovesize", w)));

  // The host's memory against a minimal window program under the same Wine.
  win::UniqueKernelHandle hostProcess(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, HostProcessId()));
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  std::wstring minimal = ProgramFolder() + L"MinimalWindow.exe";
  if (hostProcess && ::CreateProcessW(minimal.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    ::WaitForInputIdle(pi.hProcess, 10000);
    std::printf("memory: host %zu KiB private, minimal window program %zu KiB private\n",
                PrivateKiB(hostProcess.get()), PrivateKiB(pi.hProcess));
    ::TerminateProcess(pi.hProcess, 0);
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(pi.hThread);
  }
}

TEST_F(HookHostTest, PauseAndResumeGoThroughTheHost) {
  StartThroughHost();
  HWND w = NewWindow(host_, 200, 150, 300, 200, L"Watched");
  resident_->ClearLines();
  const long long asked = Now();
  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 1);
  ASSERT_TRUE(resident_->WaitForLine("host removed cbt"));
  std::printf("pause round trip: %.1f ms from the command to both hooks removed in the host\n",
              Milliseconds(asked, resident_->LineTime("host removed cbt")));
  EXPECT_TRUE(resident_->HasLine("host removed wndproc"));

  ASSERT_NE(host_.Command(L"text " + HandleArg(w) + L" Paused"), 0);
  CaughtUpPaused();
  EXPECT_FALSE(resident_->HasLine(Event("settext", w))) << "reported while paused";

  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 0);
  ASSERT_TRUE(resident_->WaitForLine("host registered cbt"));
  ASSERT_NE(host_.Command(L"text " + HandleArg(w) + L" Resumed"), 0);
  EXPECT_TRUE(resident_->WaitForLine(Event("settext", w)));
}

TEST_F(HookHostTest, FixedWindowIsAnsweredThroughTheHost) {
  Entry(Group("Apps"), "Fixed", 0)->Options |= settings::kOptionFixed;
  Save();
  StartThroughHost();
  HWND fixed = NewWindow(host_, 100, 100, 300, 200, L"Fixed");
  const POINT from = CaptionPoint(fixed);
  Drag(from, {from.x + 30, from.y + 30}, 4);
  // The question comes from the host's library; the resident's answer is "refused".
  EXPECT_TRUE(resident_->WaitForLine("fixed h=" + TraceHandle(fixed) + " refused"));
}

// A folder of its own with the resident, the stand-in host and, as the host's library, one
// that refuses every registration.
// A folder of its own with the resident, the stand-in host and, as the host's library, one
// of the tests' libraries (`library`, from the test folder).
struct HostFolder {
  explicit HostFolder(const std::wstring& library) {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"orv-host-" + library + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    ok = ::CopyFileW(ShippedFile(L"Orvan.exe").c_str(), (folder + L"Orvan.exe").c_str(), FALSE) &&
         ::CopyFileW(ShippedFile(hook::kHostProgram64).c_str(), (folder + hook::kHostProgram64).c_str(), FALSE) &&
         ::CopyFileW((ProgramFolder() + library).c_str(), (folder + hook::kHostLibrary64).c_str(), FALSE);
  }
  ~HostFolder() {
    for (const wchar_t* name : {L"Orvan.exe", hook::kHostProgram64, hook::kHostLibrary64})
      ::DeleteFileW((folder + name).c_str());
    ::RemoveDirectoryW(folder.c_str());
  }
  std::wstring folder;
  bool ok = false;
};

// The resident's error box that shows `text`, or nullptr.
HWND ErrorBox(const std::wstring& text) {
  struct Search {
    const std::wstring& text;
    HWND found;
  } search{text, nullptr};
  ::EnumWindows(
      [](HWND wnd, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        wchar_t cls[16] = L"";
        ::GetClassNameW(wnd, cls, 16);
        if (std::wstring(cls) != L"#32770") return TRUE;
        ::EnumChildWindows(
            wnd,
            [](HWND child, LPARAM lp) -> BOOL {
              auto* s2 = reinterpret_cast<Search*>(lp);
              wchar_t buf[256] = L"";
              ::GetWindowTextW(child, buf, 256);
              if (s2->text == buf) s2->found = ::GetAncestor(child, GA_ROOT);
              return s2->found == nullptr;
            },
            lParam);
        return s->found == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(HookHostTest, RegistrationRefusedInTheHostIsReported) {
  HostFolder refusing(L"OrvRefusingHooks.dll");
  ASSERT_TRUE(refusing.ok);
  resident_ = Start(L"", refusing.folder + L"Orvan.exe");
  for (const wchar_t* text : {L"UpdateRegisterWndProcHook TRegisterHook Err", L"UpdateRegisterCbtHook TRegisterHook Err"}) {
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (box = ErrorBox(text)) != nullptr; }, 20000))
        << "no error box \"" << std::string(text, text + wcslen(text)) << "\"\n" << resident_->Transcript();
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  EXPECT_TRUE(resident_->WaitForLine("host registration failed cbt"));
  EXPECT_TRUE(resident_->HasLine("error UpdateRegisterWndProcHook TRegisterHook Err"));
  CloseResident(*resident_);
  resident_.reset();
}

bool Ends(DWORD processId) {
  win::UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, processId));
  return !process || ::WaitForSingleObject(process.get(), 20000) == WAIT_OBJECT_0;
}

TEST_F(HookHostTest, HostEndsWithTheResidentHoweverItEnds) {
  StartThroughHost();
  DWORD host = HostProcessId();
  ASSERT_NE(host, 0u);
  CloseResident(*resident_);
  EXPECT_TRUE(Ends(host)) << "the host outlived a resident that closed";

  StartThroughHost();
  host = HostProcessId();
  win::UniqueKernelHandle watch(::OpenProcess(SYNCHRONIZE, FALSE, host));
  ASSERT_TRUE(watch);
  resident_->Terminate();
  EXPECT_EQ(::WaitForSingleObject(watch.get(), 20000), WAIT_OBJECT_0) << "the host outlived a resident that was killed";
  resident_.reset();
}

TEST_F(HookHostTest, KilledHostIsStartedAgainOnceThenGivenUp) {
  StartThroughHost();
  HWND w = NewWindow(host_, 200, 150, 300, 200, L"Watched");
  const DWORD first = HostProcessId();
  {
    win::UniqueKernelHandle process(::OpenProcess(PROCESS_TERMINATE, FALSE, first));
    ASSERT_TRUE(process);
    ::TerminateProcess(process.get(), 9);
  }
  ASSERT_TRUE(resident_->WaitForLine("hook host ended exit=9"));
  ASSERT_TRUE(PumpUntil([&] { return resident_->LinesWith("host registered cbt").size() == 2; }, 20000))
      << resident_->Transcript();
  const DWORD second = HostProcessId();
  EXPECT_NE(second, first);
  ASSERT_NE(host_.Command(L"text " + HandleArg(w) + L" Again"), 0);
  EXPECT_TRUE(resident_->WaitForLine(Event("settext", w))) << "no events through the second host";
  EXPECT_FALSE(resident_->HasLine("notice:"));

  {
    win::UniqueKernelHandle process(::OpenProcess(PROCESS_TERMINATE, FALSE, second));
    ASSERT_TRUE(process);
    ::TerminateProcess(process.get(), 9);
  }
  ASSERT_TRUE(resident_->WaitForLine("hook host given up"));
  EXPECT_TRUE(resident_->WaitForLine("notice: 32-bit programs are not tracked"));
  CaughtUp(*resident_);  // still running, and no third host
  EXPECT_EQ(resident_->LinesWith("hook host started").size(), 2u);
  EXPECT_NE(FindResidentWindow(), nullptr);
}

// A host that starts but never announces itself is ended after the bound, started again
// once, ended again, and then given up: the resident says what it does not track.
TEST_F(HookHostTest, HostThatNeverAnnouncesItselfIsEndedAndGivenUp) {
  HostFolder stalling(L"OrvStallingHooks.dll");
  ASSERT_TRUE(stalling.ok);
  resident_ = Start(L"", stalling.folder + L"Orvan.exe");
  const DWORD bound = hook::kHostReadyBoundMs + 20000;
  ASSERT_TRUE(PumpUntil([&] { return resident_->HasLine("hook host given up"); }, 2 * bound))
      << resident_->Transcript();
  EXPECT_EQ(resident_->LinesWith("hook host not ready in time: ended").size(), 2u);
  EXPECT_EQ(resident_->LinesWith("hook host ended exit=20050").size(), 2u);
  EXPECT_TRUE(resident_->WaitForLine("notice: 32-bit programs are not tracked"));
  EXPECT_FALSE(resident_->HasLine("hook host ready"));
  CaughtUp(*resident_);  // still running, and no third host
  EXPECT_EQ(resident_->LinesWith("hook host started").size(), 2u);
  EXPECT_NE(FindResidentWindow(), nullptr);
  CloseResident(*resident_);
  resident_.reset();
}

// The stalling library's setting (see StallingHooks.cpp), for the resident started next.
struct StallSetting {
  explicit StallSetting(const wchar_t* value) { ::SetEnvironmentVariableW(L"ORV_TEST_HOST_STALL", value); }
  ~StallSetting() { ::SetEnvironmentVariableW(L"ORV_TEST_HOST_STALL", nullptr); }
};

// Whether the host holds the hook (the stalling library's named event exists).
bool HostHolds(const wchar_t* kind) {
  win::UniqueKernelHandle held(::OpenEventW(SYNCHRONIZE, FALSE, (std::wstring(L"OrvStallingHooks.") + kind).c_str()));
  return held.get() != nullptr;
}

// A host whose first command, registering the window-message hook, takes 6 s: the resident
// waits less than that (less than 5 s), shows no box, and removes the registration that
// completes late; once the host answers again it registers both hooks, and a pause then
// leaves none behind in the host.
TEST_F(HookHostTest, SlowHostIsNotWaitedForAndItsLateRegistrationIsUndone) {
  StallSetting stall(L"6000x1");
  HostFolder stalling(L"OrvStallingHooks.dll");
  ASSERT_TRUE(stalling.ok);
  resident_ = Start(L"", stalling.folder + L"Orvan.exe");
  ASSERT_TRUE(resident_->WaitForLine("host command timed out register wndproc", 30000)) << resident_->Transcript();
  const double waited = Milliseconds(resident_->LineTime("hook host ready"),
                                     resident_->LineTime("host command timed out register wndproc"));
  std::printf("slow host: the resident waited %.0f ms for the first command\n", waited);
  EXPECT_LT(waited, 5000.0);
  ASSERT_TRUE(resident_->WaitForLine("host late registration removed wndproc", 30000)) << resident_->Transcript();
  ASSERT_TRUE(resident_->WaitForLine("hook host answers again", 30000)) << resident_->Transcript();
  ASSERT_TRUE(resident_->WaitForLine("host registered cbt", 30000)) << resident_->Transcript();
  EXPECT_TRUE(resident_->HasLine("host registered wndproc"));
  EXPECT_TRUE(HostHolds(L"wndproc") && HostHolds(L"cbt"));
  EXPECT_EQ(ErrorBox(L"UpdateRegisterWndProcHook TRegisterHook Err"), nullptr) << "a box for a time-out";
  EXPECT_FALSE(resident_->HasLine("error ")) << resident_->Transcript();

  CaughtUpPaused();
  CaughtUpPaused();  // the first pause's removals are done once the second is handled
  EXPECT_FALSE(HostHolds(L"wndproc")) << "the late registration outlived the pause\n" << resident_->Transcript();
  EXPECT_FALSE(HostHolds(L"cbt"));
  CloseResident(*resident_);
  resident_.reset();
}

// Every command takes 0.8 s: a resume sent while a pause is removing the hooks waits for
// it, and the host ends up holding both hooks as the resume wants.
TEST_F(HookHostTest, PauseAndResumeWhileOneIsInProgressTakeTheirTurn) {
  StallSetting stall(L"800");
  HostFolder stalling(L"OrvStallingHooks.dll");
  ASSERT_TRUE(stalling.ok);
  resident_ = Start(L"", stalling.folder + L"Orvan.exe");
  ASSERT_TRUE(resident_->WaitForLine("host registered cbt", 30000)) << resident_->Transcript();
  ASSERT_TRUE(resident_->WaitForLine("follow done kind=2"));
  win::UniqueKernelHandle busy(::OpenEventW(SYNCHRONIZE, FALSE, L"OrvStallingHooks.busy"));
  ASSERT_TRUE(busy);

  ::PostMessageW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 1);
  ASSERT_EQ(::WaitForSingleObject(busy.get(), 20000), WAIT_OBJECT_0) << "the pause never reached the host";
  DWORD_PTR ignored = 0;
  ASSERT_NE(::SendMessageTimeoutW(Resident(), WM_COMMAND, MAKEWPARAM(kCmdPause, 0), 0, SMTO_NORMAL, 30000, &ignored), 0u);
  CaughtUp(*resident_);
  CaughtUp(*resident_);
  const auto paused = resident_->LinesWith("hooks paused");
  const auto resumed = resident_->LinesWith("hooks resumed");
  ASSERT_EQ(paused.size(), 1u) << resident_->Transcript();
  ASSERT_EQ(resumed.size(), 1u) << resident_->Transcript();
  EXPECT_LT(resident_->LineTime("hooks paused"), resident_->LineTime("hooks resumed")) << "the resume did not wait";
  EXPECT_TRUE(HostHolds(L"wndproc")) << resident_->Transcript();
  EXPECT_TRUE(HostHolds(L"cbt"));
  CloseResident(*resident_);
  resident_.reset();
}

// A host whose commands never return: the resident stops waiting for it, ends it after the
// silence bound, starts it again once (it counts as a death), and then gives it up.
TEST_F(HookHostTest, HostThatStopsAnsweringIsEndedAndStartedAgainOnce) {
  StallSetting stall(L"hang");
  HostFolder stalling(L"OrvStallingHooks.dll");
  ASSERT_TRUE(stalling.ok);
  resident_ = Start(L"", stalling.folder + L"Orvan.exe");
  const DWORD bound = 2 * (hook::kHostReadyBoundMs + hook::kHostAnswerBoundMs + hook::kHostSilenceBoundMs) + 30000;
  ASSERT_TRUE(PumpUntil([&] { return resident_->HasLine("hook host given up"); }, bound)) << resident_->Transcript();
  EXPECT_EQ(resident_->LinesWith("hook host not answering: ended").size(), 2u);
  EXPECT_EQ(resident_->LinesWith("hook host ended exit=20033").size(), 2u) << resident_->Transcript();
  EXPECT_TRUE(resident_->WaitForLine("notice: 32-bit programs are not tracked"));
  CaughtUp(*resident_);  // still running, and no third host
  EXPECT_EQ(resident_->LinesWith("hook host started").size(), 2u);
  EXPECT_EQ(ErrorBox(L"UpdateRegisterWndProcHook TRegisterHook Err"), nullptr) << "a box for a time-out";
  EXPECT_FALSE(resident_->HasLine("error ")) << resident_->Transcript();
  CloseResident(*resident_);
  resident_.reset();
}

// Without the stand-in setting, here, the resident hooks by itself and finds no 32-bit host
// that could run: it says so once.
TEST_F(HookHostTest, WithoutAHostThe64BitResidentSaysWhatItDoesNotTrack) {
  ::SetEnvironmentVariableW(hook::kStandInHostVariable, nullptr);
  const long long start = Now();
  resident_ = Start();
  ASSERT_TRUE(resident_->WaitForLine("start hooks=1 wndproc=1 cbt=1"));
  std::printf("own library: %.0f ms from the resident's start to both hooks registered by itself\n",
              Milliseconds(start, resident_->LineTime("hook registered cbt")));
  EXPECT_TRUE(resident_->WaitForLine("notice: 32-bit programs are not tracked"));
  CaughtUp(*resident_);
  EXPECT_EQ(resident_->LinesWith("notice:").size(), 1u);
  std::wstring tip;
  EXPECT_TRUE(PumpUntil([&] { return (tip = IconTooltip()).find(kNoticeTip) != std::wstring::npos; }, 20000))
      << "tooltip: " << tip.size() << " characters";
  SaveScreenIfAsked();
  MouseMoveTo({500, 500});
}

}  // namespace
}  // namespace orv::test
