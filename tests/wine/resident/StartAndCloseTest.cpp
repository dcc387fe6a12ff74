// One resident per user, its closing in every way it can be asked for, and the states in
// which it starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/TraceText.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/ResidentFixture.h"
#include "win/base/Cp932.h"
#include "win/help/Help.h"

namespace orv::test {
namespace {

// An exact match of class and caption; nullptr while no configurator window is up.
HWND FindConfigurator() { return ::FindWindowW(L"TApplication", L"Orvandelの設定"); }

// Runs a second Orvan.exe to its end; its exit code.
DWORD RunSecondStart(const std::wstring& arguments) {
  // If the second start has not ended within kProcessExitMs, the result is STILL_ACTIVE, and the
  // destructor then ends it by TerminateProcess.
  ResidentProcess second(ShippedFile(L"Orvan.exe"), arguments);
  EXPECT_TRUE(second.started());
  return second.WaitForExit();
}

// A window of the host off the grid of 5; its rectangle tells whether snap-all ran.
bool OnGridOf5(HWND wnd) {
  // Both left and top must be multiples of 5. The windows here are created at 203,152, so they
  // fail the check until something moves them (203 % 5 is 3).
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return r.left % 5 == 0 && r.top % 5 == 0;
}

std::string TraceCaption(const wchar_t* caption) {
  return orv::text::QuoteForTrace(orv::win::Cp932FromWide(caption));
}

TEST_F(ResidentTest, SecondStartEndsAndLeavesTheFirstAlone) {
  auto first = Start();
  ASSERT_TRUE(first->WaitForLine("start hooks=1"));
  HWND wnd = FindResidentWindow();
  ASSERT_NE(wnd, nullptr);

  // The second start exits with 0, and the first keeps both its process and the same window
  // handle.
  EXPECT_EQ(RunSecondStart(L""), 0u);
  EXPECT_FALSE(first->Exited());
  EXPECT_EQ(FindResidentWindow(), wnd);
  // Still answering commands.
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(32773, 0), 1);
  EXPECT_TRUE(first->WaitForLine("command reload groups"));
  CloseResident(*first);
}

TEST_F(ResidentTest, SecondStartWithCloseInAnyCaseEndsTheFirstAndTheConfigurator) {
  auto first = Start();
  ASSERT_TRUE(first->WaitForLine("start hooks=1"));
  ResidentProcess configurator(ShippedFile(L"OrvanCfg.exe"), L"");
  ASSERT_TRUE(PumpUntil([] { return FindConfigurator() != nullptr; }, 10000));

  // Odd letter case, as "/CLOSE" and "/Close" in other tests, checks that the switch is matched
  // without regard to case.
  EXPECT_EQ(RunSecondStart(L"/cLoSe"), 0u);
  EXPECT_EQ(first->WaitForExit(), 0u);
  // The exit event is the debuggee's last, so these lines were all collected before WaitForExit
  // returned.
  EXPECT_TRUE(first->HasLine("close configurator"));
  EXPECT_TRUE(first->HasLine("hooks library released"));
  EXPECT_EQ(configurator.WaitForExit(), 0u) << "the configurator stayed";
}

TEST_F(ResidentTest, SecondStartWithCloseAndNoResidentDoesNothing) {
  // Even with nothing to close, the start ends with 0.
  EXPECT_EQ(RunSecondStart(L"/CLOSE"), 0u);
}

TEST_F(ResidentTest, FirstStartWithCloseEndsWithoutLoadingTheHooks) {
  auto resident = Start(L"/Close");
  EXPECT_EQ(resident->WaitForExit(), 0u);
  EXPECT_TRUE(resident->HasLine("start close"));
  EXPECT_FALSE(resident->HasLine("hooks library loaded"));
  EXPECT_FALSE(resident->HasLine("hook registered"));
}

TEST_F(ResidentTest, WorksPausedWithoutTheHookLibrary) {
  // Orvan.exe alone in a folder of its own: no OrvMan31.dll beside it.
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  // The copy overwrites an existing one, so a rerun reuses the folder.
  std::filesystem::path folder = std::filesystem::path(temp) / L"OrvanAlone";
  std::filesystem::create_directories(folder);
  std::filesystem::path exe = folder / L"Orvan.exe";
  std::filesystem::copy_file(ShippedFile(L"Orvan.exe"), exe,
                             std::filesystem::copy_options::overwrite_existing);

  auto resident = Start(L"", exe.wstring());
  ASSERT_TRUE(resident->WaitForLine("start hooks=0 wndproc=0 cbt=0"));
  EXPECT_TRUE(resident->HasLine("hooks unavailable: library not loaded"));
  // The pause item was never clicked: it keeps its design-time state.
  EXPECT_FALSE(resident->HasLine("pause item"));

  HWND wnd = FindResidentWindow();
  ASSERT_NE(wnd, nullptr);
  // Waiting here keeps the start's own lines out of the way, and ClearLines below makes every
  // later line come from the posted commands.
  ASSERT_TRUE(resident->WaitForLine("checkversion"));  // after the start's own reload
  WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  HWND other = host.CreateWindowCommand(L"top 203 152 301 201 Other");
  ASSERT_FALSE(OnGridOf5(other));
  resident->ClearLines();
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(32770, 0), 1);
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(32771, 0), 0xFF);
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(32773, 0), 0);
  EXPECT_TRUE(resident->WaitForLine("settings load"));
  EXPECT_TRUE(resident->HasLine("command pause on"));
  // Snapping needs no hooks.
  EXPECT_TRUE(host.PingPosted(5000));
  EXPECT_TRUE(OnGridOf5(other));
  EXPECT_FALSE(resident->HasLine("hook registered"));
  host.Close();

  // No configurator beside it either: the user is told.
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(32769, 0), 0);
  EXPECT_TRUE(resident->WaitForLine("configurator not found"));
  HWND box = nullptr;
  // "#32770" is the class of the system's dialog boxes, the message box included.
  EXPECT_TRUE(PumpUntil(
      [&] { return (box = ::FindWindowW(L"#32770", L"Orvandel V3.12")) != nullptr; }, 10000));
  if (box) {
    wchar_t text[128] = {};
    ::GetDlgItemTextW(box, 0xFFFF, text, 128);
    EXPECT_STREQ(text, L"O-Vandelの設定(OrvanCfg)が見つかりません。");
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  // Ended like any resident: by a second start from the shipped folder.
  EXPECT_EQ(RunSecondStart(L"/CLOSE"), 0u);
  EXPECT_EQ(resident->WaitForExit(), 0u);
  // The ResidentProcess, with its handles to the ended process, is destroyed before its folder is
  // removed.
  resident.reset();
  std::filesystem::remove_all(folder);
}

