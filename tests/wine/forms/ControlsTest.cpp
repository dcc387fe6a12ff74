// The form library's controls over the standard Windows controls: notifications reach the
// control's own object, limits and styles hold, aligned children take their places, and an
// error in a handler reaches the error handler instead of the system.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/GraphicControl.h"
#include "forms/ImageList.h"
#include "forms/ListView.h"
#include "forms/Panel.h"
#include "forms/PopupMenu.h"
#include "forms/StatusBar.h"
#include "forms/TabControl.h"
#include "forms/TreeView.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::forms {
namespace {

// The host window each test builds its controls on. The controls are owned by it, so they go when
// the fixture's application is destroyed.
class HostForm : public Form {
 public:
  explicit HostForm(Application& app) : Form(app) {
    FormParams p;
    p.className = L"OrvControlsHost";
    p.caption = L"controls";
    p.width = 400;
    p.height = 300;
    EXPECT_TRUE(CreateForm(p));
    ShowWithoutActivation();
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  Placement At(int l, int t, int w, int h) { return Placement{&form, l, t, w, h}; }
  // Members are initialised in declaration order, so the application exists and is initialised
  // before the host form is made with it.
  Application app{::GetModuleHandleW(nullptr)};
  bool initialized = app.Initialize(L"controls test");
  HostForm& form = app.Own<HostForm>(app);
};

TEST_F(ControlsTest, NotificationsReachTheirControls) {
  Button& button = form.Own<Button>();
  ASSERT_TRUE(button.Create(At(10, 10, 80, 24), ButtonStyle{L"OK"}));
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // BM_CLICK sent straight to the button counts one click. The Click() after disabling leaves the
  // count at one.
  button.Send(BM_CLICK);
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 1) << "a disabled button does not click";

  Edit& edit = form.Own<Edit>();
  ASSERT_TRUE(edit.Create(At(10, 40, 120, 20), EditStyle{L"", 4}));
  int changes = 0;
  edit.onChange = [&] { ++changes; };
  // Six characters typed one by one against a limit of four. Only the first four are kept, and
  // each kept character raises at least one change.
  for (wchar_t c : std::wstring(L"abcdef")) edit.Send(WM_CHAR, c, 1);
  EXPECT_EQ(edit.Text(), L"abcd") << "typing stops at the length limit";
  EXPECT_GE(changes, 4);

