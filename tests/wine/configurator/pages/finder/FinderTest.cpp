// The finder tool as a user works with it: the cross-hair dragged over windows of another
// program, a right press during the drag, a control inside a window, an owned window and
// its owner, agreement select, docking and floating the panel, and live following. What
// the page shows is read back from its controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/configurator/RemoteControls.h"
#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "win/base/Cp932.h"
#include "win/registry/UserRegistry.h"

namespace orv::test {
namespace {

constexpr wchar_t kCapturedStatus[] = L"検索したウィンドウの情報を表示しています。";
// Written by the settings program when it has handled the end of a cross-hair drag.
constexpr char kReleasedLine[] = "configurator: finder released";

HWND Bar(HWND main) { return ChildrenOfClass(main, L"msctls_statusbar32").at(0); }

HWND Labelled(HWND root, const wchar_t* cls, const std::wstring& caption) {
  for (HWND w : ChildrenOfClass(root, cls))
    if (TextOf(w) == caption) return w;
  return nullptr;
}

HWND ButtonNamed(HWND root, const std::wstring& caption) {
  return Labelled(root, L"Button", caption);
}

// The edit box of a label: the nearest one below it or to its right on the same parent
// (the order of the windows changes when the layout moves them between the sheets).
HWND ControlAfter(HWND root, const std::wstring& label, const wchar_t* cls) {
  HWND tag = Labelled(root, L"Static", label);
  if (!tag) return nullptr;
  RECT t = WindowRect(tag);
  HWND best = nullptr;
  LONG bestGap = 0;
  for (HWND e : ChildrenOfClass(::GetParent(tag), cls)) {
    RECT r = WindowRect(e);
    LONG gap = 0;
    if (r.top < t.bottom && t.top < r.bottom && r.left >= t.left) {
      gap = r.left - t.right;
    } else if (r.left < t.right && t.left < r.right && r.top >= t.bottom - 2) {
      gap = r.top - t.bottom;
    } else {
      continue;
    }
    if (!best || gap < bestGap) {
      best = e;
      bestGap = gap;
    }
  }
  return best;
}

HWND EditAfter(HWND root, const std::wstring& label) { return ControlAfter(root, label, L"Edit"); }

std::vector<std::wstring> RectTexts(HWND main) {
  std::vector<std::wstring> texts;
  for (const wchar_t* label : {L"&X", L"&Y", L"&W", L"&H"}) texts.push_back(TextOf(EditAfter(main, label)));
  return texts;
}

HWND CaptionBox(HWND main) { return EditAfter(main, L"ｷｬﾌﾟｼｮﾝ(&C)"); }
HWND ClassBox(HWND main) { return EditAfter(main, L"ｸﾗｽ(&L)"); }

bool Ticked(HWND box) { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The cross-hair on the finder panel, wherever the panel is.
HWND CrossHair(HWND root) {
  std::vector<HWND> images = ChildrenOfClass(root, L"TImage");
  return images.empty() ? nullptr : images.front();
}

// The desktop viewer's imitation that shows the window of this caption.
HWND ImitationOf(HWND root, const std::wstring& caption) {
  for (HWND w : ChildrenOfClass(root, L"TImitationWnd"))
    if (TextOf(w) == caption) return w;
  return nullptr;
}

bool MenuShown() {
  HWND menu = ::FindWindowW(L"#32768", nullptr);
  return menu && ::IsWindowVisible(menu);
}

HWND FinderForm() { return ::FindWindowW(L"TFormFinder", nullptr); }

// One mouse event (MOUSEEVENTF_… button flag) at a screen point.
void MouseEventAt(DWORD flag, POINT screen) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>(screen.x * 65535LL / (::GetSystemMetrics(SM_CXSCREEN) - 1));
  in.mi.dy = static_cast<LONG>(screen.y * 65535LL / (::GetSystemMetrics(SM_CYSCREEN) - 1));
  in.mi.dwFlags = flag | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  ::SendInput(1, &in, sizeof in);
}

// Keys need no pause between them: the settings program handles them in order. The
// callers wait for what the keys do.
// The active window, keyboard focus and mouse capture of the thread that owns `wnd`, as
// the system keeps them (also for a window of another program).
GUITHREADINFO ThreadStateOf(HWND wnd) {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(wnd, nullptr), &gui);
  return gui;
}

// A ping through the settings program's input: Tab moves its keyboard focus, which is
// seen once the program has handled all input given before (and everything posted to it
// meanwhile, which it handles ahead of input). A popup menu takes the key instead: then
// the wait ends as well, and the caller sees the menu.
bool TabPing(HWND main) {
  const HWND before = ThreadStateOf(main).hwndFocus;
  Key(VK_TAB, true);
  Key(VK_TAB, false);
  return PumpUntil([&] { return MenuShown() || ThreadStateOf(main).hwndFocus != before; }, 10000);
}

// How many pixels of the screen rectangle are close to `colour`.
int PixelsNear(const RECT& r, COLORREF colour) {
  HDC screen = ::GetDC(nullptr);
  int count = 0;
  for (LONG y = r.top; y < r.bottom; ++y) {
    for (LONG x = r.left; x < r.right; ++x) {
      COLORREF c = ::GetPixel(screen, x, y);
      if (std::abs(GetRValue(c) - GetRValue(colour)) < 24 && std::abs(GetGValue(c) - GetGValue(colour)) < 24 &&
          std::abs(GetBValue(c) - GetBValue(colour)) < 24)
        ++count;
    }
  }
  ::ReleaseDC(nullptr, screen);
  return count;
}

class FinderTest : public ConfiguratorTest {
 protected:
  HWND OpenOnEntryPage(const std::wstring& arguments = L"") {
    HWND main = StartAndWait(cfg_, arguments);
    if (!main) return nullptr;
    ::PostMessageW(main, WM_COMMAND, 32771, 1);
    EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録"; }, 10000));
    Front(main);
    return main;
  }
  // Brings a window of the settings program to the front and waits until its thread has
  // taken the activation: keys given afterwards reach it.
  static void Front(HWND wnd) {
    ::SetForegroundWindow(wnd);
    EXPECT_TRUE(PumpUntil([&] {
      const GUITHREADINFO gui = ThreadStateOf(wnd);
      return ::GetForegroundWindow() == wnd && gui.hwndActive == wnd && gui.hwndFocus != nullptr;
    }, 10000)) << "the settings program takes the activation";
  }
  // Drags the cross-hair of `root` onto `to` at a user's pace (Drag's steps) and waits
  // until the settings program has handled the release: the page shows what the release
  // took, not what the last move did.
  void DragCross(HWND root, POINT to, const std::function<void(int)>& afterStep = {}) {
    HWND cross = CrossHair(root);
    ASSERT_NE(cross, nullptr);
    const size_t released = cfg_->LinesWith(kReleasedLine).size();
    Drag(CentreOf(cross), to, 8, 60, afterStep);
    EXPECT_TRUE(PumpUntil([&] { return cfg_->LinesWith(kReleasedLine).size() > released; }, 10000))
        << "the settings program handles the release";
  }
  static void Type(HWND edit, const std::wstring& text) {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                          5000, &result);
  }
  static ::testing::AssertionResult WaitCaption(HWND main, const std::wstring& caption) {
    return Becomes([&] { return TextOf(CaptionBox(main)); }, caption);
  }
  void TearDown() override {
    if (cfg_) CloseCfg(*cfg_);
    host_.Close();
    ConfiguratorTest::TearDown();
  }
  std::unique_ptr<ResidentProcess> cfg_;
  WindowHostProcess host_;
};