TEST_F(ResidentTest, StartPausedRegistersOnceThenRemovesTheHooks) {
  // The window exists before the start, so "/S" has something off the grid to snap.
  WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  HWND other = host.CreateWindowCommand(L"top 203 152 301 201 Other");
  ASSERT_FALSE(OnGridOf5(other));
  auto resident = Start(L"/p /s");
  ASSERT_TRUE(resident->WaitForLine("start hooks=1 wndproc=0 cbt=0 paused=1"));
  // Two registrations and two removals show the hooks went in once and were taken out again for
  // the paused start.
  EXPECT_EQ(resident->LinesWith("hook registered").size(), 2u);
  EXPECT_EQ(resident->LinesWith("hook removed").size(), 2u);
  EXPECT_TRUE(
      resident->HasLine("pause item checked=1 caption=" + TraceCaption(L"一時停止解除(&P)")));
  // "/S" snapped the other program's window before the hooks were loaded.
  EXPECT_TRUE(host.PingPosted(5000));
  EXPECT_TRUE(OnGridOf5(other));
  CloseResident(*resident);
  host.Close();
}

TEST_F(ResidentTest, StartWithoutSwitchesWorksWithThePauseItemUnchecked) {
  auto resident = Start();
  ASSERT_TRUE(resident->WaitForLine("start hooks=1 wndproc=1 cbt=1 paused=0"));
  EXPECT_TRUE(resident->HasLine("pause item checked=0 caption=" + TraceCaption(L"一時停止(&P)")));
  // Once, at start: the scale awareness the resident runs with and its monitor's scale.
  // The manifest asks for per-monitor v2, falling back to per-monitor (what Wine 8 gives).
  const std::vector<std::string> awareness = resident->LinesWith("dpi awareness=");
  ASSERT_EQ(awareness.size(), 1u) << resident->Transcript();
  HDC screen = ::GetDC(nullptr);
  // The surrounding spaces make the match exact: at 96, " dpi=96 " does not match a line reading
  // "dpi=960".
  const std::string dpi = " dpi=" + std::to_string(::GetDeviceCaps(screen, LOGPIXELSY)) + " ";
  ::ReleaseDC(nullptr, screen);
  const bool perMonitor = awareness[0].find("dpi awareness=per-monitor v2" + dpi) != std::string::npos ||
                          awareness[0].find("dpi awareness=per-monitor" + dpi) != std::string::npos;
  EXPECT_TRUE(perMonitor) << awareness[0];
  CloseResident(*resident);
}