  CheckBox& push = form.Own<CheckBox>();
  // This style gives a push-like check box, so a single BM_CLICK turns it checked.
  ASSERT_TRUE(push.Create(At(10, 70, 80, 24), CheckBoxStyle{L"B", true, false}));
  EXPECT_TRUE(::GetWindowLongPtrW(push.Handle(), GWL_STYLE) & BS_PUSHLIKE);
  push.Send(BM_CLICK);
  EXPECT_TRUE(push.Checked());
}

TEST_F(ControlsTest, AlignedChildrenFillThePanelInsideBevelsAndBorder) {
  Panel& panel = form.Own<Panel>();
  PanelStyle style;
  style.bevelOuter = Bevel::kRaised;
  style.bevelInner = Bevel::kLowered;
  style.borderWidth = 5;
  ASSERT_TRUE(panel.Create(At(0, 0, 200, 150), style));
  // The 5-pixel border plus the raised outer and lowered inner bevel come to an inset of 7 on
  // every side.
  EXPECT_EQ(panel.Inset(), 7);
  Panel& left = panel.Own<Panel>();
  ASSERT_TRUE(left.Create(Placement{&panel, 0, 0, 40, 10}));
  left.SetAlign(Align::kLeft);
  Panel& rest = panel.Own<Panel>();
  ASSERT_TRUE(rest.Create(Placement{&panel, 0, 0, 10, 10}));
  rest.SetAlign(Align::kClient);
  // Children are placed only on a resize. After it, the 210×160 panel's inner area runs from 7 to
  // 203 across and from 7 to 153 down.
  panel.SetBounds(0, 0, 210, 160);  // a resize places them
  RECT l = left.PixelBounds(), r = rest.PixelBounds();
  EXPECT_EQ(l.left, 7);
  EXPECT_EQ(l.top, 7);
  // The left-aligned child keeps its designed width of 40 and takes the full inner height, so it
  // spans 7 to 47 by 7 to 153 (160 − 7).
  EXPECT_EQ(l.right, 47);
  EXPECT_EQ(l.bottom, 153);
  // The client-aligned child takes what is left: from the left child's right edge, 47, to 203 (210
  // − 7).
  EXPECT_EQ(r.left, 47);
  EXPECT_EQ(r.right, 203);
  // A child that is hidden gives its room to the others.
  left.SetVisible(false);
  panel.Realign();
  // With the left child hidden, the client child starts at the inset itself.
  EXPECT_EQ(rest.PixelBounds().left, 7);
}

// An opaque graphic control that paints itself red and remembers what lay beneath it
// when it was painted.
class UnderProbe : public GraphicControl {
 public:
  // The second constructor argument makes the control opaque, the property the test below relies
  // on.
  explicit UnderProbe(Window& parent) : GraphicControl(parent, true) {}
  void Paint(HDC dc) override {
    // Read before filling, so `under` holds whatever was on the device context at (2, 2) when
    // painting began.
    under = ::GetPixel(dc, 2, 2);
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    RECT r = ClientRect();
    ::FillRect(dc, &r, red);
    ::DeleteObject(red);
    ++paints;
  }
  COLORREF under = CLR_INVALID;
  int paints = 0;
};

TEST_F(ControlsTest, AnOpaqueGraphicControlGetsNoBackgroundPaintedBeneathIt) {
  Panel& panel = form.Own<Panel>();
  PanelStyle style;
  style.bevelOuter = Bevel::kRaised;
  ASSERT_TRUE(panel.Create(At(0, 0, 120, 60), style));
  panel.SetColor(RGB(0, 255, 0));
  UnderProbe& probe = panel.Own<UnderProbe>(panel);
  probe.SetAlign(Align::kClient);
  ::UpdateWindow(panel.Handle());
  // The client-aligned probe covers the panel's inner area, so its first paint must have happened
  // by the end of UpdateWindow.
  ASSERT_GE(probe.paints, 1);
  // Painted again (as at every step of a drag): beneath it is its own last picture, never
  // the panel's green; the bevel around it is still the panel's.
  for (int i = 0; i < 3; ++i) {
    probe.Repaint();
    // Red here means nothing green was painted over the probe's area between its paints.
    EXPECT_EQ(probe.under, RGB(255, 0, 0)) << std::hex << probe.under;
  }
  ::InvalidateRect(panel.Handle(), nullptr, FALSE);
  ::UpdateWindow(panel.Handle());
  EXPECT_EQ(probe.under, RGB(255, 0, 0)) << std::hex << probe.under;
  HDC dc = ::GetDC(panel.Handle());
  // (60, 30) is the middle of the 120×60 panel, inside the probe, so the screen shows the probe's
  // red there.
  EXPECT_EQ(::GetPixel(dc, 60, 30), RGB(255, 0, 0));
  ::ReleaseDC(panel.Handle(), dc);
}

// A component that asks its owner's window once more while it is being freed, as a menu
// drawing component unbinds its handlers or a tray icon removes itself.
class AsksOwnerWhenFreed : public Component {
 public:
  AsksOwnerWhenFreed(Window& owner, LRESULT& answer) : owner_(owner), answer_(answer) {}
  // The answer is stored only if the owner's window and its handler still exist while this
  // destructor runs.
  ~AsksOwnerWhenFreed() override { answer_ = owner_.Send(WM_APP + 7); }

