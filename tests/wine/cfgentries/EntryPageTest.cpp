// The window-entry editor as a user works with it: typing into its boxes, ticking its
// boxes, the register, update and delete buttons, sorting the list, the keyboard, and the
// resident placing a window registered here. Results are read back from the controls and
// from the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lookup/CaptionMatcher.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/cfggroups/RemoteControls.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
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

void Press(WORD vk) {
  Key(vk, true);
  Key(vk, false);
  PumpFor(60);
}

void PressWith(WORD modifier, WORD vk) {
  Key(modifier, true);
  Press(vk);
  Key(modifier, false);
  PumpFor(100);
}

void Alt(char letter) { PressWith(VK_MENU, static_cast<WORD>(letter)); }

// Types text as characters (whatever the keyboard layout).
void Type(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT in[2] = {};
    for (int i = 0; i < 2; ++i) {
      in[i].type = INPUT_KEYBOARD;
      in[i].ki.wScan = c;
      in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    ::SendInput(2, in, sizeof(INPUT));
    PumpFor(30);
  }
  PumpFor(100);
}

void Click(HWND wnd) {
  ClickAt(CentreOf(wnd));
  PumpFor(150);
}

HWND Focused(HWND main) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &info);
  return info.hwndFocus;
}

// The warning box the page shows, once it is up.
HWND WaitForWarning() {
  HWND box = nullptr;
  PumpUntil([&] {
    box = ::FindWindowW(L"#32770", kCfgTitle);
    return box && ::IsWindowVisible(box);
  }, 5000);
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
    EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == kEntryPageCaption; }, 5000));
    ::SetForegroundWindow(main);
    PumpFor(500);
    return main;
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
  EXPECT_TRUE(PumpUntil([&] { return TextOf(memo) == L"メモ帳"; }, 2000));
  // Display state, attributes and size; no position.
  Click(ButtonNamed(main, L"表示状態(&D)"));
  Click(ButtonNamed(main, L"位置(&P)"));
  Click(ButtonNamed(main, L"属性(&A)"));
  Click(ButtonNamed(main, L"登録(&N)"));
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 1; }, 3000));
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
  Alt('S');  // the display-state list
  Press(VK_DOWN);
  EXPECT_TRUE(PumpUntil([&] { return Enabled(ButtonNamed(main, L"更新(&U)")); }, 2000));
  Alt('U');
  EXPECT_TRUE(PumpUntil([&] { return !Enabled(ButtonNamed(main, L"更新(&U)")); }, 2000));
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
  auto rectEnabled = [&] {
    std::string s;
    for (HWND r : rect) s += Enabled(r) ? "1" : "0";
    return s;
  };
  EXPECT_FALSE(Enabled(dispMode));
  EXPECT_EQ(rectEnabled(), "1111");
  for (const wchar_t* a : kAttrBoxes) EXPECT_FALSE(Enabled(ButtonNamed(main, a))) << win::Cp932FromWide(a);

  Click(right);
  EXPECT_TRUE(Ticked(right));
  EXPECT_TRUE(Ticked(size));
  Click(size);  // unticking the size unticks the base
  EXPECT_FALSE(Ticked(size));
  EXPECT_FALSE(Ticked(right));
  EXPECT_EQ(rectEnabled(), "1100");
  Click(bottom);  // a base ticks the size again
  EXPECT_TRUE(Ticked(bottom));
  EXPECT_TRUE(Ticked(size));
  EXPECT_EQ(rectEnabled(), "1111");
  Click(ButtonNamed(main, L"位置(&P)"));
  EXPECT_EQ(rectEnabled(), "0011");
  Click(ButtonNamed(main, L"表示状態(&D)"));
  EXPECT_TRUE(Enabled(dispMode));
  // On this system family every attribute box follows 属性.
  Click(ButtonNamed(main, L"属性(&A)"));
  for (const wchar_t* a : kAttrBoxes) EXPECT_TRUE(Enabled(ButtonNamed(main, a))) << win::Cp932FromWide(a);
  Click(ButtonNamed(main, L"属性(&A)"));
  for (const wchar_t* a : kAttrBoxes) EXPECT_FALSE(Enabled(ButtonNamed(main, a))) << win::Cp932FromWide(a);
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
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(regExp) != FALSE; }, 2000));
  Click(regExp);
  HWND warning = WaitForWarning();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(WarningText(warning), expected);
  Press(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(warning); }, 3000));
  EXPECT_FALSE(Ticked(regExp)) << "the box is unticked again";

  // A valid pattern is taken; broken afterwards, registering refuses it.
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  ::SendMessageW(caption, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ab(cd)"));
  Click(regExp);
  PumpFor(300);
  EXPECT_EQ(::FindWindowW(L"#32770", kCfgTitle), nullptr);
  EXPECT_TRUE(Ticked(regExp));
  ::SendMessageW(caption, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bad.c_str()));
  Click(ButtonNamed(main, L"登録(&N)"));
  warning = WaitForWarning();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(WarningText(warning), expected);
  Press(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(warning); }, 3000));
  EXPECT_EQ(::SendMessageW(List(main), LVM_GETITEMCOUNT, 0, 0), 0) << "nothing registered";
  EXPECT_TRUE(Ticked(regExp));
}

