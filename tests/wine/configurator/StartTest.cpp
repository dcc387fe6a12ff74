// The configurator's start: one per user, the switches, and where its window opens.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "win/base/Cp932.h"

namespace orv::test {
namespace {

TEST_F(ConfiguratorTest, FreshRegistryOpensCentredOnTheEntryPageWithTheDefaultGroup) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  RECT r = WindowRect(main);
  EXPECT_EQ(r.right - r.left, 600);
  EXPECT_EQ(r.bottom - r.top, 440);
  EXPECT_EQ(r.left, (::GetSystemMetrics(SM_CXSCREEN) - 600) / 2);
  EXPECT_EQ(r.top, (::GetSystemMetrics(SM_CYSCREEN) - 440) / 2);
  EXPECT_EQ(TextOf(main), L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録");
  auto trees = ChildrenOfClass(main, L"SysTreeView32");
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(::SendMessageW(trees[0], TVM_GETCOUNT, 0, 0), 1);
  EXPECT_TRUE(::IsWindowVisible(trees[0])) << "the tree is on the entry page";
  EXPECT_TRUE(cfg->HasLine("configurator: viewer refresh")) << "posted at the end of creation";
  // Once, at start: the scale awareness it runs with and its scale. The manifest asks for
  // per-monitor v2, falling back to per-monitor (what Wine 8 gives); never system awareness.
  const std::vector<std::string> awareness = cfg->LinesWith("configurator: dpi awareness ");
  ASSERT_EQ(awareness.size(), 1u) << cfg->Transcript();
  HDC screen = ::GetDC(nullptr);
  const std::string dpi = ", dpi " + std::to_string(::GetDeviceCaps(screen, LOGPIXELSY));
  ::ReleaseDC(nullptr, screen);
  const bool perMonitor = awareness[0].find("awareness per-monitor v2" + dpi) != std::string::npos ||
                          awareness[0].find("awareness per-monitor" + dpi) != std::string::npos;
  EXPECT_TRUE(perMonitor) << awareness[0];
  // The first start registers the sound events for the system's sound settings.
  EXPECT_TRUE(KeyExists(L"AppEvents\\Schemes\\Apps\\Orvan\\MoveResizeStart"));
  EXPECT_TRUE(KeyExists(L"AppEvents\\EventLabels\\WndInfoAutoRef"));

  // The close box saves: the new group reaches the registry with the window's state.
  CloseCfg(*cfg);
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Groups\\0", 0,
                            KEY_READ, &key),
            ERROR_SUCCESS);
  wchar_t name[64] = {};
  DWORD size = sizeof name;
  ::RegQueryValueExW(key, L"Name", nullptr, nullptr, reinterpret_cast<BYTE*>(name), &size);
  ::RegCloseKey(key);
  EXPECT_STREQ(name, L"(Default)");
  EXPECT_EQ(SettingDword(L"ActivePage"), 1);
}

