// Apply, OK, Cancel and the close box: what reaches the registry and the resident.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "tests/wine/cfggroups/RemoteControls.h"
#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"

namespace orv::test {
namespace {

// A click on one of the status bar's panel buttons ("OK", "ｷｬﾝｾﾙ", "適用").
void ClickPanelButton(HWND main, const wchar_t* caption) {
  HWND bar = ChildrenOfClass(main, L"msctls_statusbar32").at(0);
  HWND button = ::FindWindowExW(bar, nullptr, L"TPanel", caption);
  ASSERT_NE(button, nullptr) << "no panel button";
  ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

TEST_F(ConfiguratorTest, ApplyWithTheResidentRunningSendsReloadAllAndReflectOnlyWhenAsked) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 5);
  auto resident = StartResident();
  ASSERT_TRUE(resident->WaitForLine("grid=5x5"));
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);

  resident->ClearLines();
  ClickPanelButton(main, L"適用");
  ASSERT_TRUE(cfg->WaitForLine("sent reload all"));
  EXPECT_TRUE(resident->WaitForLine("settings load"));
  EXPECT_FALSE(cfg->HasLine("sent reflect all")) << "SaveAndRef is off";
  EXPECT_FALSE(cfg->HasLine("started the resident"));
  EXPECT_EQ(resident->LinesWith("command reload").size(), 1u);
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

TEST_F(ConfiguratorTest, ApplyReflectsAfterTheReloadWithSaveAndRef) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SaveAndRef", 1);
  WriteSettingDword(L"SnapGridW", 20);
  auto resident = StartResident();
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  WriteSettingDword(L"SnapGridW", 5);  // changed behind the configurator's back
  resident->ClearLines();
  ClickPanelButton(main, L"適用");
  ASSERT_TRUE(cfg->WaitForLine("sent reflect all"));
  // The resident reloaded what the configurator holds, then reflected.
  ASSERT_TRUE(resident->WaitForLine("grid=20x5"));
  auto lines = resident->Lines();
  size_t load = lines.size(), reflect = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (load == lines.size() && lines[i].find("settings load") != std::string::npos) load = i;
    if (lines[i].find("reflect") != std::string::npos) reflect = i;
  }
  EXPECT_LT(load, reflect);
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

TEST_F(ConfiguratorTest, ApplyWithoutTheResidentStartsItOnce) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ClickPanelButton(main, L"適用");
  ASSERT_TRUE(cfg->WaitForLine("started the resident"));
  ASSERT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 15000));
  EXPECT_FALSE(cfg->HasLine("sent reload")) << "nothing sent to a resident it started";
  ClickPanelButton(main, L"適用");
  ASSERT_TRUE(cfg->WaitForLine("sent reload all"));
  EXPECT_EQ(cfg->LinesWith("started the resident").size(), 1u);
  CloseCfg(*cfg);
}

TEST_F(ConfiguratorTest, ApplyTellsTheUserWhenTheResidentCannotBeStarted) {
  // OrvanCfg.exe alone in a folder: no Orvan.exe beside it (and none is looked for
  // elsewhere).
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  std::filesystem::path folder = std::filesystem::path(temp) / L"OrvanCfgAlone";
  std::filesystem::create_directories(folder);
  std::filesystem::path exe = folder / L"OrvanCfg.exe";
  std::filesystem::copy_file(ShippedFile(L"OrvanCfg.exe"), exe,
                             std::filesystem::copy_options::overwrite_existing);
  auto cfg = std::make_unique<ResidentProcess>(exe.wstring(), L"");
  ASSERT_TRUE(cfg->WaitForLine("configurator: started", kProcessStartMs));
  HWND main = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (main = FindCfgMain()) != nullptr; }, 10000));
  ClickPanelButton(main, L"適用");
  EXPECT_TRUE(cfg->WaitForLine("resident start failed"));
  HWND box = nullptr;
  EXPECT_TRUE(PumpUntil(
      [&] { return (box = ::FindWindowW(L"#32770", L"Orvandelの設定")) != nullptr; }, 10000));
  if (box) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups\\0")) << "saved all the same";
  EXPECT_EQ(FindResidentWindow(), nullptr);
  CloseCfg(*cfg);
  std::filesystem::remove_all(folder);
}

