// The window-entry editor as a user works with it: typing into its boxes, ticking its
// boxes, the register, update and delete buttons, sorting the list, the keyboard, and the
// resident placing a window registered here. Results are read back from the controls and
// from the registry.
//
// The page runs in another process: input given to it is handled in its own time, so each
// step waits for what the user would see next (the focus, a text, a tick, a row, the trace
// line of a save), read again until it is there. Where a step must not do something, a
// second key whose result can be seen follows it, and the absence is asserted after that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/lookup/CaptionMatcher.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/configurator/RemoteControls.h"
#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "tests/wine/resident/ResidentFixture.h"
#include "win/base/Cp932.h"
#include "win/registry/UserRegistry.h"

namespace orv::test {
namespace {

using settings::TEstablishCfgCtrl;
using settings::TEstablishGroupInfo;
using settings::TEstablishWindowInfo;

const wchar_t kEntryPageCaption[] = L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録";
const wchar_t* const kAttrBoxes[] = {L"ﾀｲﾄﾙﾊﾞｰ",   L"常に手前表示", L"ﾘｻｲｽﾞ枠",  L"ｼｽﾃﾑﾒﾆｭｰ",
                                     L"最小化ﾎﾞﾀﾝ", L"最大化ﾎﾞﾀﾝ",  L"ﾂｰﾙｳｨﾝﾄﾞｳ"};

HWND List(HWND main) { return ChildrenOfClass(main, L"SysListView32").at(0); }
HWND Tree(HWND main) { return ChildrenOfClass(main, L"SysTreeView32").at(0); }

// The shown one first: the group page has buttons of the same names.
HWND ButtonNamed(HWND main, const std::wstring& caption) {
  HWND hidden = nullptr;
  for (HWND b : ChildrenOfClass(main, L"Button")) {
    if (TextOf(b) != caption) continue;
    if (::IsWindowVisible(b)) return b;
    if (!hidden) hidden = b;
  }
  if (hidden) return hidden;
  ADD_FAILURE() << "no button " << win::Cp932FromWide(caption);
  return nullptr;
}

// The box or list made right after the label with this text.
HWND AfterLabel(HWND main, const std::wstring& label) {
  for (HWND s : ChildrenOfClass(main, L"Static"))
    if (TextOf(s) == label) return ::GetWindow(s, GW_HWNDNEXT);
  ADD_FAILURE() << "no label " << win::Cp932FromWide(label);
  return nullptr;
}

bool Ticked(HWND box) { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND wnd) { return ::IsWindowEnabled(wnd) != FALSE; }

// Keys need no pause between them: the page handles them in the order given.
void Alt(char letter) { PressWith(VK_MENU, static_cast<WORD>(letter)); }

// Types text as characters (whatever the keyboard layout).
void Type(const std::wstring& text) {
  std::vector<INPUT> in(text.size() * 2);
  for (size_t i = 0; i < in.size(); ++i) {
    in[i].type = INPUT_KEYBOARD;
    in[i].ki.wScan = text[i / 2];
    in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i % 2 ? KEYEVENTF_KEYUP : 0);
  }
  ::SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

// A left click at `screen`, each event carrying its position. A press near the last one
// within the double-click time would pair with it into a double-click: rather than wait
// that time out, a click on the spot of the last one goes a few pixels to its side.
void Click(POINT screen) {
  static POINT last{-1000, -1000};
  const int apart = 2 * (std::max)(::GetSystemMetrics(SM_CXDOUBLECLK), ::GetSystemMetrics(SM_CYDOUBLECLK));
  if (std::abs(screen.x - last.x) < apart && std::abs(screen.y - last.y) < apart) screen.x = last.x + apart;
  last = screen;
  MouseButtonAt(screen, true);
  MouseButtonAt(screen, false);
}

// A click on a button or check box, as a user gives it: the pointer is brought onto the
// button, pressed there, and let go only once the button has taken the press (it holds
// the mouse capture) and shows itself pushed. Under load, Wine's X driver can report a
// pointer move it made for an earlier click after the next press. That takes the pointer
// off the button, which then shows itself unpushed and would take the release as no
// click, so the pointer is brought back until the button shows the press again. The
// release carries its position, so the button sees it inside.
void Click(HWND button) {
  const POINT at = CentreOf(button);
  auto pointerThere = [&] {
    POINT now{};
    ::GetCursorPos(&now);
    return now.x == at.x && now.y == at.y;
  };
  MoveUntil(at, pointerThere);
  MouseButtonAt(at, true);
  EXPECT_TRUE(PumpUntil([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(button, nullptr), &info) && info.hwndCapture == button;
  }, kAwaitMs)) << "the button never took the press";
  EXPECT_TRUE(MoveUntil(at, [&] {
    return pointerThere() && (::SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  })) << "the button never showed the press";
  MouseButtonAt(at, false);
}

HWND Focused(HWND main) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &info);
  return info.hwndFocus;
}

// The warning box the page shows, once it is up and holds the focus (a key given before
// would reach the page behind it).
HWND WaitForWarning() {
  HWND box = nullptr;
  PumpUntil([&] {
    box = ::FindWindowW(L"#32770", kCfgTitle);
    return box && ::IsWindowVisible(box) && ::GetAncestor(Focused(box), GA_ROOT) == box;
  }, kAwaitMs);
  return box;
}

std::wstring WarningText(HWND box) {
  for (HWND c : ChildrenOfClass(box, L"Static"))
    if (TextOf(c).find(L"キャプション") != std::wstring::npos) return TextOf(c);
  return L"";
}

struct Stored {
  TEstablishCfgCtrl ctrl{&win::OpenUserRegistry};
  Stored() { ctrl.LoadAll(); }
  TEstablishGroupInfo& Default() { return *ctrl.GroupCtrl().Root().Groups(0); }
};

