// The reload command re-reads what the configurator wrote to the registry.
#include <gtest/gtest.h>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {
namespace {

constexpr UINT kCmdReload = 32773;

TEST_F(ResidentTest, ReloadReadsTheRegistryAgain) {
  DeleteAllGroups();
  WriteSettingDword(L"DefaultMenu", 5);
  WriteSettingDword(L"SnapGridW", 5);
  auto resident = Start();
  ASSERT_TRUE(resident->WaitForLine("settings load groups=0 entries=0 problems=0"));
  // FormShow's own reload, to its last released follow kind.
  ASSERT_TRUE(resident->WaitForLine("follow done kind=2"));
  HWND wnd = FindResidentWindow();
  ASSERT_NE(wnd, nullptr);

  WriteGroup(L"0", L"(Default)");
  WriteGroup(L"1", L"Editors");
  WriteSettingDword(L"DefaultMenu", 3);
  WriteSettingDword(L"SnapGridW", 7);
  resident->ClearLines();

  // Groups only: the other settings stay as they were.
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  ASSERT_TRUE(resident->WaitForLine("settings reload groups groups=2"));
  EXPECT_TRUE(resident->HasLine("defaultmenu=5 showtrayicon=1 grid=5x5"));
  EXPECT_FALSE(resident->HasLine("defaultmenu 3"));
  // ... but the tray icon's visibility is applied all the same.
  EXPECT_TRUE(resident->WaitForLine("trayicon visible=1"));
  EXPECT_TRUE(TrayIconShown());

  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  ASSERT_TRUE(resident->WaitForLine("settings load groups=2"));
  EXPECT_TRUE(resident->HasLine("defaultmenu=3 showtrayicon=1 grid=7x5"));
  // Traced after the load line: the lines reach the test on the debugger thread.
  EXPECT_TRUE(resident->WaitForLine("defaultmenu 3"));
  // Each reload releases the four follow kinds it blocked, in the order 0, 1, 3, 2.
  PumpUntil([&] { return resident->LinesWith("follow done").size() >= 8; }, 5000);
  std::vector<std::string> done = resident->LinesWith("follow done");
  ASSERT_EQ(done.size(), 8u);
  for (size_t i = 0; i < done.size(); ++i) {
    EXPECT_EQ(done[i].rfind("follow done kind=" + std::to_string("0132"[i % 4] - '0'), 0), 0u)
        << done[i];
  }
  CloseResident(*resident);
  DeleteAllGroups();
}

TEST_F(ResidentTest, MalformedSettingIsReportedAndTheRestIsRead) {
  WriteSettingString(L"SnapGridW", L"wide");  // a string where a number belongs
  WriteSettingDword(L"SnapGridH", 9);
  auto resident = Start();
  ASSERT_TRUE(resident->WaitForLine("settings load"));
  EXPECT_TRUE(resident->HasLine("settings problem"));
  EXPECT_TRUE(resident->HasLine("grid=5x9"));
  // The problem is shown to the user once, without holding the resident up.
  HWND box = nullptr;
  EXPECT_TRUE(PumpUntil(
      [&] { return (box = ::FindWindowW(L"#32770", L"Orvandel V3.12")) != nullptr; }, 5000));
  HWND wnd = FindResidentWindow();
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  EXPECT_TRUE(resident->WaitForLine("command reload groups"));
  if (box) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  CloseResident(*resident);
  WriteSettingDword(L"SnapGridW", 5);
  WriteSettingDword(L"SnapGridH", 5);
}

}  // namespace
}  // namespace orv::test
