// Shared pieces of the configurator's end-to-end tests: a clean registry, starting the
// shipped OrvanCfg.exe under the trace collector, finding its windows and their parts.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/wine/common/SendInputDriver.h"  // ClickAt
#include "tests/wine/resident/ResidentFixture.h"
#include "tests/wine/resident/ResidentProcess.h"

namespace orv::test {

inline constexpr wchar_t kCfgTitle[] = L"Orvandelの設定";
inline constexpr wchar_t kCfgMainClass[] = L"TFormOrvanCfgMain";

HWND FindCfgApplication();
HWND FindCfgMain();
// Every settings window on the desktop.
std::vector<HWND> AllCfgMains();
// Descendants of `parent` of a window class, in window order.
std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* className);
std::wstring TextOf(HWND wnd);
RECT WindowRect(HWND wnd);
// True when the key below HKEY_CURRENT_USER exists.
bool KeyExists(const std::wstring& path);
// A value of the Settings key as REG_DWORD, or -1 when missing.
long long SettingDword(const wchar_t* name);
// The bytes of a REG_BINARY Settings value, empty when missing.
std::vector<BYTE> SettingBinary(const wchar_t* name);
// A click on one of the status bar's panel buttons ("OK", "ｷｬﾝｾﾙ", "適用"), posted to it.
void ClickPanelButton(HWND main, const wchar_t* caption);
POINT CentreOf(HWND wnd);

class ConfiguratorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts bin\OrvanCfg.exe with arguments.
  std::unique_ptr<ResidentProcess> StartCfg(const std::wstring& arguments = {});
  // Starts it and waits until its settings window is shown; the window, or nullptr.
  HWND StartAndWait(std::unique_ptr<ResidentProcess>& cfg, const std::wstring& arguments = {});
  // Closes the settings window with WM_CLOSE (the close box) and waits for the end.
  void CloseCfg(ResidentProcess& cfg);
  std::unique_ptr<ResidentProcess> StartResident();
  void CloseResidentProcess(ResidentProcess& resident);
};

}  // namespace orv::test
