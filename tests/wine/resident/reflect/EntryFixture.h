// Registered entries for the resident's end-to-end tests: groups and entries are built in
// a settings model of the configurator's kind and written to the test prefix's registry by
// the store, exactly as the configurator writes them. Windows come from OrvWindowHost.exe.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/resident/ResidentFixture.h"

namespace orv::test {

// The class of every window of the window host.
inline constexpr char kHostClass[] = "OrvHostWindow";

// Entry parts and frame attributes as the configurator stores them.
constexpr std::uint8_t kPartD = 1, kPartP = 2, kPartZ = 4, kPartA = 8;
constexpr std::uint8_t kAttrFrame = 0x3D;  // title bar, resize frame, system menu, both boxes

class EntryTest : public ResidentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A group below the root (number given by creation order) and an entry in it.
  settings::TEstablishGroupInfo* Group(const char* name, std::uint8_t actions = 0,
                                       settings::TEstablishGroupInfo* parent = nullptr);
  settings::TEstablishWindowInfo* Entry(settings::TEstablishGroupInfo* group, const char* caption,
                                        std::uint8_t parts, RECT rect = {}, std::uint8_t refAction = 0);
  // Writes the group tree to the registry.
  void Save();

  // Starts the resident with the saved tree and waits until it works (hooks on, its own
  // first reload done).
  void StartResident(const std::wstring& arguments = {});
  // Waits until the resident has handled everything queued for it so far, and whatever
  // that handling queued in turn (pings through its queue, see ResidentTest::CaughtUp).
  void Settle();
  // Has the resident read the tree saved last (a groups-only reload), then Settle().
  void ReloadGroups();
  // Waits until the host's thread has handled everything sent and posted to it so far.
  void SettleHost(WindowHostProcess& host);

  HWND NewWindow(WindowHostProcess& host, int x, int y, int w, int h, const std::wstring& caption);

  // Alt alone, pressed and released, would open the foreground window's menu; another key
  // pressed in between keeps it closed.
  static void AltDown();
  static void AltUp();
  // The resident's answer to the CBT move/size query for the window (1: held fixed).
  LRESULT CbtAnswer(HWND wnd);
  // The answer once it is `expected`, or the last one after a generous bound: Wine keeps a
  // thread's answer of GetAsyncKeyState for up to 50 ms, so the resident may see a key
  // that was just pressed or released a moment later.
  LRESULT CbtAnswerBecomes(HWND wnd, LRESULT expected);
  HWND Resident() const { return FindResidentWindow(); }

  std::unique_ptr<settings::TEstablishCfgCtrl> establish_;
  std::unique_ptr<ResidentProcess> resident_;
  WindowHostProcess host_;
};

RECT WindowRect(HWND wnd);
::testing::AssertionResult RectIs(HWND wnd, RECT expected);
std::string Text(const RECT& r);

}  // namespace orv::test