TEST_F(EntryPageTest, CaptionColumnSortsAscendingThenDescendingAndStaysSoAfterARestart) {
  StoreEntries({"beta", "alpha", "gamma"});
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  auto clickHeader = [&] {
    RECT r = ListHeaderRect(list, 1);
    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    PumpFor(800);  // past the double-click time: the next click is a click of its own
  };
  clickHeader();
  EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<std::wstring>{L"alpha", L"beta", L"gamma"}));
  clickHeader();
  const std::vector<std::wstring> descending{L"gamma", L"beta", L"alpha"};
  EXPECT_EQ(ListColumnTexts(list, 1), descending);
  CloseCfg(*cfg_);  // keeps the window state, the order with it

  main = Open();
  ASSERT_NE(main, nullptr);
  list = List(main);
  EXPECT_EQ(ListColumnTexts(list, 1), descending);
  EXPECT_EQ(ListSelectedRow(list), 0) << "the first item is shown";
  EXPECT_EQ(TextOf(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)")), L"gamma");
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
  EXPECT_EQ(ListColumnTexts(List(main), 1), (std::vector<std::wstring>{L"caption", L"", L"both"}));
}

TEST_F(EntryPageTest, DeletingSelectsTheNextItemOrTheOneBeforeAndMarksTheGroup) {
  StoreEntries({"a", "b", "c"});
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND list = List(main);
  HWND del = ButtonNamed(main, L"削除(&R)");
  HWND update = ButtonNamed(main, L"更新(&U)");
  RECT r = ListItemRect(list, 2);
  ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  ASSERT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == 2; }, 2000));
  Click(del);  // the last of three: the new last one is selected
  EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_EQ(ListSelectedRow(list), 1);
  EXPECT_EQ(TextOf(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)")), L"b");
  EXPECT_EQ(TreeNodes(Tree(main)).at(0).overlay, 0) << "the group is marked";

  r = ListItemRect(list, 0);
  ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  ASSERT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == 0; }, 2000));
  Press(VK_DELETE);  // the first: the one after it
  EXPECT_EQ(ListColumnTexts(list, 1), (std::vector<std::wstring>{L"b"}));
  EXPECT_EQ(ListSelectedRow(list), 0);
  Press(VK_DELETE);  // the only one: nothing is selected
  EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(ListSelectedRow(list), -1);
  EXPECT_FALSE(Enabled(del));
  EXPECT_FALSE(Enabled(update));

  PressWith(VK_CONTROL, 'S');
  PumpFor(500);
  EXPECT_EQ(Stored().Default().EntryCount(), 0);
}