void StoreEntries(const std::vector<const char*>& captions, bool quickSave = false) {
  TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
  TEstablishGroupInfo* def = ctrl.GroupCtrl().Root().AddGroup("(Default)", 0);
  for (const char* c : captions) def->AddEntry(c, "");
  ctrl.EtcInfo.QuickSave = quickSave;
  ASSERT_FALSE(ctrl.SaveAll().failed);
}

class EntryPageTest : public ConfiguratorTest {
 protected:
  // Starts the configurator (it opens on this page) and makes it the foreground window.
  HWND Open() {
    HWND main = StartAndWait(cfg_);
    if (!main) return nullptr;
    EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == kEntryPageCaption; }, kAwaitMs));
    ::SetForegroundWindow(main);
    // Active with a focus: keys and clicks from now on reach it, not overtaken by the activation.
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == main && Focused(main); }, kAwaitMs));
    return main;
  }
  // The number of saves the configurator has traced so far: a save is awaited as one more.
  size_t Saves() const { return cfg_->LinesWith("configurator: saved").size(); }
  bool SavedAgain(size_t before) const {
    return PumpUntil([&] { return Saves() > before; }, kAwaitMs);
  }
  void TearDown() override {
    if (cfg_) CloseCfg(*cfg_);
    ConfiguratorTest::TearDown();
  }
  std::unique_ptr<ResidentProcess> cfg_;
};

TEST_F(EntryPageTest, RegisterWithQuickSaveStoresTheEntryAtOnceWithItsLettersInOrder) {
  StoreEntries({}, /*quickSave=*/true);
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  Alt('C');
  Type(L"メモ帳");
  // A double-click in the caption fills the empty memo with the caption.
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  POINT at = CentreOf(caption);
  for (int i = 0; i < 2; ++i) {
    MouseButtonAt(at, true);
    MouseButtonAt(at, false);
  }
  HWND memo = AfterLabel(main, L"ﾒﾓ(&M)");
  EXPECT_TRUE(Becomes([&] { return TextOf(memo); }, L"メモ帳"));
  // Display state, attributes and size; no position.
  Click(ButtonNamed(main, L"表示状態(&D)"));
  Click(ButtonNamed(main, L"位置(&P)"));
  Click(ButtonNamed(main, L"属性(&A)"));
  const size_t saves = Saves();
  Click(ButtonNamed(main, L"登録(&N)"));
  ASSERT_TRUE(SavedAgain(saves)) << "registering did not save at once";
  ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 1);
  EXPECT_EQ(ListText(list, 0, 0), L"DAZ");
  EXPECT_EQ(ListText(list, 0, 1), L"メモ帳");
  EXPECT_EQ(ListText(list, 0, 3), L"自動＆手動");
  EXPECT_EQ(ListText(list, 0, 4), L"メモ帳");
  EXPECT_EQ(ListSelectedRow(list), 0) << "the new entry is selected";
  EXPECT_FALSE(Enabled(ButtonNamed(main, L"更新(&U)")));
  EXPECT_TRUE(Enabled(ButtonNamed(main, L"削除(&R)")));

  Stored stored;  // written by the quick save, the window still open
  ASSERT_EQ(stored.Default().EntryCount(), 1);
  const TEstablishWindowInfo& e = *stored.Default().Entries(0);
  EXPECT_EQ(e.Caption, win::Cp932FromWide(L"メモ帳"));
  EXPECT_EQ(e.EntryParts, settings::kPartDispMode | settings::kPartSize | settings::kPartAttr);
  // Nothing was ever chosen in the two lists: their first items are stored, no 255.
  EXPECT_EQ(e.DispMode, settings::kDispNormal);
  EXPECT_EQ(e.RefAction, settings::kRefAutoAndManual);

  // An edit makes the update button usable; updating stores it at once too.
  HWND update = ButtonNamed(main, L"更新(&U)");
  Alt('S');  // the display-state list
  Press(VK_DOWN);
  EXPECT_TRUE(Becomes([&] { return Enabled(update); }, true));
  const size_t savesBeforeUpdate = Saves();
  Alt('U');
  ASSERT_TRUE(SavedAgain(savesBeforeUpdate)) << "updating did not save at once";
  EXPECT_TRUE(Becomes([&] { return Enabled(update); }, false));
  EXPECT_EQ(Stored().Default().Entries(0)->DispMode, settings::kDispMinimized);
}

TEST_F(EntryPageTest, RegisterBoxesEnableTheirFieldsAndSizeAndBasesPullEachOther) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND dispMode = AfterLabel(main, L"表示状態(&S)");
  HWND rect[4] = {AfterLabel(main, L"&X"), AfterLabel(main, L"&Y"), AfterLabel(main, L"&W"),
                  AfterLabel(main, L"&H")};
  HWND size = ButtonNamed(main, L"ｻｲｽﾞ(&Z)");
  HWND right = ButtonNamed(main, L"画面右端を基準にする");
  HWND bottom = ButtonNamed(main, L"画面下端を基準にする");
  std::vector<HWND> attributes;
  for (const wchar_t* a : kAttrBoxes) attributes.push_back(ButtonNamed(main, a));
  // What the boxes show: 1 for ticked or enabled. Each click is awaited as the whole
  // state it leads to, so that a box that changes with the wrong one is seen too.
  auto state = [&] {
    auto bit = [](bool b) { return b ? "1" : "0"; };
    std::string s = std::string("right=") + bit(Ticked(right)) + " bottom=" + bit(Ticked(bottom)) +
                    " size=" + bit(Ticked(size)) + " rect=";
    for (HWND r : rect) s += bit(Enabled(r));
    s += std::string(" dispMode=") + bit(Enabled(dispMode)) + " attributes=";
    for (HWND a : attributes) s += bit(Enabled(a));
    return s;
  };
  EXPECT_EQ(state(), "right=0 bottom=0 size=1 rect=1111 dispMode=0 attributes=0000000");
  const struct {
    const wchar_t* click;
    const char* then;
  } steps[] = {
      {L"画面右端を基準にする", "right=1 bottom=0 size=1 rect=1111 dispMode=0 attributes=0000000"},
      // Unticking the size unticks the base.
      {L"ｻｲｽﾞ(&Z)", "right=0 bottom=0 size=0 rect=1100 dispMode=0 attributes=0000000"},
      // A base ticks the size again.
      {L"画面下端を基準にする", "right=0 bottom=1 size=1 rect=1111 dispMode=0 attributes=0000000"},
      {L"位置(&P)", "right=0 bottom=1 size=1 rect=0011 dispMode=0 attributes=0000000"},
      {L"表示状態(&D)", "right=0 bottom=1 size=1 rect=0011 dispMode=1 attributes=0000000"},
      // On this system family every attribute box follows 属性.
      {L"属性(&A)", "right=0 bottom=1 size=1 rect=0011 dispMode=1 attributes=1111111"},
      {L"属性(&A)", "right=0 bottom=1 size=1 rect=0011 dispMode=1 attributes=0000000"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(win::Cp932FromWide(step.click));
    Click(ButtonNamed(main, step.click));
    EXPECT_TRUE(Becomes(state, std::string(step.then)));
  }
}