TEST_F(FinderTest, DragOverAnotherProgramsWindowHidesTheSettingsWindowAndFillsThePage) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  // The target lies wholly under the settings window: only a hidden settings window lets
  // the pointer reach it.
  RECT m = WindowRect(main);
  HWND target = host_.CreateWindowCommand(L"top " + std::to_wstring(m.left + 40) + L" " +
                                          std::to_wstring(m.top + 60) + L" 300 200 Finder target");
  ASSERT_NE(target, nullptr);
  Front(main);
  HWND hideBox = ButtonNamed(main, L"ｳｨﾝﾄﾞｳを非表示");
  ASSERT_NE(hideBox, nullptr);
  ClickAt(CentreOf(hideBox));
  ASSERT_TRUE(PumpUntil([&] { return Ticked(hideBox); }, 10000));

  // Hidden once the press is handled, and still hidden when the last move has been: the
  // page then follows the pointer onto the target.
  bool hiddenDuringDrag = true;
  POINT onTarget = CentreOf(target);
  DragCross(main, onTarget, [&](int step) {
    if (step == 1) hiddenDuringDrag = PumpUntil([&] { return !::IsWindowVisible(main); }, 10000);
    if (step == 8) {
      EXPECT_TRUE(WaitCaption(main, L"Finder target")) << "the page follows the drag";
    }
    hiddenDuringDrag = hiddenDuringDrag && !::IsWindowVisible(main);
  });
  EXPECT_TRUE(hiddenDuringDrag) << "the settings window hides while the cross-hair is dragged";
  EXPECT_TRUE(::IsWindowVisible(main)) << "and comes back on release";
  EXPECT_TRUE(WaitCaption(main, L"Finder target"));
  EXPECT_EQ(TextOf(ClassBox(main)), L"OrvHostWindow");
  EXPECT_EQ(StatusText(Bar(main), 1), kCapturedStatus);
  EXPECT_FALSE(::IsWindowEnabled(ButtonNamed(main, L"ｵｰﾅｰ"))) << "the window has no owner";
  RECT r = WindowRect(target);
  EXPECT_EQ(RectTexts(main), (std::vector<std::wstring>{std::to_wstring(r.left), std::to_wstring(r.top),
                                                        std::to_wstring(r.right - r.left),
                                                        std::to_wstring(r.bottom - r.top)}));
  // An overlapped window: title bar, frame, system menu and both boxes; shown, not entered.
  struct Box {
    const wchar_t* caption;
    bool ticked;
  };
  const Box boxes[] = {{L"ﾀｲﾄﾙﾊﾞｰ", true},     {L"常に手前表示", false}, {L"ﾘｻｲｽﾞ枠", true},
                       {L"ｼｽﾃﾑﾒﾆｭｰ", true},    {L"最小化ﾎﾞﾀﾝ", true},   {L"最大化ﾎﾞﾀﾝ", true},
                       {L"ﾂｰﾙｳｨﾝﾄﾞｳ", false}};
  for (const Box& b : boxes) {
    HWND box = ButtonNamed(main, b.caption);
    ASSERT_NE(box, nullptr) << win::Cp932FromWide(b.caption);
    EXPECT_EQ(Ticked(box), b.ticked) << win::Cp932FromWide(b.caption);
    EXPECT_FALSE(::IsWindowEnabled(box)) << win::Cp932FromWide(b.caption);
  }
  const Box registers[] = {{L"表示状態(&D)", false}, {L"位置(&P)", true}, {L"ｻｲｽﾞ(&Z)", true},
                           {L"属性(&A)", false}};
  for (const Box& b : registers) EXPECT_EQ(Ticked(ButtonNamed(main, b.caption)), b.ticked);
}

TEST_F(FinderTest, FramedChildGivesCoordinatesInItsParent) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND frame = host_.CreateWindowCommand(L"top 20 20 400 300 Frame target");
  ASSERT_NE(frame, nullptr);
  HWND child = host_.CreateWindowCommand(L"framedchild " + HandleArg(frame) + L" 30 40 150 100 Child target");
  ASSERT_NE(child, nullptr);
  Front(main);
  DragCross(main, CentreOf(child));
  ASSERT_TRUE(WaitCaption(main, L"Child target"));
  EXPECT_EQ(RectTexts(main), (std::vector<std::wstring>{L"30", L"40", L"150", L"100"}));
}

