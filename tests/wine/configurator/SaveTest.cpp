// Apply, OK, Cancel and the close box: what reaches the registry and the resident.
#include <gtest/gtest.h>

#include <windows.h>
#include <sddl.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "tests/wine/configurator/RemoteControls.h"
#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"

namespace orv::test {
namespace {

// One Apply with a resident running: the configurator sends a reload, the resident loads the
// settings once, nothing is reflected and no second resident is started.
TEST_F(ConfiguratorTest, ApplyWithTheResidentRunningSendsReloadAllAndReflectOnlyWhenAsked) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 5);
  auto resident = StartResident();
  ASSERT_TRUE(resident->WaitForLine("grid=5x5"));
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);

  // Drops the lines of the resident's own start-up load, so the checks see only what Apply caused.
  resident->ClearLines();
  ClickPanelButton(main, L"適用");
  ASSERT_TRUE(cfg->WaitForLine("sent reload all"));
  EXPECT_TRUE(resident->WaitForLine("settings load"));
  EXPECT_FALSE(cfg->HasLine("sent reflect all")) << "SaveAndRef is off";
  EXPECT_FALSE(cfg->HasLine("started the resident"));
  // Exactly one reload command for one Apply.
  EXPECT_EQ(resident->LinesWith("command reload").size(), 1u);
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

TEST_F(ConfiguratorTest, ApplyReflectsAfterTheReloadWithSaveAndRef) {
  WriteSettingString(L"Version", L"3.12");
  // With SaveAndRef set, Apply sends a reflect after the reload.
  WriteSettingDword(L"SaveAndRef", 1);
  WriteSettingDword(L"SnapGridW", 20);
  auto resident = StartResident();
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  WriteSettingDword(L"SnapGridW", 5);  // changed behind the configurator's back
  resident->ClearLines();
  ClickPanelButton(main, L"適用");
  // The reflect is waited for before the resident's lines are examined.
  ASSERT_TRUE(cfg->WaitForLine("sent reflect all"));
  // The resident reloaded what the configurator holds, then reflected.
  ASSERT_TRUE(resident->WaitForLine("grid=20x5"));
  auto lines = resident->Lines();
  size_t load = lines.size(), reflect = lines.size();
  // load keeps the first "settings load" line and reflect the last "reflect" line; with lines
  // [settings load, grid=20x5, reflect], load is 0 and reflect is 2.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (load == lines.size() && lines[i].find("settings load") != std::string::npos) load = i;
    if (lines[i].find("reflect") != std::string::npos) reflect = i;
  }
  EXPECT_LT(load, reflect);
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

// The first Apply finds no resident and starts one. The second finds its window and sends a
// reload, so the start count stays 1.
TEST_F(ConfiguratorTest, ApplyWithoutTheResidentStartsItOnce) {
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ClickPanelButton(main, L"適用");
  ASSERT_TRUE(cfg->WaitForLine("started the resident"));
  ASSERT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 15000));
  // A resident that was just started reads the settings itself, so the first Apply sends it
  // nothing.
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
  // create_directories does nothing when the folder exists, and overwrite_existing lets a rerun
  // replace a copy left from before.
  std::filesystem::path folder = std::filesystem::path(temp) / L"OrvanCfgAlone";
  std::filesystem::create_directories(folder);
  std::filesystem::path exe = folder / L"OrvanCfg.exe";
  std::filesystem::copy_file(ShippedFile(L"OrvanCfg.exe"), exe,
                             std::filesystem::copy_options::overwrite_existing);
  auto cfg = std::make_unique<ResidentProcess>(exe.wstring(), L"");
  // Waits for the configurator's own start line before looking for its window.
  ASSERT_TRUE(cfg->WaitForLine("configurator: started", kProcessStartMs));
  HWND main = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (main = FindCfgMain()) != nullptr; }, 10000));
  ClickPanelButton(main, L"適用");
  EXPECT_TRUE(cfg->WaitForLine("resident start failed"));
  HWND box = nullptr;
  EXPECT_TRUE(PumpUntil(
      [&] { return (box = ::FindWindowW(L"#32770", L"Orvandelの設定")) != nullptr; }, 10000));
  // Dismissing the error box lets CloseCfg close the window afterwards.
  if (box) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  // The settings were stored before the start was attempted, so the failed start does not undo the
  // save.
  EXPECT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups\\0")) << "saved all the same";
  EXPECT_EQ(FindResidentWindow(), nullptr);
  CloseCfg(*cfg);
  // Removed only after the configurator has closed, because a running executable cannot be
  // deleted.
  std::filesystem::remove_all(folder);
}