TEST_F(EntryPageTest, AnInvalidPatternIsRefusedWithItsPositionOnTickingAndOnRegistering) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  const std::wstring bad = L"ab(cd";
  auto error = lookup::CheckCaptionPattern(win::Cp932FromWide(bad));
  ASSERT_TRUE(error.has_value());
  const std::wstring expected = L"キャプションは有効な正規表現ではありません。\r" +
                                std::to_wstring(error->ErrorPos()) + L"文字目にエラーがあります。";
  Alt('C');
  Type(bad);
  Alt('O');  // the option group, on the other tab
  HWND regExp = ButtonNamed(main, L"正規表現を使う");
  ASSERT_TRUE(Becomes([&] { return ::IsWindowVisible(regExp) != FALSE; }, true));
  Click(regExp);
  HWND warning = WaitForWarning();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(WarningText(warning), expected);
  Press(VK_RETURN);
  ASSERT_TRUE(Becomes([&] { return ::IsWindow(warning) != FALSE; }, false));
  EXPECT_TRUE(Becomes([&] { return Ticked(regExp); }, false)) << "the box is unticked again";

  // An accelerator puts the focus in a box where it was not: once it is there, the page
  // has handled every click and key before, and a warning they made would have taken the key.
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  auto allHandled = [&](char letter, HWND box) {
    Alt(letter);
    return PumpUntil([&] { return Focused(main) == box; }, kAwaitMs);
  };
  // A valid pattern is taken; broken afterwards, registering refuses it.
  ::SendMessageW(caption, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ab(cd)"));
  Click(regExp);
  EXPECT_TRUE(allHandled('C', caption));
  EXPECT_EQ(::FindWindowW(L"#32770", kCfgTitle), nullptr);
  EXPECT_TRUE(Ticked(regExp));
  ::SendMessageW(caption, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bad.c_str()));
  Click(ButtonNamed(main, L"登録(&N)"));
  warning = WaitForWarning();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(WarningText(warning), expected);
  Press(VK_RETURN);
  ASSERT_TRUE(Becomes([&] { return ::IsWindow(warning) != FALSE; }, false));
  EXPECT_TRUE(allHandled('M', AfterLabel(main, L"ﾒﾓ(&M)")));
  EXPECT_EQ(::SendMessageW(List(main), LVM_GETITEMCOUNT, 0, 0), 0) << "nothing registered";
  EXPECT_TRUE(Ticked(regExp));
}