// The cross-hair picture lies on the small window picture; while it is dragged only the
// window picture stays.
TEST_F(FinderTest, CrossHairPictureLeavesTheWindowPictureWhileDragged) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND target = host_.CreateWindowCommand(L"top 700 40 300 150 Finder target");
  ASSERT_NE(target, nullptr);
  Front(main);
  // The rows of the window picture's white client area, below its blue title bar.
  RECT picture = WindowRect(CrossHair(main));
  RECT cross{picture.left, picture.top + 11, picture.right, picture.top + 27};
  const COLORREF marks = RGB(0x1E, 0x6F, 0xD9);  // the cross-hair's corner marks
  const COLORREF sheet = RGB(0xFF, 0xFF, 0xFF);  // the window picture's client area
  const COLORREF ink = RGB(0x1F, 0x29, 0x37);    // the cross's dashes
  const COLORREF titleBar = RGB(0x23, 0x70, 0xD8);
  // Looked at until the window, just brought to the front, is on the screen.
  PumpUntil([&] {
    return PixelsNear(cross, marks) > 20 && PixelsNear(cross, ink) > 20 && PixelsNear(cross, sheet) > 100 &&
           PixelsNear(picture, titleBar) > 40;
  }, 10000);
  EXPECT_GT(PixelsNear(cross, marks), 20);
  EXPECT_GT(PixelsNear(cross, ink), 20);
  EXPECT_GT(PixelsNear(cross, sheet), 100);
  EXPECT_GT(PixelsNear(picture, titleBar), 40) << "the title bar";
  int marksWhileDragged = -1, inkWhileDragged = -1, sheetWhileDragged = -1;
  DragCross(main, CentreOf(target), [&](int step) {
    if (step != 4) return;
    // The screen shows the repainted picture a moment after the press is handled.
    PumpUntil([&] {
      marksWhileDragged = PixelsNear(cross, marks);
      inkWhileDragged = PixelsNear(cross, ink);
      sheetWhileDragged = PixelsNear(cross, sheet);
      return marksWhileDragged == 0 && inkWhileDragged < 10 && sheetWhileDragged > 350;
    }, 10000);
  });
  EXPECT_EQ(marksWhileDragged, 0);
  EXPECT_LT(inkWhileDragged, 10);
  EXPECT_GT(sheetWhileDragged, 350) << "the window picture shows where the cross was";
  EXPECT_TRUE(PumpUntil([&] { return PixelsNear(cross, marks) > 20; }, 10000)) << "back after the drag";
}

TEST_F(FinderTest, PointingAtTheSettingsWindowItselfCapturesNothing) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND target = host_.CreateWindowCommand(L"top 700 40 300 150 Finder target");
  ASSERT_NE(target, nullptr);
  Front(main);
  DragCross(main, CentreOf(target));
  ASSERT_TRUE(WaitCaption(main, L"Finder target"));
  // Back onto the settings window's own list: the page is emptied.
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  DragCross(main, CentreOf(list));
  EXPECT_TRUE(WaitCaption(main, L""));
  EXPECT_EQ(TextOf(ClassBox(main)), L"");
}

// A right or middle press during the drag takes the window under the pointer at once; its
// release ends the drag.
TEST_F(FinderTest, RightOrMiddlePressDuringTheDragTakesTheWindowAtOnceAndEndsTheDrag) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND first = host_.CreateWindowCommand(L"top 20 20 200 120 First target");
  HWND second = host_.CreateWindowCommand(L"top 20 560 200 120 Second target");
  ASSERT_TRUE(first && second);
  Front(main);
  HWND hideBox = ButtonNamed(main, L"ｳｨﾝﾄﾞｳを非表示");
  ClickAt(CentreOf(hideBox));
  ASSERT_TRUE(PumpUntil([&] { return Ticked(hideBox); }, 10000));
  POINT onFirst = CentreOf(first), onSecond = CentreOf(second);
  struct Button {
    const char* name;
    DWORD down, up;
  };
  const Button buttons[] = {{"right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                            {"middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
  for (const Button& button : buttons) {
    SCOPED_TRACE(button.name);
    Front(main);
    bool hiddenBefore = false, shownAtPress = false, leftUpHandled = false;
    std::wstring atPress, afterLeftUp;
    DragCross(main, onFirst, [&](int step) {
      if (step != 8) return;
      hiddenBefore = PumpUntil([&] { return !::IsWindowVisible(main); }, 10000);
      MouseEventAt(button.down, onFirst);
      // Taken with the left button still down: the settings window is back.
      shownAtPress = PumpUntil([&] { return ::IsWindowVisible(main) != FALSE; }, 10000);
      atPress = TextOf(CaptionBox(main));
      MouseEventAt(button.up, onFirst);
      // The drag is over: moving on and letting go of the left button over another window
      // takes nothing. The cross-hair keeps the mouse until that release, so the capture
      // gone says the program has handled the move and the release. (Drag's own release
      // that follows finds the button up and reaches the window under the pointer.)
      MouseMoveTo(onSecond);
      MouseButtonAt(onSecond, false);
      leftUpHandled = PumpUntil([&] { return ThreadStateOf(main).hwndCapture == nullptr; }, 10000);
      afterLeftUp = TextOf(CaptionBox(main));
    });
    EXPECT_TRUE(hiddenBefore);
    EXPECT_TRUE(shownAtPress);
    EXPECT_EQ(atPress, L"First target");
    EXPECT_TRUE(leftUpHandled);
    EXPECT_EQ(afterLeftUp, L"First target");
    EXPECT_EQ(TextOf(CaptionBox(main)), L"First target");
    EXPECT_TRUE(::IsWindowVisible(main));
    EXPECT_FALSE(MenuShown()) << "the right release of a drag opens no menu";
  }
}

// The system takes the mouse from the window that holds it when a system box opens (it
// cancels that window's mode). Mid-drag that ends the drag: no window is taken, the
// cross-hair, the hidden settings window and live following are back.
TEST_F(FinderTest, LosingTheMouseMidDragCancelsItAndShowsEverythingAgain) {
  ASSERT_TRUE(host_.ok());
  HWND target = host_.CreateWindowCommand(L"top 30 580 300 150 Follow target");
  ASSERT_NE(target, nullptr);
  HWND main = OpenOnEntryPage(L"/FOLLOW");
  ASSERT_NE(main, nullptr);
  HWND imitation = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (imitation = ImitationOf(main, L"Follow target")) != nullptr; }, 10000));
  HWND hideBox = ButtonNamed(main, L"ｳｨﾝﾄﾞｳを非表示");
  ClickAt(CentreOf(hideBox));
  ASSERT_TRUE(PumpUntil([&] { return Ticked(hideBox); }, 10000));

  HWND cross = CrossHair(main);
  ASSERT_NE(cross, nullptr);
  const RECT picture = WindowRect(cross);
  const RECT crossRows{picture.left, picture.top + 11, picture.right, picture.top + 27};
  const COLORREF marks = RGB(0x1E, 0x6F, 0xD9);  // the cross-hair's corner marks
  const POINT onTarget = CentreOf(target);
  MouseButtonAt(CentreOf(cross), true);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(main); }, 10000)) << "hidden for the drag";
  ASSERT_TRUE(MoveUntil(onTarget, [&] { return TextOf(CaptionBox(main)) == L"Follow target"; }))
      << "the page follows the drag";

  ::PostMessageW(cross, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(main) != FALSE; }, 10000))
      << "the settings window is back";
  EXPECT_TRUE(PumpUntil([&] { return ThreadStateOf(main).hwndCapture == nullptr; }, 10000));
  EXPECT_TRUE(WaitCaption(main, L"")) << "no window is taken";
  EXPECT_TRUE(PumpUntil([&] { return PixelsNear(crossRows, marks) > 20; }, 10000)) << "the cross-hair is back";
  // The release that follows reaches the other program and takes nothing either.
  MouseButtonAt(onTarget, false);
  EXPECT_TRUE(host_.PingPosted(10000));
  EXPECT_TRUE(TabPing(main));
  EXPECT_EQ(TextOf(CaptionBox(main)), L"");

  // Live following works again for a window picked from the viewer.
  ClickAt(CentreOf(imitation));
  ASSERT_TRUE(WaitCaption(main, L"Follow target"));
  Type(EditAfter(main, L"&X"), L"120");
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(target).left == 120; }, 10000));
}