TEST_F(EntryPageTest, RectangleBoxesTakeFourCharactersAndPutBackTheSpinsValue) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND x = AfterLabel(main, L"&X"), y = AfterLabel(main, L"&Y"), w = AfterLabel(main, L"&W");
  HWND spin = ChildrenOfClass(main, L"msctls_updown32").at(0);
  EXPECT_FALSE(::IsWindowVisible(spin));
  Alt('X');
  EXPECT_EQ(Focused(main), x);
  EXPECT_TRUE(::IsWindowVisible(spin)) << "the spin stands beside the box with the focus";
  Type(L"12345");
  EXPECT_EQ(TextOf(x), L"1234");
  Alt('Y');
  EXPECT_EQ(WindowRect(spin).left, WindowRect(y).right) << "the spin moved to the box";
  Type(L"-123");
  EXPECT_EQ(TextOf(y), L"-123");
  Press(VK_UP);  // the spin steps the box it stands beside, from the box's number
  EXPECT_EQ(TextOf(y), L"-122");
  Press(VK_DOWN);
  Alt('W');
  Type(L"ab");
  Alt('X');  // leaving W: letters are no number, the spin's last value comes back
  EXPECT_EQ(TextOf(w), L"0");
  EXPECT_EQ(TextOf(y), L"-123");
  Type(L"zz");
  Alt('W');
  EXPECT_EQ(TextOf(x), L"1234");
}

// Focus after each Tab from the caption box, by the controls' captions or label texts.
std::vector<std::wstring> TabWalk(HWND main, int steps) {
  auto name = [&](HWND wnd) -> std::wstring {
    wchar_t cls[32] = {};
    ::GetClassNameW(wnd, cls, 32);
    if (lstrcmpiW(cls, L"Button") == 0) return TextOf(wnd);
    HWND label = ::GetWindow(wnd, GW_HWNDPREV);
    return label ? L"[" + TextOf(label) + L"]" : L"?";
  };
  std::vector<std::wstring> walk;
  for (int i = 0; i < steps; ++i) {
    walk.push_back(name(Focused(main)));
    Press(VK_TAB);
  }
  return walk;
}

