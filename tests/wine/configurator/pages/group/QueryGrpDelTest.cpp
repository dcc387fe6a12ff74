// The group-deletion dialog as the user meets it: centred over the settings window, the
// name and the count in its text, and each way of answering it (mouse, Enter, Tab, Escape,
// close box).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "configurator/pages/group/QueryGrpDel.h"
#include "forms/Application.h"
#include "forms/Dpi.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"

namespace orv::configurator {
namespace {

using test::Press;

class Owner : public orv::forms::Form {
 public:
  explicit Owner(orv::forms::Application& app) : Form(app) {
    orv::forms::FormParams p;
    p.className = L"OrvGroupDialogOwner";
    p.caption = L"owner";
    p.centreOnScreen = false;
    p.left = 40;
    p.top = 60;
    p.width = 600;
    p.height = 440;
    EXPECT_TRUE(CreateForm(p));
    Show();
  }
};

HWND FindDialog() {
  HWND dialog = ::FindWindowW(L"TFormQueryGrpDel", L"グループの削除");
  return dialog && ::IsWindowVisible(dialog) ? dialog : nullptr;
}

HWND FindButton(HWND dialog, const wchar_t* caption) {
  return ::FindWindowExW(dialog, nullptr, L"Button", caption);
}

POINT CentreOf(HWND wnd) {
  RECT r{};
  ::GetWindowRect(wnd, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// True once `dialog` is the foreground window with the focus on one of its controls: keys
// given from now on reach it.
bool ReadyForKeys(HWND dialog) {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  return ::GetForegroundWindow() == dialog &&
         ::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &gui) && gui.hwndFocus &&
         ::IsChild(dialog, gui.hwndFocus);
}

class QueryGrpDelTest : public ::testing::Test {
 protected:
  orv::forms::Application app{::GetModuleHandleW(nullptr)};
  bool initialized = app.Initialize(L"group dialog test");
  Owner& owner = app.Own<Owner>(app);

  // Shows the dialog; `answer` runs on another thread once it is up, as the user.
  int Ask(const std::function<void(HWND dialog)>& answer, TFormQueryGrpDel* keep = nullptr) {
    TFormQueryGrpDel& dialog = keep ? *keep : app.Own<TFormQueryGrpDel>(app);
    dialog.DelGroupName = L"ブラウザ %d%s";
    dialog.DelEntryCount = 7;
    std::atomic<bool> answered{false};
    std::thread user([&] {
      HWND wnd = nullptr;
      orv::test::PollUntil([&] { return (wnd = FindDialog()) != nullptr && ReadyForKeys(wnd); }, 20000);
      if (wnd) answer(wnd);
      answered = true;
    });
    int result = dialog.Execute(owner.Handle());
    user.join();
    EXPECT_TRUE(answered);
    return result;
  }
};

TEST_F(QueryGrpDelTest, ShowsNameAndCountCentredOverItsOwnerWithCancelFocused) {
  RECT ownerRect{}, dialogRect{}, client{};
  std::wstring focusedText;
  std::vector<std::wstring> lines;
  auto& dialog = app.Own<TFormQueryGrpDel>(app);
  int result = Ask(
      [&](HWND wnd) {
        ::GetWindowRect(owner.Handle(), &ownerRect);
        ::GetWindowRect(wnd, &dialogRect);
        ::GetClientRect(wnd, &client);
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        ::GetGUIThreadInfo(::GetWindowThreadProcessId(wnd, nullptr), &gui);
        wchar_t text[64] = L"";
        ::GetWindowTextW(gui.hwndFocus, text, 64);
        focusedText = text;
        ::PostMessageW(wnd, WM_CLOSE, 0, 0);  // the close box
      },
      &dialog);
  EXPECT_EQ(result, TFormQueryGrpDel::kCancel);
  EXPECT_EQ(client.right, 372);
  EXPECT_EQ(client.bottom, 98);
  EXPECT_NEAR((dialogRect.left + dialogRect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
  EXPECT_NEAR((dialogRect.top + dialogRect.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
  EXPECT_EQ(focusedText, L"ｷｬﾝｾﾙ");
  EXPECT_EQ(dialog.Label().Lines(),
            (std::vector<std::wstring>{L"「ブラウザ %d%s」グループを削除します。",
                                       L"グループ以下に 7 件のウィンドウ情報があります。",
                                       L"ウィンドウ情報も削除しますか？"}));
  EXPECT_TRUE(::IsWindowEnabled(owner.Handle())) << "the owner is usable again";
}

// The dialog made at each scale: its client area and its buttons from their designed
// figures (the layout table of tests/wine/configurator checks that nothing is cut off).
TEST_F(QueryGrpDelTest, SizedFromItsDesignAtEveryScale) {
  forms::ScopedUiDpi restore(forms::UiDpi());  // the scale as it was, afterwards
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    orv::forms::SetUiDpi(dpi);
    RECT client{}, cancel{};
    int result = Ask([&](HWND wnd) {
      ::GetClientRect(wnd, &client);
      ::GetWindowRect(FindButton(wnd, L"ｷｬﾝｾﾙ"), &cancel);
      ::MapWindowPoints(nullptr, wnd, reinterpret_cast<POINT*>(&cancel), 2);
      ::PostMessageW(wnd, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(result, TFormQueryGrpDel::kCancel);
    EXPECT_EQ(client.right, orv::forms::Scale(372));
    EXPECT_EQ(client.bottom, orv::forms::Scale(98));
    EXPECT_EQ(cancel.left, orv::forms::Scale(290));
    EXPECT_EQ(cancel.top, orv::forms::Scale(64));
    EXPECT_EQ(cancel.bottom - cancel.top, orv::forms::Scale(25));
  }
}

TEST_F(QueryGrpDelTest, EachWayOfAnsweringGivesItsResult) {
  struct Case {
    const char* how;
    std::function<void(HWND)> answer;
    int result;
  } cases[] = {
      {"click delete", [](HWND d) {
         POINT at = CentreOf(FindButton(d, L"登録情報も削除"));
         orv::test::MouseMoveTo(at);
         orv::test::MouseButtonAt(at, true);
         orv::test::MouseButtonAt(at, false);
       }, TFormQueryGrpDel::kDeleteEntries},
      {"click move", [](HWND d) {
         POINT at = CentreOf(FindButton(d, L"登録情報は(Default)に移動"));
         orv::test::MouseMoveTo(at);
         orv::test::MouseButtonAt(at, true);
         orv::test::MouseButtonAt(at, false);
       }, TFormQueryGrpDel::kMoveEntries},
      {"Enter", [](HWND) { Press(VK_RETURN); }, TFormQueryGrpDel::kCancel},
      {"Escape", [](HWND) { Press(VK_ESCAPE); }, TFormQueryGrpDel::kCancel},
      {"Tab Enter", [](HWND) { Press(VK_TAB); Press(VK_RETURN); },
       TFormQueryGrpDel::kDeleteEntries},
      {"Tab Tab Space", [](HWND) { Press(VK_TAB); Press(VK_TAB); Press(VK_SPACE); },
       TFormQueryGrpDel::kMoveEntries},
  };
  for (const Case& c : cases) {
    ::SetForegroundWindow(owner.Handle());
    orv::test::PumpQueued();
    EXPECT_EQ(Ask(c.answer), c.result) << c.how;
    EXPECT_EQ(FindDialog(), nullptr) << c.how << ": the dialog is gone";
  }
}

TEST_F(QueryGrpDelTest, TextIsDrawnWithoutShadow) {
  int dark = 0, shadow = 0;
  Ask([&](HWND wnd) {
    // The label's band above the buttons: its text draws dark pixels on the dialog colour,
    // and nothing in the grey of a drop shadow. Looked at until the screen shows the text.
    orv::test::PollUntil([&] {
      RECT r{};
      ::GetWindowRect(wnd, &r);
      HDC screen = ::GetDC(nullptr);
      dark = shadow = 0;
      for (int y = r.top + 40; y < r.top + 85; ++y)
        for (int x = r.left + 20; x < r.right - 20; x += 2) {
          COLORREF c = ::GetPixel(screen, x, y);
          if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++dark;
          if (c == RGB(128, 128, 128)) ++shadow;
        }
      ::ReleaseDC(nullptr, screen);
      return dark > 100;
    }, 10000);
    // ORV_SHOT_PAUSE_MS=n leaves the dialog on the screen for a screenshot.
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) {
      std::printf("shot: deletion dialog\n");
      std::fflush(stdout);
      ::Sleep(std::atoi(pause));
    }
    Press(VK_ESCAPE);
  });
  EXPECT_GT(dark, 100);
  EXPECT_LT(shadow, 10) << "the text has no shadow";
}

}  // namespace
}  // namespace orv::configurator