// A right click on the cross-hair (no drag) opens the settings window's popup menu.
TEST_F(FinderTest, RightClickOnTheCrossHairOpensThePopupMenu) {
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  ClickAt(CentreOf(CrossHair(main)), true);
  EXPECT_TRUE(PumpUntil(MenuShown, 10000));
  Key(VK_ESCAPE, true);
  Key(VK_ESCAPE, false);
  EXPECT_TRUE(PumpUntil([] { return !MenuShown(); }, 10000));
}

TEST_F(FinderTest, ControlInsideAWindowGivesTheWindowAndTheOwnerButtonTakesTheOwner) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND dialog = host_.CreateWindowCommand(L"top 20 20 300 200 Dialog target");
  ASSERT_NE(dialog, nullptr);
  HWND button = host_.CreateWindowCommand(L"child " + HandleArg(dialog) + L" 10 10 80 30 OK");
  ASSERT_NE(button, nullptr);
  HWND owned = host_.CreateWindowCommand(L"owned " + HandleArg(dialog) + L" 60 500 250 150 Owned target");
  ASSERT_NE(owned, nullptr);
  Front(main);

  DragCross(main, CentreOf(button));
  EXPECT_TRUE(WaitCaption(main, L"Dialog target")) << "a control stands for its window";

  HWND owner = ButtonNamed(main, L"ｵｰﾅｰ");
  DragCross(main, CentreOf(owned));
  ASSERT_TRUE(WaitCaption(main, L"Owned target"));
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(owner) != FALSE; }, 10000));
  ClickAt(CentreOf(owner));
  EXPECT_TRUE(WaitCaption(main, L"Dialog target"));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowEnabled(owner); }, 10000))
      << "the owner has no owner of its own";
}