TEST_F(EntryPageTest, TabFollowsTheLayoutAndAcceleratorsReachBothTabsInBothLayouts) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  HWND memo = AfterLabel(main, L"ﾒﾓ(&M)");
  HWND caption = AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)");
  Alt('C');
  EXPECT_EQ(Focused(main), caption);
  const std::vector<std::wstring> mainSheet{
      L"[ｷｬﾌﾟｼｮﾝ(&C)]", L"[ｸﾗｽ(&L)]", L"[&X]", L"[&Y]", L"[&W]", L"[&H]",
      L"画面右端を基準にする", L"画面下端を基準にする", L"ﾊﾟｰｾﾝﾃｰｼﾞ入力"};
  // Then the finder panel beside the editing area (its owner button is disabled).
  const std::vector<std::wstring> finderPanel{L"非表示ｳｨﾝﾄﾞｳ", L"最新表示", L"ｳｨﾝﾄﾞｳを非表示"};
  std::vector<std::wstring> narrow = mainSheet;
  narrow.insert(narrow.end(), finderPanel.begin(), finderPanel.end());
  for (const wchar_t* b : {L"表示状態(&D)", L"位置(&P)", L"ｻｲｽﾞ(&Z)", L"属性(&A)", L"登録(&N)"})
    narrow.push_back(b);
  EXPECT_EQ(TabWalk(main, static_cast<int>(narrow.size())), narrow);

  // The other tab's letters show that tab.
  Alt('M');
  EXPECT_EQ(Focused(main), memo);
  EXPECT_TRUE(::IsWindowVisible(memo));
  EXPECT_FALSE(::IsWindowVisible(caption));
  Alt('T');
  EXPECT_EQ(Focused(main), AfterLabel(main, L"情報の反映動作(&T)："));
  Alt('L');
  EXPECT_EQ(Focused(main), AfterLabel(main, L"ｸﾗｽ(&L)"));
  EXPECT_TRUE(::IsWindowVisible(caption));
  Alt('A');  // a box is clicked by its letter
  EXPECT_TRUE(Ticked(ButtonNamed(main, L"属性(&A)")));
  Alt('I');
  EXPECT_EQ(Focused(main), ButtonNamed(main, L"ﾀｲﾄﾙﾊﾞｰ"));

  // Wide: both tabs' controls side by side, in one tab order.
  ::SetWindowPos(main, nullptr, 0, 0, 1000, 520, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_TRUE(cfg_->WaitForLine("entry page wide"));
  PumpFor(300);
  Alt('C');
  EXPECT_EQ(Focused(main), caption);
  std::vector<std::wstring> wide = mainSheet;
  for (const wchar_t* a : kAttrBoxes) wide.push_back(a);
  for (const wchar_t* b : {L"ﾎﾟｼﾞｼｮﾝ表示対象外", L"ｽﾅｯﾌﾟ対象外", L"正規表現を使う", L"ｳｨﾝﾄﾞｳの固定"})
    wide.push_back(b);
  wide.push_back(L"[情報の反映動作(&T)：]");
  wide.push_back(L"[ﾒﾓ(&M)]");
  wide.insert(wide.end(), finderPanel.begin(), finderPanel.end());
  wide.push_back(L"表示状態(&D)");
  EXPECT_EQ(TabWalk(main, static_cast<int>(wide.size())), wide);
  Alt('M');
  EXPECT_EQ(Focused(main), memo);
  Alt('X');
  EXPECT_EQ(Focused(main), AfterLabel(main, L"&X"));
  Alt('O');
  EXPECT_EQ(Focused(main), ButtonNamed(main, L"ﾎﾟｼﾞｼｮﾝ表示対象外"));
  Alt('Z');
  EXPECT_FALSE(Ticked(ButtonNamed(main, L"ｻｲｽﾞ(&Z)")));
  Alt('Z');

  // Narrow again: the controls are back on their tabs in their order.
  ::SetWindowPos(main, nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_TRUE(cfg_->WaitForLine("entry page narrow"));
  PumpFor(300);
  Alt('C');
  EXPECT_EQ(TabWalk(main, static_cast<int>(narrow.size())), narrow);
}

// The page's controls as drawn: each inside the page and apart from the others, boxes
// white inside, the rectangle group framed.
TEST_F(EntryPageTest, EditingAreaIsDrawnWithEveryControlInItsOwnPlace) {
  HWND main = Open();
  ASSERT_NE(main, nullptr);
  for (int layout = 0; layout < 2; ++layout) {
    SCOPED_TRACE(layout ? "wide" : "narrow");
    if (layout == 1) {
      ::SetWindowPos(main, nullptr, 0, 0, 1000, 520, SWP_NOZORDER | SWP_NOMOVE);
      ASSERT_TRUE(cfg_->WaitForLine("entry page wide"));
      PumpFor(500);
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
    HDC screen = ::GetDC(nullptr);
    RECT caption = WindowRect(AfterLabel(main, L"ｷｬﾌﾟｼｮﾝ(&C)"));
    EXPECT_EQ(::GetPixel(screen, caption.right - 6, (caption.top + caption.bottom) / 2),
              ::GetSysColor(COLOR_WINDOW));
    // The group box's etched frame: a shadow line left of the X label.
    RECT x = WindowRect(AfterLabel(main, L"&X"));
    HWND xLabel = ::GetWindow(AfterLabel(main, L"&X"), GW_HWNDPREV);
    RECT group = WindowRect(::GetParent(xLabel));
    bool frame = false;
    for (int px = group.left; px < WindowRect(xLabel).left && !frame; ++px)
      frame = ::GetPixel(screen, px, (x.top + x.bottom) / 2) == ::GetSysColor(COLOR_BTNSHADOW);
    EXPECT_TRUE(frame) << "no frame left of the rectangle boxes";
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

}  // namespace
}  // namespace orv::test