// Types `value` over the horizontal grid edit of the position page, which shows `shown`.
void TypeHorizontalGrid(HWND main, const wchar_t* shown, const wchar_t* value) {
  constexpr unsigned kCmdPage = 32771;
  ::SendMessageW(main, WM_COMMAND, MAKEWPARAM(kCmdPage, 0), 2);
  HWND horz = nullptr;
  // The first visible edit showing `shown` is taken as the horizontal one; with both grids at 5,
  // the vertical edit matches too.
  for (HWND e : ChildrenOfClass(main, L"Edit"))
    if (TextOf(e) == shown && ::IsWindowVisible(e) && !horz) horz = e;
  ASSERT_NE(horz, nullptr) << "the horizontal grid edit";
  ClickAt(CentreOf(horz));
  ::SendMessageW(horz, EM_SETSEL, 0, -1);
  for (const wchar_t* k = value; *k; ++k) {
    // Each character goes out as its virtual key, which works for digits because '0' to '9' are
    // their own key codes.
    Key(static_cast<WORD>(*k), true);
    Key(static_cast<WORD>(*k), false);
  }
  // An ASSERT here only leaves this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(PumpUntil([&] { return TextOf(horz) == value; }, 10000));
}

// The resident's /CLOSE switch ends the resident and the settings window, and the settings window
// saves what it holds on the way out.
TEST_F(ConfiguratorTest, TheResidentsCloseSwitchClosesTheSettingsWindowWithSaving) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 5);
  auto resident = StartResident();
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ASSERT_NO_FATAL_FAILURE(TypeHorizontalGrid(main, L"5", L"35"));
  ::SetWindowPos(main, nullptr, 30, 20, 640, 450, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(PumpUntil([&] { return WindowRect(main).left == 30; }, kAwaitMs));
  EXPECT_EQ(SettingDword(L"SnapGridW"), 5) << "nothing stored before the close";

  ResidentProcess second(ShippedFile(L"Orvan.exe"), L"/CLOSE");
  EXPECT_EQ(second.WaitForExit(), 0u);
  EXPECT_EQ(resident->WaitForExit(), 0u);
  EXPECT_EQ(cfg->WaitForExit(), 0u) << "the settings window stayed";
  EXPECT_EQ(SettingDword(L"SnapGridW"), 35) << "the typed grid was saved";
  std::vector<BYTE> bounds = SettingBinary(L"Bounds");
  // Bounds holds four 32-bit values; the first is the left edge (30 here), and the third is the
  // width, as the other tests read it.
  ASSERT_EQ(bounds.size(), 16u);
  EXPECT_EQ(reinterpret_cast<const int32_t*>(bounds.data())[0], 30);
  EXPECT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups\\0"));
}

TEST_F(ConfiguratorTest, AfterApplyADragOfAnotherWindowLandsOnTheNewGrid) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 5);
  WriteSettingDword(L"SnapGridH", 5);
  auto resident = StartResident();
  // Waiting for checkversion keeps the resident's start-up load from being taken for the reload
  // sent by Apply.
  ASSERT_TRUE(resident->WaitForLine("checkversion"));  // the start's own reload is done
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ASSERT_NO_FATAL_FAILURE(TypeHorizontalGrid(main, L"5", L"50"));
  ClickPanelButton(main, L"適用");
  // The new grid must be in the registry before the reload makes the resident read it.
  ASSERT_TRUE(PumpUntil([] { return SettingDword(L"SnapGridW") == 50; }, 10000));
  // Out of the way of the window dragged below.
  const int right = ::GetSystemMetrics(SM_CXSCREEN), bottom = ::GetSystemMetrics(SM_CYSCREEN);
  ::SetWindowPos(main, nullptr, right - 640, bottom - 450, 640, 450, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(cfg->WaitForLine("sent reload all"));

  WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  // The host process creates the window that is dragged, so the drag acts on a window that belongs
  // to neither program under test.
  HWND wnd = host.CreateWindowCommand(L"top 203 152 301 201 Dragged");
  ASSERT_NE(wnd, nullptr);
  ::SetForegroundWindow(wnd);
  // PingPosted returns once the host has handled a posted message, so its window is created and
  // brought to the front.
  ASSERT_TRUE(host.PingPosted(5000));
  // The resident has handled the reload the settings program sent before it said so, and
  // everything up to the window's creation, once it answers a command posted now.
  const size_t pauses = resident->LinesWith("command pause off").size();
  ::PostMessageW(FindResidentWindow(), WM_COMMAND, MAKEWPARAM(32770, 0), 0);
  ASSERT_TRUE(PumpUntil([&] { return resident->LinesWith("command pause off").size() > pauses; },
                        10000));

  const POINT from = CaptionPoint(wnd);
  // The caption point moves by (21,12) in 6 steps, so the left edge goes from 203 to 224 and the
  // top from 152 to 164.
  EXPECT_TRUE(DragFrame(wnd, from, POINT{from.x + 21, from.y + 12}, 6));
  ASSERT_TRUE(resident->WaitForLine("drag end h=" + TraceHandle(wnd)));
  // Makes sure the host has handled the moves the resident made, before the window's place is
  // read.
  ASSERT_TRUE(host.PingPosted(5000));
  // (224,164): on the new grid of 50 across, (200,165); the old grid of 5 gave (225,165).
  EXPECT_TRUE(Becomes([&] { return WindowRect(wnd).left; }, 200L));
  EXPECT_EQ(WindowRect(wnd).top, 165);
  host.Close();
  CloseCfg(*cfg);
  CloseResidentProcess(*resident);
}