TEST_F(EntryPageTest, CaptionColumnSortsAscendingThenDescendingAndStaysSoAfterARestart) {
  StoreEntries({"beta", "alpha", "gamma"});
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  auto captions = [&] { return ListColumnTexts(list, 1); };
  // Two clicks on the header, each a click of its own (Click keeps the second apart).
  auto clickHeader = [&] {
    RECT r = ListHeaderRect(list, 1);
    Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  };
  clickHeader();
  EXPECT_TRUE(Becomes(captions, std::vector<std::wstring>{L"alpha", L"beta", L"gamma"}));
  clickHeader();
  const std::vector<std::wstring> descending{L"gamma", L"beta", L"alpha"};
  EXPECT_TRUE(Becomes(captions, descending));
  CloseCfg(*cfg_);  // keeps the window state, the order with it

  main = Open();
  ASSERT_NE(main, nullptr);
  list = List(main);
  EXPECT_TRUE(Becomes(captions, descending));
  EXPECT_TRUE(Becomes([&] { return ListSelectedRow(list); }, 0)) << "the first item is shown";
  EXPECT_TRUE(Becomes([&] { return TextOf(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)")); }, L"gamma"));
}

// A sort column no list has (only by editing the registry) sorts by the first column,
// ascending: by what the entries match on.
TEST_F(EntryPageTest, StoredSortColumnOutsideTheListSortsByTheFirstColumnAscending) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo* def = ctrl.GroupCtrl().Root().AddGroup("(Default)", 0);
    def->AddEntry("both", "Cls");  // caption and class: image 6
    def->AddEntry("", "Cls");      // class only: image 4
    def->AddEntry("caption", "");  // caption only: image 3
    ctrl.FormInfo.SortColumn = 9;
    ctrl.FormInfo.SortMode = true;
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(Becomes([&] { return ListColumnTexts(List(main), 1); },
                      std::vector<std::wstring>{L"caption", L"", L"both"}));
}

TEST_F(EntryPageTest, DeletingSelectsTheNextItemOrTheOneBeforeAndMarksTheGroup) {
  StoreEntries({"a", "b", "c"});
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  HWND del = ButtonNamed(main, L"削除(&R)");
  HWND update = ButtonNamed(main, L"更新(&U)");
  auto captions = [&] { return ListColumnTexts(list, 1); };
  auto selected = [&] { return ListSelectedRow(list); };
  auto clickRow = [&](int row) {
    RECT r = ListItemRect(list, row);
    Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  };
  clickRow(2);
  ASSERT_TRUE(Becomes(selected, 2));
  Click(del);  // the last of three: the new last one is selected
  EXPECT_TRUE(Becomes(captions, std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_TRUE(Becomes(selected, 1));
  EXPECT_TRUE(Becomes([&] { return TextOf(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)")); }, L"b"));
  EXPECT_TRUE(Becomes([&] { return TreeNodes(Tree(main)).at(0).overlay; }, 0)) << "the group is marked";

  clickRow(0);
  ASSERT_TRUE(Becomes(selected, 0));
  Press(VK_DELETE);  // the first: the one after it
  EXPECT_TRUE(Becomes(captions, std::vector<std::wstring>{L"b"}));
  EXPECT_TRUE(Becomes(selected, 0));
  Press(VK_DELETE);  // the only one: nothing is selected
  EXPECT_TRUE(Becomes([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); }, 0));
  EXPECT_TRUE(Becomes(selected, -1));
  EXPECT_TRUE(Becomes([&] { return Enabled(del); }, false));
  EXPECT_TRUE(Becomes([&] { return Enabled(update); }, false));

  // Ctrl+S saves, and starts the resident (none runs here): its window is awaited so that
  // the fixture closes it before the next test begins.
  const size_t saves = Saves();
  PressWith(VK_CONTROL, 'S');
  ASSERT_TRUE(SavedAgain(saves));
  EXPECT_EQ(Stored().Default().EntryCount(), 0);
  EXPECT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 2 * kAwaitMs));
}

TEST_F(EntryPageTest, RectangleBoxesTakeFourCharactersAndPutBackTheSpinsValue) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND x = AfterLabel(main, L"&X"), y = AfterLabel(main, L"&Y"), w = AfterLabel(main, L"&W");
  HWND spin = ChildrenOfClass(main, L"msctls_updown32").at(0);
  auto focus = [&] { return Focused(main); };
  auto textOf = [](HWND box) { return [box] { return TextOf(box); }; };
  EXPECT_FALSE(::IsWindowVisible(spin));
  Alt('X');
  EXPECT_TRUE(Becomes(focus, x));
  EXPECT_TRUE(Becomes([&] { return ::IsWindowVisible(spin) != FALSE; }, true))
      << "the spin stands beside the box with the focus";
  Type(L"12345");
  // Home moves the caret to the start: once it stands there, the fifth letter was handled.
  Press(VK_HOME);
  EXPECT_TRUE(Becomes([&] { return ::SendMessageW(x, EM_GETSEL, 0, 0); }, 0));
  EXPECT_EQ(TextOf(x), L"1234");
  Alt('Y');
  EXPECT_TRUE(Becomes(focus, y));
  EXPECT_TRUE(Becomes([&] { return WindowRect(spin).left == WindowRect(y).right; }, true))
      << "the spin moved to the box";
  Type(L"-123");
  EXPECT_TRUE(Becomes(textOf(y), L"-123"));
  Press(VK_UP);  // the spin steps the box it stands beside, from the box's number
  EXPECT_TRUE(Becomes(textOf(y), L"-122"));
  Press(VK_DOWN);
  Alt('W');
  Type(L"ab");
  Alt('X');  // leaving W: letters are no number, the spin's last value comes back
  EXPECT_TRUE(Becomes(focus, x));
  EXPECT_TRUE(Becomes(textOf(w), L"0"));
  EXPECT_EQ(TextOf(y), L"-123");
  Type(L"zz");
  Alt('W');
  EXPECT_TRUE(Becomes(focus, w));
  EXPECT_EQ(TextOf(x), L"1234");
}

// The focus from `start` on, Tab after Tab, by the controls' captions or label texts. Each
// Tab is awaited: the walk goes on once the focus has left the control it stood on.
std::vector<std::wstring> TabWalk(HWND main, HWND start, int steps) {
  auto name = [&](HWND wnd) -> std::wstring {
    wchar_t cls[32] = {};
    ::GetClassNameW(wnd, cls, 32);
    if (lstrcmpiW(cls, L"Button") == 0) return TextOf(wnd);
    HWND label = ::GetWindow(wnd, GW_HWNDPREV);
    return label ? L"[" + TextOf(label) + L"]" : L"?";
  };
  std::vector<std::wstring> walk;
  HWND at = Awaited([&] { return Focused(main); }, start);
  for (int i = 0; i < steps; ++i) {
    walk.push_back(name(at));
    if (i + 1 == steps) break;
    Press(VK_TAB);
    PumpUntil([&] { return Focused(main) != at; }, kAwaitMs);
    at = Focused(main);
  }
  return walk;
}

TEST_F(EntryPageTest, TabFollowsTheLayoutAndAcceleratorsReachBothTabsInBothLayouts) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND memo = AfterLabel(main, L"ﾒﾓ(&M)");
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  auto focus = [&] { return Focused(main); };
  Alt('C');
  EXPECT_TRUE(Becomes(focus, caption));
  const std::vector<std::wstring> mainSheet{
      L"[ｷｬﾌﾟｼｮﾝ(&C)]", L"[ｸﾗｽ(&L)]", L"[&X]", L"[&Y]", L"[&W]", L"[&H]",
      L"画面右端を基準にする", L"画面下端を基準にする", L"ﾊﾟｰｾﾝﾃｰｼﾞ入力"};
  // Then the finder panel beside the editing area (its owner button is disabled).
  const std::vector<std::wstring> finderPanel{L"非表示ｳｨﾝﾄﾞｳ", L"最新表示", L"ｳｨﾝﾄﾞｳを非表示"};
  std::vector<std::wstring> narrow = mainSheet;
  narrow.insert(narrow.end(), finderPanel.begin(), finderPanel.end());
  for (const wchar_t* b : {L"表示状態(&D)", L"位置(&P)", L"ｻｲｽﾞ(&Z)", L"属性(&A)", L"登録(&N)"})
    narrow.push_back(b);
  EXPECT_EQ(TabWalk(main, caption, static_cast<int>(narrow.size())), narrow);

  // The other tab's letters show that tab.
  auto shown = [](HWND wnd) { return [wnd] { return ::IsWindowVisible(wnd) != FALSE; }; };
  Alt('M');
  EXPECT_TRUE(Becomes(focus, memo));
  EXPECT_TRUE(Becomes(shown(memo), true));
  EXPECT_TRUE(Becomes(shown(caption), false));
  Alt('T');
  EXPECT_TRUE(Becomes(focus, AfterLabel(main, L"情報の反映動作(&T)：")));
  Alt('L');
  EXPECT_TRUE(Becomes(focus, AfterLabel(main, L"ｸﾗｽ(&L)")));
  EXPECT_TRUE(Becomes(shown(caption), true));
  Alt('A');  // a box is clicked by its letter
  EXPECT_TRUE(Becomes([&] { return Ticked(ButtonNamed(main, L"属性(&A)")); }, true));
  Alt('I');
  EXPECT_TRUE(Becomes(focus, ButtonNamed(main, L"ﾀｲﾄﾙﾊﾞｰ")));

  // Wide: both tabs' controls side by side, in one tab order. (A window size is set with
  // a message, which would overtake keys still queued: every key before has been awaited.)
  ::SetWindowPos(main, nullptr, 0, 0, 1000, 520, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_TRUE(cfg_->WaitForLine("entry page wide"));
  Alt('C');
  EXPECT_TRUE(Becomes(focus, caption));
  std::vector<std::wstring> wide = mainSheet;
  for (const wchar_t* a : kAttrBoxes) wide.push_back(a);
  for (const wchar_t* b : {L"ﾎﾟｼﾞｼｮﾝ表示対象外", L"ｽﾅｯﾌﾟ対象外", L"正規表現を使う", L"ｳｨﾝﾄﾞｳの固定"})
    wide.push_back(b);
  wide.push_back(L"[情報の反映動作(&T)：]");
  wide.push_back(L"[ﾒﾓ(&M)]");
  wide.insert(wide.end(), finderPanel.begin(), finderPanel.end());
  wide.push_back(L"表示状態(&D)");
  EXPECT_EQ(TabWalk(main, caption, static_cast<int>(wide.size())), wide);
  Alt('M');
  EXPECT_TRUE(Becomes(focus, memo));
  Alt('X');
  EXPECT_TRUE(Becomes(focus, AfterLabel(main, L"&X")));
  Alt('O');
  EXPECT_TRUE(Becomes(focus, ButtonNamed(main, L"ﾎﾟｼﾞｼｮﾝ表示対象外")));
  HWND size = ButtonNamed(main, L"ｻｲｽﾞ(&Z)");
  Alt('Z');
  EXPECT_TRUE(Becomes([&] { return Ticked(size); }, false));
  Alt('Z');
  EXPECT_TRUE(Becomes([&] { return Ticked(size); }, true));

  // Narrow again: the controls are back on their tabs in their order.
  ::SetWindowPos(main, nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_TRUE(cfg_->WaitForLine("entry page narrow"));
  Alt('C');
  EXPECT_EQ(TabWalk(main, caption, static_cast<int>(narrow.size())), narrow);
}

// The page's controls as drawn: each inside the page and apart from the others, boxes
// white inside, the rectangle group framed.
TEST_F(EntryPageTest, EditingAreaIsDrawnWithEveryControlInItsOwnPlace) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  for (int layout = 0; layout < 2; ++layout) {
    SCOPED_TRACE(layout ? "wide" : "narrow");
    if (layout == 1) {
      // The controls are moved before the line is traced.
      ::SetWindowPos(main, nullptr, 0, 0, 1000, 520, SWP_NOZORDER | SWP_NOMOVE);
      ASSERT_TRUE(cfg_->WaitForLine("entry page wide"));
    }
    RECT client{};
    ::GetClientRect(main, &client);
    ::MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::vector<HWND> shown;
    for (const wchar_t* cls : {L"Edit", L"Button", L"ComboBox", L"Static"})
      for (HWND c : ChildrenOfClass(main, cls))
        if (::IsWindowVisible(c) && ::GetAncestor(c, GA_ROOT) == main) shown.push_back(c);
    for (size_t i = 0; i < shown.size(); ++i) {
      RECT a = WindowRect(shown[i]), inside{};
      EXPECT_TRUE(::IntersectRect(&inside, &a, &client) && ::EqualRect(&inside, &a))
          << win::Cp932FromWide(TextOf(shown[i])) << " leaves the window";
      for (size_t j = i + 1; j < shown.size(); ++j) {
        RECT b = WindowRect(shown[j]), both{};
        EXPECT_FALSE(::IntersectRect(&both, &a, &b))
            << win::Cp932FromWide(TextOf(shown[i])) << " overlaps " << win::Cp932FromWide(TextOf(shown[j]));
      }
    }
    // The screen shows a window a moment after it is painted: its pixels are looked at
    // until they are right.
    HDC screen = ::GetDC(nullptr);
    RECT caption = WindowRect(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)"));
    EXPECT_TRUE(Becomes([&] { return ::GetPixel(screen, caption.right - 6, (caption.top + caption.bottom) / 2); },
                        ::GetSysColor(COLOR_WINDOW)));
    // The group box's etched frame: a shadow line left of the X label.
    RECT x = WindowRect(AfterLabel(main, L"&X"));
    HWND xLabel = ::GetWindow(AfterLabel(main, L"&X"), GW_HWNDPREV);
    RECT group = WindowRect(::GetParent(xLabel));
    auto frame = [&] {
      for (int px = group.left; px < WindowRect(xLabel).left; ++px)
        if (::GetPixel(screen, px, (x.top + x.bottom) / 2) == ::GetSysColor(COLOR_BTNSHADOW)) return true;
      return false;
    };
    EXPECT_TRUE(Becomes(frame, true)) << "no frame left of the rectangle boxes";
    ::ReleaseDC(nullptr, screen);
  }
}

// Registered here with quick save on, the window is placed by the resident when it next
// appears.
TEST_F(EntryPageTest, TheResidentPlacesAWindowRegisteredHereWhenItNextAppears) {
  StoreEntries({}, /*quickSave=*/true);
  std::unique_ptr<ResidentProcess> resident = StartResident();
  ASSERT_TRUE(resident->WaitForLine("follow done kind=2"));  // its first reload
  WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  Alt('C');
  Type(L"Registered here");
  const std::pair<char, const wchar_t*> rect[] = {{'X', L"300"}, {'Y', L"200"}, {'W', L"320"}, {'H', L"240"}};
  for (const auto& [letter, value] : rect) {
    Alt(letter);
    Type(value);
  }
  const size_t reloads = resident->LinesWith("follow done kind=2").size();
  Alt('N');
  ASSERT_TRUE(PumpUntil([&] { return resident->LinesWith("follow done kind=2").size() > reloads; }, 10000))
      << "the quick save did not make the resident reload";
  EXPECT_EQ(Stored().Default().EntryCount(), 1);

  HWND wnd = host.CreateWindowCommand(L"top 10 10 200 150 Registered here");
  ASSERT_NE(wnd, nullptr);
  const RECT placed{300, 200, 620, 440};
  EXPECT_TRUE(PumpUntil([&] {
    RECT r = WindowRect(wnd);
    return ::EqualRect(&r, &placed) != FALSE;
  }, 10000)) << "window at " << WindowRect(wnd).left << "," << WindowRect(wnd).top << " "
             << WindowRect(wnd).right << "," << WindowRect(wnd).bottom;
  host.Close();
  CloseCfg(*cfg_);
  cfg_.reset();
  CloseResidentProcess(*resident);
}

// The text boxes hold what an entry stores: 128 bytes of code page 932.
constexpr size_t kStoredTextBytes = 128;

std::wstring Times(size_t n, const std::wstring& s) {
  std::wstring out;
  while (n--) out += s;
  return out;
}

void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(::GlobalLock(memory)));
  ::GlobalUnlock(memory);
  EXPECT_NE(::SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  ::CloseClipboard();
}

std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0, end = 0;
  ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

TEST_F(EntryPageTest, CaptionTypedPastTheStoredBytesIsKeptWholeInTheBoxTheListAndTheStore) {
  StoreEntries({}, /*quickSave=*/true);
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  Alt('C');
  Type(L"a" + Times(70, L"あ"));  // 141 bytes typed: the box takes 127 of them
  const std::wstring kept = L"a" + Times(63, L"あ");
  EXPECT_TRUE(Becomes([&] { return TextOf(caption); }, kept));
  const size_t saves = Saves();
  Click(ButtonNamed(main, L"登録(&N)"));
  ASSERT_TRUE(SavedAgain(saves));
  EXPECT_EQ(ListText(List(main), 0, 1), kept) << "the list shows what the box showed";
  Stored stored;
  ASSERT_EQ(stored.Default().EntryCount(), 1);
  EXPECT_EQ(stored.Default().Entries(0)->Caption, win::Cp932FromWide(kept))
      << "stored as shown, no half letter at its end";
}

// Typing and pasting at the 128-byte edge, in the caption, class and memo boxes alike:
// nothing beyond the edge is taken, nothing is cut inside a letter. Each case starts from
// a text set in the box with a selection (or caret) set there, and the box then gets the
// letters as the keyboard gives them (WM_CHAR) or the paste that Ctrl+V makes (WM_PASTE),
// each handled before the call returns: what the box holds and where its caret is are
// read straight after. (Typing through the keyboard is covered above; keys given to
// another program can lose a modifier under Wine, which the caret cases cannot afford.)
TEST_F(EntryPageTest, TextBoxesTakeTypingAndPastesUpToTheStoredBytesAtLetterBoundaries) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  const std::wstring a63 = L"a" + Times(63, L"あ");  // 127 bytes
  constexpr int kEnd = -1;
  struct Case {
    const char* name;
    std::wstring start;
    int selStart, selEnd;  // letters; kEnd: the end of the text
    bool paste;            // paste `input` from the clipboard, else type it
    std::wstring input;
    std::wstring result;
    int caret;             // where the caret is left; kEnd: nothing to say
  };
  const Case cases[] = {
      {"type a 1-byte letter onto 127 bytes", a63, kEnd, kEnd, false, L"b", a63 + L"b", 65},
      {"type past 128 bytes: refused", a63 + L"b", kEnd, kEnd, false, L"c", a63 + L"b", 65},
      {"type a 2-byte letter onto 127 bytes: refused", a63, kEnd, kEnd, false, L"あ", a63, 64},
      {"type half-width kana onto 127 bytes", a63, kEnd, kEnd, false, L"ｱｲ", a63 + L"ｱ", 65},
      {"type over a selection that would not fit: kept", L"aa" + Times(63, L"あ"), 0, 1, false,
       L"あ", L"aa" + Times(63, L"あ"), kEnd},
      {"paste 6 bytes onto 124", L"aaaa" + Times(60, L"あ"), kEnd, kEnd, true, L"いいい",
       L"aaaa" + Times(60, L"あ") + L"いい", 66},
      {"paste 6 bytes onto 125: one letter", Times(62, L"あ") + L"a", kEnd, kEnd, true, L"いいい",
       Times(62, L"あ") + L"aい", 64},
      {"paste inside the text", a63, 1, 1, true, L"ｶﾅ", L"aｶ" + Times(63, L"あ"), 2},
      {"paste over a selection", Times(64, L"あ"), 0, 2, true, L"かきくけ",
       L"かき" + Times(62, L"あ"), 2},
      {"paste onto 128 bytes: refused", a63 + L"b", kEnd, kEnd, true, L"x", a63 + L"b", 65},
  };
  const wchar_t* const labels[] = {L"ｷｬﾌﾟｼｮﾝ(&C)", L"ｸﾗｽ(&L)", L"ﾒﾓ(&M)"};
  for (const wchar_t* label : labels) {
    HWND box = AfterLabel(main, label);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + win::Cp932FromWide(label));
      ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.start.c_str()));
      const int length = static_cast<int>(c.start.size());
      ::SendMessageW(box, EM_SETSEL, c.selStart == kEnd ? length : c.selStart,
                     c.selEnd == kEnd ? length : c.selEnd);
      if (c.paste) {
        PutOnClipboard(c.input);
        ::SendMessageW(box, WM_PASTE, 0, 0);
      } else {
        for (wchar_t letter : c.input) ::SendMessageW(box, WM_CHAR, letter, 1);
      }
      EXPECT_EQ(TextOf(box), c.result);
      EXPECT_LE(win::Cp932FromWide(TextOf(box)).size(), kStoredTextBytes);
      if (c.caret != kEnd) {
        EXPECT_EQ(Selection(box), std::make_pair(DWORD(c.caret), DWORD(c.caret)));
      }
      if (label == labels[0]) {
        std::printf("| %-48s | %3zu B | %-6s | %3zu B |\n", c.name,
                    win::Cp932FromWide(c.start).size(), c.paste ? "paste" : "type",
                    win::Cp932FromWide(TextOf(box)).size());
      }
    }
  }
}