// A registered entry that fits the picked window is selected, with its group; the item is
// selected and focused while the keyboard focus stays where it was. The status bar says
// an entry is shown, or with "/DEBUG" the priority it fitted with.
TEST_F(FinderTest, AgreementSelectShowsTheFittingEntryElseTheWindow) {
  ASSERT_TRUE(host_.ok());
  {
    settings::TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    auto& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0);
    auto* apps = root.AddGroup("Apps", 0);
    apps->AddEntry("Other", "OtherClass");
    apps->AddEntry("Finder target", "OrvHostWindow");
    ctrl.EtcInfo.AgreementSelect = true;
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND target = host_.CreateWindowCommand(L"top 20 20 300 150 Finder target");
  HWND unknown = host_.CreateWindowCommand(L"top 20 560 300 150 Not registered");
  ASSERT_TRUE(target && unknown);
  struct Start {
    const wchar_t* arguments;
    const wchar_t* fittedStatus;
  };
  const Start starts[] = {
      {L"", L"登録済みのウィンドウ情報を表示しています。"},
      {L"/DEBUG", L"DEBUG: 優先度 6 の情報に適合しました."},  // caption and class both exact
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(win::Cp932FromWide(start.arguments));
    HWND main = OpenOnEntryPage(start.arguments);
    ASSERT_NE(main, nullptr);
    HWND tree = ChildrenOfClass(main, L"SysTreeView32").at(0);
    HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
    // The keyboard focus in the caption box, away from the list.
    ClickAt(CentreOf(CaptionBox(main)));
    ASSERT_TRUE(PumpUntil([&] { return ThreadStateOf(main).hwndFocus == CaptionBox(main); }, 10000));
    const HWND focusBefore = ThreadStateOf(main).hwndFocus;

    HWND focusDuringDrag = nullptr;
    DragCross(main, CentreOf(target), [&](int step) {
      if (step != 8) return;
      // The move given again until the page follows (Wine may put the pointer back).
      EXPECT_TRUE(MoveUntil(CentreOf(target), [&] { return TextOf(CaptionBox(main)) == L"Finder target"; }))
          << "the page follows the drag";
      focusDuringDrag = ThreadStateOf(main).hwndFocus;
    });
    EXPECT_EQ(focusDuringDrag, focusBefore) << "the keyboard focus stays where it was";
    ASSERT_TRUE(WaitCaption(main, L"Finder target"));
    std::wstring selectedGroup;
    for (const RemoteNode& n : TreeNodes(tree))
      if (n.item == TreeSelected(tree)) selectedGroup = n.text;
    EXPECT_EQ(selectedGroup, L"Apps");
    int row = static_cast<int>(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    ASSERT_GE(row, 0) << "the entry is selected in the list";
    EXPECT_EQ(::SendMessageW(list, LVM_GETITEMSTATE, row, LVIS_FOCUSED), LVIS_FOCUSED);
    EXPECT_NE(ThreadStateOf(main).hwndFocus, list);
    EXPECT_EQ(StatusText(Bar(main), 1), start.fittedStatus);

    DragCross(main, CentreOf(unknown));
    EXPECT_TRUE(WaitCaption(main, L"Not registered")) << "no fitting entry: the window is taken";
    EXPECT_EQ(StatusText(Bar(main), 1), kCapturedStatus);
    EXPECT_EQ(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1)
        << "the page shows a window, not an entry";
    CloseCfg(*cfg_);
    cfg_.reset();
  }

  // From the floating finder the settings window is not brought forward during the drag.
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  PressWith(VK_CONTROL, 'T');
  HWND floating = FinderForm();
  ASSERT_TRUE(PumpUntil([&] { return CrossHair(floating) != nullptr; }, 10000));
  PressWith(VK_CONTROL, 'F');
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(floating) != FALSE; }, 10000));
  // Another window that fits the entry, clear of both settings windows.
  HWND lower = host_.CreateWindowCommand(L"top 560 620 300 120 Finder target");
  ASSERT_NE(lower, nullptr);
  Front(floating);
  HWND activeDuringDrag = nullptr;
  DragCross(floating, CentreOf(lower), [&](int step) {
    if (step != 8) return;
    EXPECT_TRUE(MoveUntil(CentreOf(lower), [&] { return TextOf(CaptionBox(main)) == L"Finder target"; }))
        << "the page follows the drag";
    activeDuringDrag = ThreadStateOf(main).hwndActive;
  });
  EXPECT_EQ(activeDuringDrag, floating) << "the floating finder stays the active window";
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  EXPECT_GE(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
}

TEST_F(FinderTest, CtrlTFloatsAndDocksThePanelAndCtrlFShowsIt) {
  ASSERT_TRUE(host_.ok());
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND floating = FinderForm();
  ASSERT_NE(floating, nullptr);
  EXPECT_FALSE(::IsWindowVisible(floating));
  ASSERT_NE(CrossHair(main), nullptr);
  // A width at which the editing area needs its tabs beside the docked panel but has room
  // for both sheets side by side without it.
  RECT m = WindowRect(main);
  ::SetWindowPos(main, nullptr, 0, 0, 830, m.bottom - m.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HWND tabs = ChildrenOfClass(main, L"SysTabControl32").at(0);
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(tabs) != FALSE; }, 10000)) << "narrow while docked";

  PressWith(VK_CONTROL, 'T');
  ASSERT_TRUE(PumpUntil([&] { return CrossHair(floating) != nullptr; }, 10000))
      << "the controls move into the floating window";
  EXPECT_EQ(CrossHair(main), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowVisible(tabs); }, 10000))
      << "without the panel the sheets stand side by side";
  EXPECT_FALSE(::IsWindowVisible(floating)) << "shown only by the find-window command";
  PressWith(VK_CONTROL, 'F');
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(floating) != FALSE; }, 10000));
  EXPECT_TRUE(::GetWindowLongW(floating, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(::GetWindowLongW(floating, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(TextOf(floating), L"ｳｨﾝﾄﾞｳの検索");
  RECT client{};
  ::GetClientRect(floating, &client);
  EXPECT_EQ(client.right, 182);
  EXPECT_EQ(client.bottom, 251);
  // Its context menu is the settings window's popup menu.
  POINT corner{client.right - 4, client.bottom - 4};
  ::ClientToScreen(floating, &corner);
  ClickAt(corner, true);
  EXPECT_TRUE(PumpUntil(MenuShown, 10000));
  Key(VK_ESCAPE, true);
  Key(VK_ESCAPE, false);
  EXPECT_TRUE(PumpUntil([] { return !MenuShown(); }, 10000));

  // The cross-hair works from the floating window too, and the window hides with the main
  // one while dragging when asked.
  HWND target = host_.CreateWindowCommand(L"top 20 560 300 150 Finder target");
  ASSERT_NE(target, nullptr);
  Front(floating);
  HWND hideBox = ButtonNamed(floating, L"ｳｨﾝﾄﾞｳを非表示");
  ClickAt(CentreOf(hideBox));
  ASSERT_TRUE(PumpUntil([&] { return Ticked(hideBox); }, 10000));
  auto bothHiddenNow = [&] { return !::IsWindowVisible(floating) && !::IsWindowVisible(main); };
  bool bothHidden = true;
  DragCross(floating, CentreOf(target), [&](int step) {
    if (step == 1) bothHidden = PumpUntil(bothHiddenNow, 10000);
    if (step == 8) {
      EXPECT_TRUE(WaitCaption(main, L"Finder target")) << "the page follows the drag";
    }
    bothHidden = bothHidden && bothHiddenNow();
  });
  EXPECT_TRUE(bothHidden);
  EXPECT_TRUE(::IsWindowVisible(floating) && ::IsWindowVisible(main)) << "both back on release";
  EXPECT_TRUE(WaitCaption(main, L"Finder target"));

  // Closing the floating window only hides it; Ctrl+T brings the controls home.
  ::PostMessageW(floating, WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(floating); }, 10000));
  EXPECT_TRUE(::IsWindow(floating));
  Front(main);
  PressWith(VK_CONTROL, 'T');
  ASSERT_TRUE(PumpUntil([&] { return CrossHair(main) != nullptr; }, 10000));
  EXPECT_EQ(CrossHair(floating), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(tabs) != FALSE; }, 10000));
  // Docked, Ctrl+F shows the entry page.
  ::PostMessageW(main, WM_COMMAND, 32771, 0);
  ASSERT_TRUE(PumpUntil([&] { return TextOf(main) == L"Orvandelの設定 - ｸﾞﾙｰﾌﾟの登録"; }, 10000));
  Front(main);
  PressWith(VK_CONTROL, 'F');
  EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録"; }, 10000));
  EXPECT_FALSE(::IsWindowVisible(floating));
}