TEST_F(ResidentTest, DisplayChangeCentresTheWindow) {
  auto resident = Start();
  ASSERT_TRUE(resident->WaitForLine("checkversion"));
  HWND wnd = FindResidentWindow();
  ::SetWindowPos(wnd, nullptr, 3, 4, 100, 50, SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(wnd, WM_DISPLAYCHANGE, 24, MAKELPARAM(1024, 768));
  RECT r{};
  ::GetWindowRect(wnd, &r);
  // The expected place comes from the real screen, not the message's 1024x768; on a 1024 by 768
  // screen it is 462,359.
  EXPECT_EQ(r.left, (::GetSystemMetrics(SM_CXSCREEN) - 100) / 2);
  EXPECT_EQ(r.top, (::GetSystemMetrics(SM_CYSCREEN) - 50) / 2);
  // HasLine is enough: OutputDebugStringA holds the resident until its line has been stored and
  // the event continued, and that happened before SendMessageW returned.
  EXPECT_TRUE(resident->HasLine("displaychange"));
  CloseResident(*resident);
}

TEST_F(ResidentTest, ConfiguratorRunsOnceAndClosesThroughItsApplicationWindow) {
  ResidentProcess first(ShippedFile(L"OrvanCfg.exe"), L"");
  ASSERT_TRUE(PumpUntil([] { return FindConfigurator() != nullptr; }, 10000));
  ResidentProcess second(ShippedFile(L"OrvanCfg.exe"), L"");
  // The second configurator exits with 0 and traces "second start", while the first keeps running.
  EXPECT_EQ(second.WaitForExit(), 0u);
  EXPECT_TRUE(second.HasLine("second start"));
  EXPECT_FALSE(first.Exited());
  ::PostMessageW(FindConfigurator(), WM_CLOSE, 0, 0);
  EXPECT_EQ(first.WaitForExit(), 0u);
  // The instance atom went with it: a new start runs.
  ResidentProcess third(ShippedFile(L"OrvanCfg.exe"), L"");
  EXPECT_TRUE(third.WaitForLine("configurator: started"));
  ::PostMessageW(FindConfigurator(), WM_CLOSE, 0, 0);
  EXPECT_EQ(third.WaitForExit(), 0u);
}

TEST_F(ResidentTest, OldSettingsVersionOpensTheConfiguratorOnce) {
  // With the value gone, the stored version is traced as "0".
  DeleteSetting(L"Version");
  auto resident = Start();
  ASSERT_TRUE(resident->WaitForLine("checkversion stored=\"0\" opening configurator"));
  EXPECT_TRUE(resident->WaitForLine("configurator started"));
  EXPECT_TRUE(PumpUntil([] { return FindConfigurator() != nullptr; }, 10000));
  // Exactly one checkversion line: the configurator is opened once.
  EXPECT_EQ(resident->LinesWith("checkversion").size(), 1u);
  // The help opens at its welcome topic.
  HWND help = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (help = ::FindWindowW(orv::help::kHelpWindowClass, nullptr)); },
                        10000));
  if (help) {
    wchar_t title[128] = L"";
    ::GetWindowTextW(::FindWindowExW(help, ::FindWindowExW(help, nullptr, L"Static", nullptr),
                                     L"Static", nullptr),
                     title, 128);
    EXPECT_STREQ(title, L"Orvandel へようこそ");
  }

  CloseResident(*resident);
  EXPECT_TRUE(resident->HasLine("close configurator"));
  // The resident's close must also take the configurator window down.
  EXPECT_TRUE(PumpUntil([] { return FindConfigurator() == nullptr; }, 10000));
}

}  // namespace
}  // namespace orv::test