// A display state and a reflect action stored outside the lists (by another version or a
// hand edit) select no item, and an update that leaves the lists alone stores them again.
TEST_F(EntryPageTest, ListValuesOutsideTheListsSelectNothingAndSurviveAnUpdate) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo* def = ctrl.GroupCtrl().Root().AddGroup("(Default)", 0);
    TEstablishWindowInfo* entry = def->AddEntry("odd", "");
    entry->DispMode = 7;
    entry->RefAction = 9;
    entry->EntryParts |= settings::kPartDispMode;  // the display-state list is enabled
    ctrl.EtcInfo.QuickSave = true;
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND dispMode = AfterLabel(main, L"表示状態(&S)");
  HWND refAction = AfterLabel(main, L"情報の反映動作(&T)：");
  ASSERT_TRUE(Becomes([&] { return TextOf(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)")); }, std::wstring(L"odd")));
  EXPECT_EQ(::SendMessageW(dispMode, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(::SendMessageW(refAction, CB_GETCURSEL, 0, 0), CB_ERR);

  HWND update = ButtonNamed(main, L"更新(&U)");
  Alt('M');
  Type(L"memo");
  ASSERT_TRUE(Becomes([&] { return Enabled(update); }, true));
  size_t saves = Saves();
  Alt('U');
  ASSERT_TRUE(SavedAgain(saves));
  {
    Stored stored;
    const TEstablishWindowInfo& e = *stored.Default().Entries(0);
    EXPECT_EQ(e.Memo, "memo");
    EXPECT_EQ(e.DispMode, 7) << "kept, not rewritten to the first item";
    EXPECT_EQ(e.RefAction, 9);
  }
  // A choice in a list is stored.
  Alt('S');
  Press(VK_DOWN);
  ASSERT_TRUE(Becomes([&] { return ::SendMessageW(dispMode, CB_GETCURSEL, 0, 0); }, LRESULT{0}));
  saves = Saves();
  Alt('U');
  ASSERT_TRUE(SavedAgain(saves));
  Stored stored;
  EXPECT_EQ(stored.Default().Entries(0)->DispMode, 0);
  EXPECT_EQ(stored.Default().Entries(0)->RefAction, 9);
}

// With quick save off an update writes nothing and marks the entry's row; 適用 stores it
// and the mark goes; the next change marks the row again.
TEST_F(EntryPageTest, WithoutQuickSaveAnUpdateIsMarkedUntilAppliedAndWrittenOnlyThen) {
  StoreEntries({"one"}, /*quickSave=*/false);
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  auto marked = [&] {
    return (::SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_OVERLAYMASK) & LVIS_OVERLAYMASK) != 0;
  };
  auto storedMemo = [] { return Stored().Default().Entries(0)->Memo; };
  HWND update = ButtonNamed(main, L"更新(&U)");
  ASSERT_FALSE(marked());
  Alt('M');
  Type(L"memo");
  ASSERT_TRUE(Becomes([&] { return Enabled(update); }, true));
  Alt('U');
  EXPECT_TRUE(Becomes(marked, true)) << "the updated entry carries the mark";
  EXPECT_TRUE(Becomes([&] { return Enabled(update); }, false));
  EXPECT_EQ(storedMemo(), "") << "nothing written before 適用";

  HWND bar = ChildrenOfClass(main, L"msctls_statusbar32").at(0);
  HWND apply = ::FindWindowExW(bar, nullptr, L"TPanel", L"適用");
  ASSERT_NE(apply, nullptr);
  ::PostMessageW(apply, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageW(apply, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(Becomes(storedMemo, std::string("memo")));
  EXPECT_TRUE(Becomes(marked, false)) << "applied: the mark goes";

  Alt('M');
  Type(L"2");
  ASSERT_TRUE(Becomes([&] { return Enabled(update); }, true));
  Alt('U');
  EXPECT_TRUE(Becomes(marked, true)) << "the next change marks it again";
  // 適用 started the resident: its window is awaited, so that the fixture closes it.
  EXPECT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, kProcessStartMs));
}

// A button that turns itself off hands the keyboard on to the list: after 更新 and after
// deleting the last entry the focus is not left on a disabled button (where Enter and the
// arrows do nothing).
TEST_F(EntryPageTest, TheKeyboardGoesOnInTheListWhenItsButtonTurnsOff) {
  StoreEntries({"a"});
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  HWND update = ButtonNamed(main, L"更新(&U)");
  HWND del = ButtonNamed(main, L"削除(&R)");
  auto focus = [&] { return Focused(main); };
  Alt('M');
  Type(L"m");
  ASSERT_TRUE(Becomes([&] { return Enabled(update); }, true));
  Click(update);
  EXPECT_TRUE(Becomes([&] { return Enabled(update); }, false));
  EXPECT_TRUE(Becomes(focus, list)) << "after 更新";

  Click(del);  // the last entry
  EXPECT_TRUE(Becomes([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); }, 0));
  EXPECT_TRUE(Becomes([&] { return Enabled(del); }, false));
  EXPECT_TRUE(Becomes(focus, list)) << "after deleting the last entry";
}

// The tabs of the editing area (ﾒｲﾝ / ｵﾌﾟｼｮﾝ) are a stop of their own: Shift+Tab from the
// first box reaches them, the arrows switch the tab, and Tab goes on to that tab's first
// control.
TEST_F(EntryPageTest, TabReachesTheEditingAreasTabsAndGoesOnIntoTheShownTab) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND tabs = ChildrenOfClass(main, L"SysTabControl32").at(0);
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  HWND memo = AfterLabel(main, L"ﾒﾓ(&M)");
  auto focus = [&] { return Focused(main); };
  Alt('C');
  ASSERT_TRUE(Becomes(focus, caption));
  PressWith(VK_SHIFT, VK_TAB);
  EXPECT_TRUE(Becomes(focus, tabs));
  Press(VK_TAB);
  EXPECT_TRUE(Becomes(focus, caption));
  PressWith(VK_SHIFT, VK_TAB);
  ASSERT_TRUE(Becomes(focus, tabs));
  Press(VK_RIGHT);
  EXPECT_TRUE(Becomes([&] { return ::IsWindowVisible(memo) != FALSE; }, true));
  Press(VK_TAB);
  // A control of the shown ｵﾌﾟｼｮﾝ tab.
  EXPECT_TRUE(PumpUntil([&] {
    HWND at = focus();
    return at && at != tabs && ::IsChild(tabs, at) && ::IsWindowVisible(at) && at != caption;
  }, kAwaitMs)) << win::Cp932FromWide(TextOf(focus()));
  // The window attributes are off until 属性 is ticked: the first option box it is.
  EXPECT_EQ(TextOf(focus()), L"ﾎﾟｼﾞｼｮﾝ表示対象外");
}

// An entry whose stored record is malformed is left out alone: the entries after it are
// shown (and saved again), and the box at the start names the bad one.
TEST_F(EntryPageTest, AMalformedEntryIsNamedAtTheStartAndTheEntriesAfterItStay) {
  StoreEntries({"a0", "a1", "a2"});
  {
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Groups\\0", 0,
                              KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    ::RegSetValueExW(key, L"Entry1", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"x"), 4);
    ::RegCloseKey(key);
  }
  HWND main = StartAndWait(cfg_);
  ASSERT_NE(main, nullptr);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    box = ::FindWindowW(L"#32770", kCfgTitle);
    return box && ::IsWindowVisible(box);
  }, kAwaitMs)) << "no load box";
  std::wstring text;
  for (HWND s : ChildrenOfClass(box, L"Static"))
    if (TextOf(s).find(L"Entry1") != std::wstring::npos) text = TextOf(s);
  EXPECT_NE(text.find(L"Groups\\0\\Entry1"), std::wstring::npos) << win::Cp932FromWide(text);
  EXPECT_NE(text.find(L"ﾃﾞｰﾀ型が不正"), std::wstring::npos) << win::Cp932FromWide(text);
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(box); }, kAwaitMs));
  EXPECT_TRUE(Becomes([&] { return ListColumnTexts(List(main), 1); },
                      std::vector<std::wstring>{L"a0", L"a2"}));
  CloseCfg(*cfg_);
  cfg_.reset();
  Stored stored;
  ASSERT_EQ(stored.Default().EntryCount(), 2);
  EXPECT_EQ(stored.Default().Entries(1)->Caption, "a2");
}