TEST_F(FinderTest, ViewerPicksOnClickAndRefreshesOnCommand) {
  ASSERT_TRUE(host_.ok());
  HWND target = host_.CreateWindowCommand(L"top 500 420 400 300 Viewer target");
  ASSERT_NE(target, nullptr);
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  // Filled once after the start, without the settings window itself.
  HWND imitation = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (imitation = ImitationOf(main, L"Viewer target")) != nullptr; }, 10000));
  for (HWND w : ChildrenOfClass(main, L"TImitationWnd"))
    EXPECT_EQ(TextOf(w).find(L"Orvandel"), std::wstring::npos) << "none of the configurator's own";

  ClickAt(CentreOf(imitation));
  EXPECT_TRUE(WaitCaption(main, L"Viewer target"));
  EXPECT_EQ(StatusText(Bar(main), 1), kCapturedStatus);
  // The right button picks too and opens no menu over the viewer.
  Type(CaptionBox(main), L"");
  ClickAt(CentreOf(imitation), true);
  EXPECT_TRUE(WaitCaption(main, L"Viewer target")) << "taken again though it is the found window";
  EXPECT_TRUE(TabPing(main));
  EXPECT_FALSE(MenuShown());
  if (MenuShown()) {
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
  }

  // Windows made later show after a refresh; hidden ones only with "非表示ｳｨﾝﾄﾞｳ".
  HWND later = host_.CreateWindowCommand(L"top 40 600 200 100 Later target");
  HWND hidden = host_.CreateWindowCommand(L"top 300 600 200 100 Hidden target");
  ASSERT_TRUE(later && hidden);
  host_.Command(L"hide " + HandleArg(hidden));
  Front(main);
  EXPECT_TRUE(TabPing(main));
  EXPECT_EQ(ImitationOf(main, L"Later target"), nullptr);
  PressWith(VK_CONTROL, 'R');
  EXPECT_TRUE(PumpUntil([&] { return ImitationOf(main, L"Later target") != nullptr; }, 10000));
  EXPECT_EQ(ImitationOf(main, L"Hidden target"), nullptr);
  HWND hiddenToo = ButtonNamed(main, L"非表示ｳｨﾝﾄﾞｳ");
  ClickAt(CentreOf(hiddenToo));
  ASSERT_TRUE(PumpUntil([&] { return Ticked(hiddenToo); }, 10000));
  EXPECT_TRUE(TabPing(main));
  EXPECT_EQ(ImitationOf(main, L"Hidden target"), nullptr) << "the box takes effect at the next refresh";
  ClickAt(CentreOf(ButtonNamed(main, L"最新表示")));
  EXPECT_TRUE(PumpUntil([&] { return ImitationOf(main, L"Hidden target") != nullptr; }, 10000));
}

TEST_F(FinderTest, PanelStateIsSavedAndRestored) {
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  PressWith(VK_CONTROL, 'T');
  HWND floating = FinderForm();
  ASSERT_TRUE(PumpUntil([&] { return CrossHair(floating) != nullptr; }, 10000));
  HWND hideBox = ButtonNamed(floating, L"ｳｨﾝﾄﾞｳを非表示");
  HWND hiddenToo = ButtonNamed(floating, L"非表示ｳｨﾝﾄﾞｳ");
  ::SendMessageW(hideBox, BM_CLICK, 0, 0);
  ::SendMessageW(hiddenToo, BM_CLICK, 0, 0);
  CloseCfg(*cfg_);
  cfg_.reset();
  EXPECT_EQ(SettingDword(L"FinderToolVisible"), 0);
  EXPECT_EQ(SettingDword(L"HideThisWnd"), 1);
  EXPECT_EQ(SettingDword(L"FindHideWnd"), 1);

  main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  floating = FinderForm();
  EXPECT_EQ(CrossHair(main), nullptr) << "starts floating";
  ASSERT_NE(CrossHair(floating), nullptr);
  EXPECT_TRUE(Ticked(ButtonNamed(floating, L"ｳｨﾝﾄﾞｳを非表示")));
  EXPECT_TRUE(Ticked(ButtonNamed(floating, L"非表示ｳｨﾝﾄﾞｳ")));
}