TEST_F(ConfiguratorTest, SecondStartBringsTheFirstBackAndEndsUnlessDebug) {
  std::unique_ptr<ResidentProcess> first;
  HWND main = StartAndWait(first);
  ASSERT_NE(main, nullptr);
  ::ShowWindow(main, SW_MINIMIZE);
  ASSERT_TRUE(PumpUntil([&] { return ::IsIconic(main) != FALSE; }, 10000));

  auto second = StartCfg(L"");
  EXPECT_EQ(second->WaitForExit(), 0u);
  EXPECT_TRUE(second->HasLine("second start"));
  EXPECT_FALSE(second->HasLine("window created"));
  EXPECT_TRUE(PumpUntil([&] { return !::IsIconic(main); }, 10000)) << "restored";
  EXPECT_EQ(AllCfgMains().size(), 1u);

  // With /DEBUG a second one opens its own window.
  auto debug = StartCfg(L"/debug");
  ASSERT_TRUE(debug->WaitForLine("configurator: started", kProcessStartMs));
  EXPECT_EQ(AllCfgMains().size(), 2u);
  for (HWND w : AllCfgMains()) ::PostMessageW(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(debug->WaitForExit(), 0u);
  EXPECT_EQ(first->WaitForExit(), 0u) << first->Transcript();
}

TEST_F(ConfiguratorTest, LeftOverAtomDoesNotLockTheUserOut) {
  ATOM stale = ::GlobalAddAtomW(L"OrvanCfg");  // as a crashed configurator leaves it
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  EXPECT_NE(main, nullptr);
  EXPECT_TRUE(cfg->HasLine("stale instance atom"));
  CloseCfg(*cfg);
  EXPECT_EQ(::GlobalFindAtomW(L"OrvanCfg"), 0) << "taken over and deleted at the end";
  (void)stale;
}

TEST_F(ConfiguratorTest, RemovalSwitchShowsNoWindowAlsoBesideARunningConfigurator) {
  WriteSettingDword(L"SnapGridW", 9);
  auto removal = StartCfg(L"/delreg");
  EXPECT_EQ(removal->WaitForExit(), 0u);
  EXPECT_FALSE(removal->HasLine("window created"));
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane\\Orvandel"));

  std::unique_ptr<ResidentProcess> running;
  ASSERT_NE(StartAndWait(running), nullptr);
  WriteSettingDword(L"SnapGridW", 9);
  auto again = StartCfg(L"/DELREG");
  EXPECT_EQ(again->WaitForExit(), 0u);
  EXPECT_FALSE(again->HasLine("second start")) << "removes without looking for the first";
  EXPECT_EQ(SettingDword(L"SnapGridW"), -1);
  EXPECT_EQ(AllCfgMains().size(), 1u);
  running->Terminate();  // ends without saving the settings back

  // Both switches: both removals, in their order.
  WriteSettingDword(L"SnapGridW", 9);
  ASSERT_TRUE(KeyExists(L"AppEvents\\Schemes\\Apps\\Orvan"));
  auto both = StartCfg(L"/DELREG /DELSND");
  EXPECT_EQ(both->WaitForExit(), 0u);
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane"));
  EXPECT_FALSE(KeyExists(L"AppEvents\\Schemes\\Apps\\Orvan"));
  EXPECT_FALSE(KeyExists(L"AppEvents\\EventLabels\\MoveResizeStart"));
  auto removals = both->LinesWith("configurator: removed");
  ASSERT_EQ(removals.size(), 2u);
  EXPECT_NE(removals[0].find("settings"), std::string::npos);
  EXPECT_NE(removals[1].find("sound events"), std::string::npos);
}

// What the start could not read is listed over the shown window, ten lines and the count
// of the rest, as the resident lists it.
TEST_F(ConfiguratorTest, LoadProblemsAreListedInABoxOverTheShownWindow) {
  const wchar_t* const numbers[] = {L"SnapAction",   L"ViewPos",       L"ViewCenter",
                                    L"ControlKeyViewPos", L"MovePosSnap", L"MoveSizeSnap",
                                    L"ResizePosSnap", L"ResizeSizeSnap", L"ShiftKeySnap",
                                    L"SnapGridW",    L"SnapGridH",     L"PosViewStyle"};
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0,
                              nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  for (const wchar_t* name : numbers)  // text where a number belongs
    ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(L"x"), 4);
  ::RegCloseKey(key);

  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    box = ::FindWindowW(L"#32770", kCfgTitle);
    return box && ::IsWindowVisible(box);
  }, kAwaitMs)) << "no message box";
  EXPECT_EQ(::GetWindow(box, GW_OWNER), main);
  EXPECT_TRUE(::IsWindowVisible(main)) << "the window is up below it";
  std::wstring text;
  for (HWND s : ChildrenOfClass(box, L"Static")) {
    if (TextOf(s).find(L"既定値") != std::wstring::npos) text = TextOf(s);
  }
  EXPECT_EQ(text.rfind(L"設定の一部を読み込めなかったため、既定値を使います。", 0), 0u) << win::Cp932FromWide(text);
  size_t lines = 0;
  for (size_t at = 0; (at = text.find(L"のﾃﾞｰﾀ型が不正なため無視しました", at)) != std::wstring::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, 10u);
  EXPECT_NE(text.find(L"ほか 2 件"), std::wstring::npos) << win::Cp932FromWide(text);
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(box); }, kAwaitMs));
  EXPECT_TRUE(::IsWindowVisible(main)) << "the window stays";
  CloseCfg(*cfg);
}

// Two starts at once: the second comes while the first has its atom but not yet its
// settings window (held there by the settings store's lock, taken by the test: the first
// waits for it to read the settings). The second tells the first is live, waits for its
// window, brings it forward (the window was stored minimised: it is restored) and ends:
// one settings window.
TEST_F(ConfiguratorTest, QuickDoubleStartOpensOneSettingsWindowAndBringsItForward) {
  {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0,
                                nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const BYTE minimised = 1;
    ::RegSetValueExW(key, L"WndState", 0, REG_BINARY, &minimised, 1);
    ::RegCloseKey(key);
  }
  struct StoreHeld {
    HANDLE mutex = ::CreateMutexW(nullptr, TRUE, L"Local\\OrvandelSettingsStore");
    void Release() {
      if (!mutex) return;
      ::ReleaseMutex(mutex);
      ::CloseHandle(mutex);
      mutex = nullptr;
    }
    ~StoreHeld() { Release(); }
  } store;
  ASSERT_NE(store.mutex, nullptr);
  auto first = StartCfg(L"");
  ASSERT_TRUE(PumpUntil([] { return ::GlobalFindAtomW(L"OrvanCfg") != 0 && FindCfgApplication(); },
                        kProcessStartMs));
  auto second = StartCfg(L"");
  PumpUntil([&] {
    return second->HasLine("waiting for its window") || second->HasLine("stale instance atom") ||
           second->Exited();
  }, kProcessStartMs);
  store.Release();  // the first reads the settings and makes its window
  EXPECT_EQ(second->WaitForExit(), 0u) << second->Transcript();
  EXPECT_TRUE(second->HasLine("second start"));
  EXPECT_FALSE(second->HasLine("window created"));
  ASSERT_TRUE(first->WaitForLine("configurator: started", kProcessStartMs));
  EXPECT_EQ(AllCfgMains().size(), 1u);
  HWND main = FindCfgMain();
  EXPECT_TRUE(PumpUntil([&] { return !::IsIconic(main) && ::GetForegroundWindow() == main; }, kAwaitMs))
      << "the first is restored and in front";
  CloseCfg(*first);
}

}  // namespace
}  // namespace orv::test