void CtrlKey(BYTE key) {
  ::keybd_event(VK_CONTROL, 0, 0, 0);
  ::keybd_event(key, 0, 0, 0);
  ::keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
  ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
}

TEST_F(ConfiguratorTest, CtrlSAppliesAndCtrlQSavesAndCloses) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetForegroundWindow(main);
  ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == main; }, 10000));
  CtrlKey('S');
  EXPECT_TRUE(cfg->WaitForLine("saved all"));
  EXPECT_TRUE(cfg->WaitForLine("started the resident")) << "Ctrl+S is Apply";
  ASSERT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 15000));
  ::SetForegroundWindow(main);
  PumpUntil([&] { return ::GetForegroundWindow() == main; }, 10000);
  // Moved first: the stored rectangle shows that Ctrl+Q saved.
  ::SetWindowPos(main, nullptr, 30, 20, 640, 450, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(PumpUntil([&] { return WindowRect(main).left == 30; }, kAwaitMs));
  CtrlKey('Q');
  EXPECT_EQ(cfg->WaitForExit(), 0u);
  std::vector<BYTE> bounds = SettingBinary(L"Bounds");
  ASSERT_EQ(bounds.size(), 16u) << "Ctrl+Q saves and closes";
  const auto* b = reinterpret_cast<const int32_t*>(bounds.data());
  EXPECT_EQ(b[0], 30);
  EXPECT_EQ(b[2], 640);
}

TEST_F(ConfiguratorTest, CancelLeavesTheRegistryUntouchedAndOkSaves) {
  WriteSettingDword(L"SnapGridW", 7);
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetWindowPos(main, nullptr, 10, 10, 650, 450, SWP_NOZORDER);
  ClickPanelButton(main, L"ｷｬﾝｾﾙ");
  EXPECT_EQ(cfg->WaitForExit(), 0u);
  EXPECT_TRUE(SettingBinary(L"Bounds").empty()) << "nothing written";
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups")) << "not even the new group";

  main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ::SetWindowPos(main, nullptr, 10, 10, 650, 450, SWP_NOZORDER);
  ClickPanelButton(main, L"OK");
  EXPECT_EQ(cfg->WaitForExit(), 0u);
  std::vector<BYTE> bounds = SettingBinary(L"Bounds");
  ASSERT_EQ(bounds.size(), 16u);
  const auto* b = reinterpret_cast<const int32_t*>(bounds.data());
  EXPECT_EQ(b[0], 10);
  EXPECT_EQ(b[2], 650);
  EXPECT_EQ(SettingDword(L"SnapGridW"), 7);
  EXPECT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups\\0"));
}

// A window that takes the resident's identity on a thread that stops handling messages.
class HungResident {
 public:
  HungResident() {
    thread_ = std::thread([this] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = ::DefWindowProcW;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"TFormOrvanMain";
      ::RegisterClassW(&wc);
      wnd_ = ::CreateWindowW(L"TFormOrvanMain", L"Orvandel V3", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, wc.hInstance, nullptr);
      ready_ = true;
      while (!stop_) ::Sleep(50);  // hung: no message is ever handled
      ::DestroyWindow(wnd_);
    });
    while (!ready_) ::Sleep(10);
  }
  ~HungResident() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::thread thread_;
  HWND wnd_ = nullptr;
  std::atomic<bool> ready_{false}, stop_{false};
};

TEST_F(ConfiguratorTest, HungResidentDoesNotFreezeApply) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  HungResident hung;
  DWORD start = ::GetTickCount();
  ClickPanelButton(main, L"適用");
  // The user is told in the status bar.
  HWND bar = ChildrenOfClass(main, L"msctls_statusbar32").at(0);
  EXPECT_TRUE(Becomes([&] { return StatusText(bar, 1); },
                      std::wstring(L"Orvandelが応答しませんでした。設定は保存しましたが、"
                                   L"反映されていない可能性があります。"),
                      15000));
  EXPECT_LT(::GetTickCount() - start, 12000u);
  DWORD_PTR answer = 0;
  EXPECT_NE(::SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &answer), 0)
      << "the configurator answers again";
  EXPECT_FALSE(cfg->HasLine("started the resident")) << "a resident window exists";
  cfg->Terminate();
}

}  // namespace
}  // namespace orv::test