// Gives every key from Software\Quorvane down the security descriptor `sddl` (the keys
// that exist now): "refuse writes" makes every save of the settings program fail.
void SecureStoreKeys(const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR sd = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd,
                                                                     nullptr));
  // keys grows while it is walked: each opened key adds its subkeys at the end, so the index loop
  // visits the whole tree, and an index is used because push_back can move the elements.
  std::vector<std::wstring> keys{L"Software\\Quorvane"};
  for (size_t i = 0; i < keys.size(); ++i) {
    HKEY key = nullptr;
    // WRITE_DAC is needed to set the DACL and KEY_ENUMERATE_SUB_KEYS to list the subkeys; a key
    // that cannot be opened is skipped with its subtree.
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, keys[i].c_str(), 0, READ_CONTROL | WRITE_DAC |
                        KEY_ENUMERATE_SUB_KEYS, &key) != ERROR_SUCCESS) continue;
    wchar_t name[256];
    for (DWORD n = 0;; ++n) {
      // RegEnumKeyExW overwrites length with the name's size, so it is reset to the buffer size
      // before each call.
      DWORD length = 256;
      if (::RegEnumKeyExW(key, n, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        break;
      keys.push_back(keys[i] + L"\\" + name);
    }
    // Only the DACL is replaced; owner and other parts of the descriptor stay as they were.
    EXPECT_EQ(::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, sd), ERROR_SUCCESS);
    ::RegCloseKey(key);
  }
  ::LocalFree(sd);
}
constexpr wchar_t kRefuseWrites[] = L"D:(D;OICI;0x10006;;;WD)(A;OICI;KA;;;WD)";
constexpr wchar_t kAllowAll[] = L"D:(A;OICI;KA;;;WD)";

TEST_F(ConfiguratorTest, AFailedSaveKeepsTheWindowOpenSaysSoAndStartsNothing) {
  WriteSettingString(L"Version", L"3.12");
  WriteSettingDword(L"SnapGridW", 5);
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  ASSERT_NO_FATAL_FAILURE(TypeHorizontalGrid(main, L"5", L"35"));
  SecureStoreKeys(kRefuseWrites);
  // The destructor makes the keys writable again on every way out, including a failed ASSERT or
  // the skip below.
  struct Writable {  // whatever happens below, the next test can clear the registry
    ~Writable() { SecureStoreKeys(kAllowAll); }
  } writable;
  HKEY probe = nullptr;
  // If Settings still opens for writing, the descriptor is not enforced and the test cannot show a
  // failed save.
  const bool refused = ::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings",
                                       0, KEY_SET_VALUE, &probe) != ERROR_SUCCESS;
  if (probe) ::RegCloseKey(probe);
  if (!refused) {
    // Ending the process instead of closing it keeps a close from saving before the skip.
    cfg->Terminate();
    GTEST_SKIP() << "this Wine does not enforce registry key security";
  }

  HWND bar = ChildrenOfClass(main, L"msctls_statusbar32").at(0);
  const std::wstring failed = L"設定を保存できませんでした。";
  // Apply first and then the close box: each must fail the same way and leave the window open.
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "close" : "apply");
    if (close) ::PostMessageW(main, WM_CLOSE, 0, 0);
    else ClickPanelButton(main, L"適用");
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
      box = ::FindWindowW(L"#32770", L"Orvandelの設定");
      return box && ::IsWindowVisible(box);
    }, 10000)) << "no error box";
    wchar_t text[512] = L"";
    ::GetDlgItemTextW(box, 0xFFFF, text, 512);
    // rfind(failed, 0) == 0 holds only when the box's text begins with `failed`.
    EXPECT_EQ(std::wstring(text).rfind(failed, 0), 0u) << "the box begins with the failure";
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(box); }, 10000));
    // Part 1 of the status bar repeats the failure after the box is gone.
    EXPECT_EQ(StatusText(bar, 1), failed);
    EXPECT_TRUE(::IsWindowVisible(main)) << "the window stays open";
    EXPECT_EQ(FindResidentWindow(), nullptr) << "no resident started after a failed save";
  }
  // Neither failed save reached the registry, so the value stored before the test is still there.
  EXPECT_EQ(SettingDword(L"SnapGridW"), 5);

  // Writable again: the next close saves what the window still holds.
  SecureStoreKeys(kAllowAll);
  ::PostMessageW(main, WM_CLOSE, 0, 0);
  // The 35 typed before both failures is still held by the window and is saved by this close.
  EXPECT_EQ(cfg->WaitForExit(), 0u);
  EXPECT_EQ(SettingDword(L"SnapGridW"), 35);
}

