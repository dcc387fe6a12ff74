// The reload command re-reads what the configurator wrote to the registry.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {
namespace {

constexpr UINT kCmdReload = 32773;

TEST_F(ResidentTest, ReloadReadsTheRegistryAgain) {
  WriteSettingDword(L"DefaultMenu", 5);
  WriteSettingDword(L"SnapGridW", 5);
  auto resident = Start();
  ASSERT_TRUE(resident->WaitForLine("settings load"));
  EXPECT_EQ(TraceField(resident->LinesWith("settings load").front(), "groups"), "0");
  HWND wnd = FindResidentWindow();
  ASSERT_NE(wnd, nullptr);
  // The first showing posts a reload and then the version check: once that is traced,
  // the reload's own follow-ups are queued, and handled before a command posted now.
  ASSERT_TRUE(resident->WaitForLine("checkversion"));
  CaughtUp(*resident);

  WriteGroup(L"0", L"(Default)");
  WriteGroup(L"1", L"Editors");
  WriteSettingDword(L"DefaultMenu", 3);
  WriteSettingDword(L"SnapGridW", 7);
  resident->ClearLines();

  // Groups only: the other settings stay as they were ...
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  CaughtUp(*resident);
  const auto groupsOnly = resident->LinesWith("settings reload groups");
  ASSERT_EQ(groupsOnly.size(), 1u);
  EXPECT_EQ(TraceField(groupsOnly[0], "groups"), "2");
  EXPECT_EQ(TraceField(groupsOnly[0], "defaultmenu"), "5");
  EXPECT_EQ(TraceField(groupsOnly[0], "grid"), "5x5");
  EXPECT_FALSE(resident->HasLine("defaultmenu 3"));
  // ... but the tray icon's visibility is applied all the same.
  EXPECT_TRUE(resident->HasLine("trayicon visible=1"));
  EXPECT_TRUE(TrayIconShown());

  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  CaughtUp(*resident);
  const auto all = resident->LinesWith("settings load");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(TraceField(all[0], "groups"), "2");
  EXPECT_EQ(TraceField(all[0], "defaultmenu"), "3");
  EXPECT_EQ(TraceField(all[0], "grid"), "7x5");
  EXPECT_TRUE(resident->HasLine("defaultmenu 3"));

  // Each reload blocks the four follow kinds while the groups change and releases each of
  // them once afterwards. The releases are posted while the reload is handled, so behind
  // the command above: one more command comes after them.
  CaughtUp(*resident);
  std::map<std::string, int> released;
  for (const std::string& line : resident->LinesWith("follow done")) ++released[TraceField(line, "kind")];
  EXPECT_EQ(released, (std::map<std::string, int>{{"0", 2}, {"1", 2}, {"2", 2}, {"3", 2}}));
  CloseResident(*resident);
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
      [&] { return (box = ::FindWindowW(L"#32770", L"Orvandel V3.12")) != nullptr; }, 10000));
  HWND wnd = FindResidentWindow();
  ::PostMessageW(wnd, WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 1);
  EXPECT_TRUE(resident->WaitForLine("command reload groups"));
  if (box) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  CloseResident(*resident);
}

}  // namespace
}  // namespace orv::test