// The status bar's size grip sits in the window's bottom-right corner, in the narrow
// layout and in the wide one, and nowhere else: a widened window shows no grip left
// behind at its old edge.
TEST_F(FinderTest, SizeGripSitsInTheWindowsCornerInBothLayouts) {
  HWND main = OpenOnEntryPage();
  ASSERT_NE(main, nullptr);
  HWND bar = Bar(main);
  HWND tabs = ChildrenOfClass(main, L"SysTabControl32").at(0);
  const LONG height = WindowRect(main).bottom - WindowRect(main).top;
  const COLORREF grip = RGB(0xBD, 0xBD, 0xBD);  // the grip's dots
  // The grip's square left of a status bar's right edge at x.
  auto gripSquare = [&](LONG x) {
    const RECT r = WindowRect(bar);
    return RECT{x - 16, r.bottom - 14, x, r.bottom};
  };
  struct Layout {
    const char* what;
    int width;
    bool wide;
  };
  const Layout layouts[] = {{"narrow", 830, false}, {"wide", 1010, true}, {"narrow again", 830, false}};
  LONG oldEdge = -1;
  for (const Layout& l : layouts) {
    ::SetWindowPos(main, nullptr, 0, 0, l.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PumpUntil([&] { return (::IsWindowVisible(tabs) == FALSE) == l.wide; }, 10000)) << l.what;
    RECT client{};
    ::GetClientRect(main, &client);
    POINT corner{client.right, client.bottom};
    ::ClientToScreen(main, &corner);
    EXPECT_TRUE(PumpUntil([&] {
      const RECT r = WindowRect(bar);
      return r.right == corner.x && r.bottom == corner.y;
    }, 10000)) << l.what << ": the status bar reaches the corner";
    EXPECT_TRUE(PumpUntil([&] { return PixelsNear(gripSquare(corner.x), grip) > 5; }, 10000))
        << l.what << ": the grip is in the corner";
    if (oldEdge > 0 && oldEdge < corner.x) {
      EXPECT_TRUE(PumpUntil([&] { return PixelsNear(gripSquare(oldEdge), grip) == 0; }, 10000))
          << l.what << ": no grip left at the old edge";
    }
    if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) {
      std::printf("shot: %s\n", l.what);
      std::fflush(stdout);
      PumpFor(static_cast<DWORD>(std::atoi(pause)));
    }
    oldEdge = corner.x;
  }
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

// Live following: each edit of the page goes at once to the picked window.
class LiveFollowTest : public FinderTest {
 protected:
  HWND PickTarget(HWND& target) {
    HWND main = OpenOnEntryPage(L"/FOLLOW");
    if (!main) return nullptr;
    target = host_.CreateWindowCommand(L"top 30 580 300 150 Follow target");
    EXPECT_NE(target, nullptr);
    Front(main);
    DragCross(main, CentreOf(target));
    EXPECT_TRUE(WaitCaption(main, L"Follow target"));
    return main;
  }

  // Widens the settings window (the attribute boxes show beside the main ones), ticks the
  // attributes part and then the tool-window box; `tool` is that box.
  void TickToolWindowOnAWideWindow(HWND main, HWND& tool) {
    ::SetWindowPos(main, nullptr, 0, 0, 1010, WindowRect(main).bottom - WindowRect(main).top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    HWND tabs = ChildrenOfClass(main, L"SysTabControl32").at(0);
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(tabs); }, 10000));
    Front(main);
    HWND attrs = ButtonNamed(main, L"属性(&A)");
    tool = ButtonNamed(main, L"ﾂｰﾙｳｨﾝﾄﾞｳ");
    ASSERT_TRUE(attrs && tool);
    ClickAt(CentreOf(attrs));
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(tool) != FALSE; }, 10000));
    ClickAt(CentreOf(tool));
  }
};

TEST_F(LiveFollowTest, EditsOfPositionSizeAndAttributesReachThePickedWindow) {
  ASSERT_TRUE(host_.ok());
  HWND target = nullptr;
  HWND main = PickTarget(target);
  ASSERT_NE(main, nullptr);
  HWND x = EditAfter(main, L"&X");
  HWND w = EditAfter(main, L"&W");
  ASSERT_TRUE(x && w);
  EXPECT_EQ(TextOf(x), L"30");
  Type(x, L"120");
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(target).left == 120; }, 10000));
  Type(w, L"250");
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(target).right - WindowRect(target).left == 250; }, 10000));
  EXPECT_EQ(WindowRect(target).left, 120) << "the size keeps the new position";

  // Ticking the tool-window box with attributes registered: hidden for the style change
  // and shown again. (A wide window shows the attribute boxes beside the main ones.)
  HWND tool = nullptr;
  ASSERT_NO_FATAL_FAILURE(TickToolWindowOnAWideWindow(main, tool));
  EXPECT_TRUE(PumpUntil([&] { return (::GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0; }, 10000));
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(target) != FALSE; }, 10000)) << "shown again";
  ClickAt(CentreOf(tool));
  EXPECT_TRUE(PumpUntil([&] { return (::GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0; }, 10000));
}

// With invisible borders (ORV_TEST_FRAME_MARGINS=7 stands in for those of Windows 10 and
// 11: 7 pixels left, right and bottom) the page shows and sets the visible frame, as the
// resident applies it: VisibleFrame is on unless stored off.
class VisibleFrameFollowTest : public LiveFollowTest {
 protected:
  void SetUp() override {
    LiveFollowTest::SetUp();
    ::SetEnvironmentVariableW(L"ORV_TEST_FRAME_MARGINS", L"7");
  }
  void TearDown() override {
    LiveFollowTest::TearDown();
    ::SetEnvironmentVariableW(L"ORV_TEST_FRAME_MARGINS", nullptr);
  }
};

TEST_F(VisibleFrameFollowTest, ThePageShowsAndSetsTheVisibleFrame) {
  ASSERT_TRUE(host_.ok());
  HWND target = nullptr;
  HWND main = PickTarget(target);  // a window at (30,580) of 300 x 150
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(RectTexts(main), (std::vector<std::wstring>{L"37", L"580", L"286", L"143"}));
  HWND x = EditAfter(main, L"&X");
  ASSERT_NE(x, nullptr);
  Type(x, L"0");
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(target).left == -7; }, 10000)) << WindowRect(target).left;
  EXPECT_EQ(WindowRect(target).right - WindowRect(target).left, 300) << "the size is kept";
}