// keybd_event goes to the foreground window, so callers bring main to the front first.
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
  // No resident is running, so Ctrl+S doing Apply shows itself by starting one.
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

// A stored rectangle that lies within the work area is used as it is: saved again unmoved,
// the registry holds the same bytes.
TEST_F(ConfiguratorTest, StoredPlaceWithinTheWorkAreaIsKeptToTheByte) {
  // Left 50, top 60, width 640, height 480, written raw so the configurator reads exactly these
  // bytes.
  const int32_t bounds[4] = {50, 60, 640, 480};
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
  ::RegSetValueExW(key, L"Bounds", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bounds),
                   sizeof bounds);
  ::RegCloseKey(key);
  std::vector<BYTE> before = SettingBinary(L"Bounds");
  std::unique_ptr<ResidentProcess> cfg;
  HWND main = StartAndWait(cfg);
  ASSERT_NE(main, nullptr);
  RECT r = WindowRect(main);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 60);
  // OK saves the place unmoved, so the same 16 bytes are written back.
  ClickPanelButton(main, L"OK");  // saves and closes
  EXPECT_EQ(cfg->WaitForExit(), 0u);
  EXPECT_EQ(SettingBinary(L"Bounds"), before);
}

// Cancel after a move writes nothing, not even the group a first start creates; a second start
// closed with OK stores the place and the group and keeps SnapGridW at 7.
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

  // StartAndWait replaces the ended process held by cfg with a new one.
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
  // The window gets the class and title the configurator looks for, but its thread only sleeps, so
  // any message sent to it waits until the thread is stopped.
  HungResident() {
    thread_ = std::thread([this] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = ::DefWindowProcW;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"TFormOrvanMain";
      ::RegisterClassW(&wc);
      wnd_ = ::CreateWindowW(L"TFormOrvanMain", L"Orvandel V3", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, wc.hInstance, nullptr);
      // The constructor waits for this flag, so the window exists before the test clicks Apply.
      ready_ = true;
      while (!stop_) ::Sleep(50);  // hung: no message is ever handled
      ::DestroyWindow(wnd_);
    });
    while (!ready_) ::Sleep(10);
  }
  // The thread destroys its own window once stop_ is set; a window can only be destroyed by the
  // thread that created it.
  ~HungResident() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::thread thread_;
  HWND wnd_ = nullptr;
  // Atomic because the window thread and the test thread both read and write these flags.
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
  // Apply gave up on the hung window well within 12 seconds instead of waiting for an answer.
  EXPECT_LT(::GetTickCount() - start, 12000u);
  DWORD_PTR answer = 0;
  // SendMessageTimeoutW returns 0 if main does not answer WM_NULL within 2 seconds, which would
  // mean the configurator is still blocked.
  EXPECT_NE(::SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &answer), 0)
      << "the configurator answers again";
  // The hung window counts as a running resident, so Apply starts no other.
  EXPECT_FALSE(cfg->HasLine("started the resident")) << "a resident window exists";
  cfg->Terminate();
}

}  // namespace
}  // namespace orv::test