// The caption, class and memo boxes show at once what will be stored: a letter code page
// 932 lacks turns into what the store holds for it ('?' or a look-alike), the caret after
// it; the list and the store get the same text.
TEST_F(EntryPageTest, TextBoxesShowLettersOutsideTheCodePageAsTheyWillBeStored) {
  StoreEntries({}, /*quickSave=*/true);
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  const std::wstring typed = L"a\u00E9\u20AC\uD55Cb";
  const std::wstring stored = win::WideFromCp932(win::Cp932FromWide(typed));
  ASSERT_NE(stored, typed) << "the letters are outside the code page";
  const wchar_t* const labels[] = {L"ｷｬﾌﾟｼｮﾝ(&C)", L"ｸﾗｽ(&L)", L"ﾒﾓ(&M)"};
  for (const wchar_t* label : labels) {
    SCOPED_TRACE(win::Cp932FromWide(label));
    HWND box = AfterLabel(main, label);
    ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (wchar_t letter : typed.substr(0, 3)) ::SendMessageW(box, WM_CHAR, letter, 1);
    const std::wstring head = win::WideFromCp932(win::Cp932FromWide(typed.substr(0, 3)));
    EXPECT_EQ(TextOf(box), head);
    EXPECT_EQ(Selection(box), std::make_pair(DWORD(head.size()), DWORD(head.size())));
    PutOnClipboard(typed.substr(3));  // pasted: the rest, with a letter outside the code page
    ::SendMessageW(box, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(box), stored);
  }
  const size_t saves = Saves();
  Click(ButtonNamed(main, L"登録(&N)"));
  ASSERT_TRUE(SavedAgain(saves));
  EXPECT_EQ(ListText(List(main), 0, 1), stored);
  Stored after;
  ASSERT_EQ(after.Default().EntryCount(), 1);
  const TEstablishWindowInfo& entry = *after.Default().Entries(0);
  EXPECT_EQ(win::WideFromCp932(entry.Caption), stored);
  EXPECT_EQ(win::WideFromCp932(entry.ClassName), stored);
  EXPECT_EQ(win::WideFromCp932(entry.Memo), stored);
}

}  // namespace
}  // namespace orv::test