// The always-on-top and frame boxes and the display state follow onto the picked window.
TEST_F(LiveFollowTest, AlwaysOnTopFrameBitsAndDisplayStateReachThePickedWindow) {
  ASSERT_TRUE(host_.ok());
  HWND target = nullptr;
  HWND main = PickTarget(target);
  ASSERT_NE(main, nullptr);
  // Wide: the attribute boxes stand beside the main ones.
  ::SetWindowPos(main, nullptr, 0, 0, 1010, WindowRect(main).bottom - WindowRect(main).top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  HWND tabs = ChildrenOfClass(main, L"SysTabControl32").at(0);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(tabs); }, 10000));
  Front(main);
  HWND attrs = ButtonNamed(main, L"属性(&A)");
  ASSERT_NE(attrs, nullptr);
  ClickAt(CentreOf(attrs));
  HWND topmost = ButtonNamed(main, L"常に手前表示");
  HWND titleBar = ButtonNamed(main, L"ﾀｲﾄﾙﾊﾞｰ");
  ASSERT_TRUE(topmost && titleBar);
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(topmost) != FALSE; }, 10000));
  struct Case {
    const char* what;
    HWND box;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"always on top", topmost, [&] { return (::GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }},
      {"no title bar", titleBar, [&] { return (::GetWindowLongW(target, GWL_STYLE) & WS_CAPTION) != WS_CAPTION; }},
  };
  for (const Case& c : cases) {
    ClickAt(CentreOf(c.box));
    EXPECT_TRUE(PumpUntil(c.holds, 10000)) << c.what;
    EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(target) != FALSE; }, 10000)) << c.what << ": shown again";
  }

  // The display state registered and set to "最大化" from the keyboard.
  HWND state = ButtonNamed(main, L"表示状態(&D)");
  ASSERT_NE(state, nullptr);
  ClickAt(CentreOf(state));
  HWND combo = ControlAfter(main, L"表示状態(&S)", L"ComboBox");
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Ticked(state) && ::IsWindowEnabled(combo); }, 10000));
  ASSERT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 0) << "a normal window";
  ClickAt(CentreOf(combo));
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 10000));
  for (WORD vk : {VK_DOWN, VK_DOWN, VK_RETURN}) {
    Key(vk, true);
    Key(vk, false);
  }
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(combo, CB_GETCURSEL, 0, 0) == 2; }, 10000));
  EXPECT_TRUE(PumpUntil([&] { return ::IsZoomed(target) != FALSE; }, 10000)) << "maximised";
}

// With agreement select the picked window stays found while its entry is shown, so the
// entry's edits follow onto it; showing another entry from the list ends that.
TEST_F(LiveFollowTest, FittingEntryFollowsOntoThePickedWindowUntilAnotherEntryIsShown) {
  ASSERT_TRUE(host_.ok());
  {
    settings::TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    auto* group = ctrl.GroupCtrl().Root().AddGroup("(Default)", 0);
    auto* fitting = group->AddEntry("Follow target", "OrvHostWindow");
    fitting->SetEntryParts(settings::kPartPosition);
    // Its position registered too: only the end of the following keeps its X off the window.
    group->AddEntry("Other", "OtherClass")->SetEntryParts(settings::kPartPosition);
    ctrl.EtcInfo.AgreementSelect = true;
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND target = nullptr;
  HWND main = PickTarget(target);
  ASSERT_NE(main, nullptr);
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  ASSERT_GE(::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
  HWND x = EditAfter(main, L"&X");
  Type(x, L"200");
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(target).left == 200; }, 10000));

  const std::vector<std::wstring> rows = ListColumnTexts(list, 1);  // the captions
  const auto other = std::find(rows.begin(), rows.end(), L"Other");
  ASSERT_NE(other, rows.end()) << "the other entry is listed";
  RECT r = ListItemRect(list, static_cast<int>(other - rows.begin()));
  ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  ASSERT_TRUE(WaitCaption(main, L"Other")) << "the other entry is shown";
  // Type returns once the page has handled the edit, and the host's ping is answered
  // after any placement the edit would have sent it.
  Type(x, L"300");
  EXPECT_TRUE(host_.PingPosted(10000));
  EXPECT_EQ(WindowRect(target).left, 200) << "the window is no longer followed";
}

// The frame changes and the window stays where its program puts it: live following does
// not move the window again after the style change (a window docked to one half of the
// screen is not pulled back to where it was when the box was ticked).
TEST_F(LiveFollowTest, TickingAnAttributeBoxDoesNotMoveTheWindowAgain) {
  ASSERT_TRUE(host_.ok());
  HWND target = nullptr;
  HWND main = PickTarget(target);
  ASSERT_NE(main, nullptr);
  const RECT docked{512, 0, 1024, 748};
  ASSERT_NE(host_.Command(L"dock " + HandleArg(target) + L" 512 0 512 748"), 0);
  HWND tool = nullptr;
  ASSERT_NO_FATAL_FAILURE(TickToolWindowOnAWideWindow(main, tool));
  EXPECT_TRUE(PumpUntil([&] { return (::GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0; }, 10000));
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowVisible(target) != FALSE; }, 10000));
  EXPECT_TRUE(host_.PingPosted(10000));
  const RECT now = WindowRect(target);
  EXPECT_TRUE(::EqualRect(&now, &docked))
      << "at (" << now.left << "," << now.top << ")-(" << now.right << "," << now.bottom << ")";
}

TEST_F(LiveFollowTest, HungProgramDoesNotFreezeTheSettingsWindow) {
  ASSERT_TRUE(host_.ok());
  HWND target = nullptr;
  HWND main = PickTarget(target);
  ASSERT_NE(main, nullptr);
  RECT before = WindowRect(target);
  ASSERT_EQ(host_.Command(L"hang 8000"), 1);
  Type(CaptionBox(main), L"Follow target edited");
  DWORD start = ::GetTickCount();
  DWORD_PTR result = 0;
  EXPECT_NE(::SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result), 0)
      << "the settings window answers while the other program hangs";
  EXPECT_LT(::GetTickCount() - start, 5000u);
  EXPECT_TRUE(PumpUntil([&] {
    return StatusText(Bar(main), 1) == L"ウィンドウが応答しないため、設定内容を反映できませんでした。";
  }, 10000));
  EXPECT_EQ(WindowRect(target).left, before.left) << "left alone";
  host_.ReleaseStalls();
  EXPECT_TRUE(host_.PingPosted(15000));
}

}  // namespace
}  // namespace orv::test