 private:
  Window& owner_;
  LRESULT& answer_;
};

TEST_F(ControlsTest, AFormsComponentsAreFreedWhileTheFormIsWhole) {
  HostForm& other = app.Own<HostForm>(app);
  // 42 is the marker. The initial -1 would remain, or another value would come back, if the
  // message reached no handler.
  other.On(WM_APP + 7, [](const Message&) { return Handled(42); });
  LRESULT answer = -1;
  other.Own<AsksOwnerWhenFreed>(other, answer);
  ASSERT_TRUE(app.Free(other));
  EXPECT_EQ(answer, 42) << "the form's window and handler were gone before its component";
}

TEST_F(ControlsTest, TabControlShowsTheSheetOfTheClickedTab) {
  TabControl& tabs = form.Own<TabControl>();
  ASSERT_TRUE(tabs.Create(At(0, 0, 300, 200), {L"ﾒｲﾝ", L"ｵﾌﾟｼｮﾝ"}));
  EXPECT_TRUE(tabs.Sheet(0).IsVisible());
  EXPECT_FALSE(tabs.Sheet(1).IsVisible());
  // What a click on the second tab sends to the parent.
  TabCtrl_SetCurSel(tabs.Handle(), 1);
  NMHDR hdr{tabs.Handle(), 0, static_cast<UINT>(TCN_SELCHANGE)};
  form.Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_FALSE(tabs.Sheet(0).IsVisible());
  EXPECT_TRUE(tabs.Sheet(1).IsVisible());
  RECT sheet = tabs.Sheet(1).PixelBounds();
  EXPECT_GT(sheet.top, 10) << "the sheet sits below the tabs";
}

TEST_F(ControlsTest, TreeAndListKeepDataOverlaysAndSortByData) {
  ImageList images(16, 16);
  HICON icon = ::LoadIconW(nullptr, IDI_APPLICATION);
  // Eight copies of one icon, so index 7 exists to be registered as overlay 0.
  for (int i = 0; i < 8; ++i) images.AddIcon(icon);
  ASSERT_TRUE(images.SetOverlay(7, 0));

  TreeView& tree = form.Own<TreeView>();
  ASSERT_TRUE(tree.Create(At(0, 0, 150, 200)));
  tree.SetImages(images);
  TreeNode a = tree.Add(nullptr, L"(Default)", 11, 0, 1);
  TreeNode b = tree.Add(a, L"sub", 12, 0, 1);
  EXPECT_EQ(tree.Data(b), 12);
  // -1 is what Overlay reports for a node that has no overlay mark.
  EXPECT_EQ(tree.Overlay(a), -1);
  tree.SetOverlay(a, 0);
  EXPECT_EQ(tree.Overlay(a), 0);
  std::vector<LPARAM> order;
  // ForEach visits the root before its child, as the order 11, 12 shows.
  tree.ForEach([&](TreeNode n) { order.push_back(tree.Data(n)); });
  EXPECT_EQ(order, (std::vector<LPARAM>{11, 12}));
  LPARAM selected = 0;
  tree.onSelect = [&](TreeNode n) { selected = tree.Data(n); };
  tree.Select(b);
  EXPECT_EQ(selected, 12);

  ListView& list = form.Own<ListView>();
  ASSERT_TRUE(list.Create(At(150, 0, 250, 200), {{L"a", 60}, {L"b", 150}}));
  list.SetImages(images);
  EXPECT_EQ(list.ColumnCount(), 2);
  for (LPARAM v : {LPARAM{3}, LPARAM{1}, LPARAM{2}}) {
    // Rows are added with data 3, 1, 2, in that order. Row 1 therefore holds data 1 when it gets
    // the overlay below.
    list.Add({L"x" + std::to_wstring(v), L"y"}, v, 2);
  }
  list.SetOverlay(1, 0);
  // Returning y − x sorts by data descending: 3, 1, 2 becomes 3, 2, 1.
  list.Sort([](LPARAM x, LPARAM y) { return static_cast<int>(y - x); });  // descending
  EXPECT_EQ(list.Data(0), 3);
  EXPECT_EQ(list.Data(2), 1);
  // Data 1 now sits in row 2, and its overlay moved with it, while row 0 (data 3) has none.
  EXPECT_EQ(list.Overlay(2), 0) << "the mark travels with its row";
  EXPECT_EQ(list.Overlay(0), -1);
  EXPECT_EQ(list.Text(2, 0), L"x1");
  // Find looks a row up by its data: data 2 sits in row 1 after the sort.
  EXPECT_EQ(list.Find(2), 1);
}

TEST_F(ControlsTest, PopupMenuShortcutsCaptionsAndHints) {
  int saves = 0, finds = 0;
  PopupMenu menu({
      {"Find", L"ｳｨﾝﾄﾞｳの検索", Ctrl('F'), L"find hint", false, true, [&] { ++finds; }, {}},
      {"", L"", {}, L"", false, true, nullptr, {}},
      {"Help", L"ﾍﾙﾌﾟ", {}, L"", false, true, nullptr,
       {{"Save", L"適用", Ctrl('S'), L"save hint", false, true, [&] { ++saves; }, {}}}},
  });
  HMENU built = menu.Build();
  wchar_t text[64] = {};
  ::GetMenuStringW(built, 0, text, 64, MF_BYPOSITION);
  // The shortcut's text follows the caption after a tab, as menus show accelerators.
  EXPECT_STREQ(text, L"ｳｨﾝﾄﾞｳの検索\tCtrl+F");
  EXPECT_EQ(menu.HintOfCommand(PopupMenu::CommandOf(0)), L"find hint");
  // The sub-menu's item has an identifier of its own, with its hint.
  HMENU sub = ::GetSubMenu(built, 2);
  ASSERT_NE(sub, nullptr);
  // Position 2 is "Help", since the separator takes position 1.
  EXPECT_EQ(menu.HintOfCommand(::GetMenuItemID(sub, 0)), L"save hint");

  // Ctrl+S, also in a sub-menu; S alone is no shortcut.
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  // Ctrl is marked down in this thread's keyboard state for the first call and up again for the
  // second. The same WM_KEYDOWN for 'S' is therefore a shortcut only once, which leaves saves at
  // 1.
  keys[VK_CONTROL] = 0x80;
  ::SetKeyboardState(keys);
  MSG key{form.Handle(), WM_KEYDOWN, 'S', 0, 0, {}};
  EXPECT_TRUE(menu.HandleShortcut(key));
  keys[VK_CONTROL] = 0;
  ::SetKeyboardState(keys);
  EXPECT_FALSE(menu.HandleShortcut(key));
  EXPECT_EQ(saves, 1);
  menu.Find("Save")->enabled = false;
  // Disabling "Save" does not stop "Find" from being clicked by name.
  EXPECT_TRUE(menu.Click("Find"));
  EXPECT_EQ(finds, 1);
}

TEST_F(ControlsTest, StatusBarFieldsAndGrip) {
  StatusBar& bar = form.Own<StatusBar>();
  // {152, 0} sets the edges of two fields; SB_GETPARTS reports two fields and 152 as the first
  // edge.
  ASSERT_TRUE(bar.Create(form, {152, 0}));
  bar.SetBounds(0, 250, 400, 19);
  bar.SetText(1, L"メッセージ");
  EXPECT_EQ(bar.Text(1), L"メッセージ");
  int edges[2] = {};
  EXPECT_EQ(bar.Send(SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges)), 2);
  EXPECT_EQ(edges[0], 152);
  EXPECT_TRUE(bar.SizeGripShown());
  bar.ShowSizeGrip(false);
  EXPECT_FALSE(bar.SizeGripShown());
}

TEST_F(ControlsTest, AnErrorInAHandlerGoesToTheErrorHandler) {
  std::string reported;
  SetErrorHandler([&](const std::string& text) { reported = text; });
  Button& button = form.Own<Button>();
  ASSERT_TRUE(button.Create(At(10, 10, 80, 24), ButtonStyle{L"OK"}));
  // The exception's what() text is what reaches the error handler.
  button.onClick = [] { throw std::runtime_error("write failed"); };
  button.Send(BM_CLICK);
  EXPECT_EQ(reported, "write failed");
  // The handler captures `reported` by reference, a local of this test. It is cleared here so no
  // later error reaches it after the test ends.
  SetErrorHandler(nullptr);
}

}  // namespace
}  // namespace orv::forms
