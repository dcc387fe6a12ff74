// The group page as a user works with it: making, naming and nesting groups, their follow
// actions, the group limit, deleting with the dialog's three answers, and dragging groups.
// Results are read back from the controls and, after Ctrl+S, from the registry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/configurator/RemoteControls.h"
#include "tests/wine/common/Awaited.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "win/base/Cp932.h"
#include "win/registry/UserRegistry.h"

namespace orv::test {
namespace {

using settings::TEstablishCfgCtrl;
using settings::TEstablishGroupInfo;

const wchar_t kGroupPageCaption[] = L"Orvandelの設定 - ｸﾞﾙｰﾌﾟの登録";

// The bound of every wait for the settings program is the shared one (kAwaitMs).

HWND Tree(HWND main) { return ChildrenOfClass(main, L"SysTreeView32").at(0); }
HWND Bar(HWND main) { return ChildrenOfClass(main, L"msctls_statusbar32").at(0); }

HWND ButtonNamed(HWND main, const std::wstring& caption) {
  for (HWND b : ChildrenOfClass(main, L"Button"))
    if (TextOf(b) == caption) return b;
  ADD_FAILURE() << "no button " << win::Cp932FromWide(caption);
  return nullptr;
}

// Keys need no pause between them: the settings program handles them in the order given.
std::vector<std::wstring> Names(HWND tree) {
  std::vector<std::wstring> names;
  for (const RemoteNode& n : TreeNodes(tree)) names.push_back(std::wstring(n.depth * 2, L' ') + n.text);
  return names;
}

const RemoteNode* NodeNamed(const std::vector<RemoteNode>& nodes, const std::wstring& text) {
  for (const RemoteNode& n : nodes)
    if (n.text == text) return &n;
  return nullptr;
}

POINT NodeCentre(HWND tree, HTREEITEM item) {
  RECT r = TreeItemRect(tree, item);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The last press a test gave with the left button, and when.
struct LastPress {
  POINT at{-1000, -1000};
  ULONGLONG tick = 0;
} lastPress;

// A press on the spot of the press before, inside the double-click time, is a double-click
// (on a node it opens the node instead of selecting it; on a row it opens the entry). Where
// a test means a press of its own there, it waits until that time has passed, as a user's
// second, separate click would: the one pause here that paces the input rather than waiting
// for a result.
void PastDoubleClickOf(POINT at) {
  constexpr ULONGLONG kMarginMs = 150;  // the press of a drag comes a step after it is noted
  if (std::abs(at.x - lastPress.at.x) > ::GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      std::abs(at.y - lastPress.at.y) > ::GetSystemMetrics(SM_CYDOUBLECLK) / 2) {
    return;
  }
  const ULONGLONG until = lastPress.tick + ::GetDoubleClickTime() + kMarginMs;
  const ULONGLONG now = ::GetTickCount64();
  if (now < until) PumpFor(static_cast<DWORD>(until - now));
}

void NotePress(POINT at) { lastPress = {at, ::GetTickCount64()}; }

// A single click: never the second half of a double-click.
void SingleClickAt(POINT at) {
  PastDoubleClickOf(at);
  NotePress(at);
  ClickAt(at);
}

// A drag whose press is a press of its own, in 8 steps at Drag's pace; `afterStep` as Drag's.
constexpr int kDragSteps = 8;
void DragFrom(POINT from, POINT to, const std::function<void(int step)>& afterStep = {}) {
  PastDoubleClickOf(from);
  NotePress(from);
  Drag(from, to, kDragSteps, 60, afterStep);
}

// A drag let go at `to` by a quick hand that moves straight on to `away` while the program
// is busy: its thread is held from the drag's last step until the pointer has reached
// `away`, so that it sees the release only once the pointer has left.
void DragAndLeave(HANDLE programThread, POINT from, POINT to, POINT away) {
  bool held = false;
  DragFrom(from, to, [&](int step) {
    if (step == kDragSteps) held = ::SuspendThread(programThread) != static_cast<DWORD>(-1);
  });
  ASSERT_TRUE(held) << "the program's thread could not be held";
  MouseMoveTo(away);
  EXPECT_TRUE(PumpUntil([away] {
    POINT now{};
    ::GetCursorPos(&now);
    return now.x == away.x && now.y == away.y;
  }, kAwaitMs));
  ::ResumeThread(programThread);
}

// Moves the pointer away and waits until it is there. After a drag the pointer is moved
// once more before the next press: Wine may still hold it where the drag began.
void MoveAwayTo(POINT at) {
  EXPECT_TRUE(MoveUntil(at, [at] {
    POINT now{};
    ::GetCursorPos(&now);
    return now.x == at.x && now.y == at.y;
  }, kAwaitMs));
}

void ClickNode(HWND tree, const std::wstring& text) {
  const RemoteNode* node = NodeNamed(TreeNodes(tree), text);
  ASSERT_NE(node, nullptr) << win::Cp932FromWide(text);
  HTREEITEM item = node->item;
  SingleClickAt(NodeCentre(tree, item));
  ASSERT_TRUE(PumpUntil([&] { return TreeSelected(tree) == item; }, kAwaitMs))
      << "clicking " << win::Cp932FromWide(text) << " selected " << [&] {
           for (const RemoteNode& n : TreeNodes(tree))
             if (n.item == TreeSelected(tree)) return win::Cp932FromWide(n.text);
           return std::string("nothing");
         }() << ", edit " << ::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0)
      << ", capture " << [&] {
           GUITHREADINFO gui{};
           gui.cbSize = sizeof gui;
           ::GetGUIThreadInfo(::GetWindowThreadProcessId(tree, nullptr), &gui);
           return gui.hwndCapture;
         }();
}

// The label edit box of the tree, once the user may type into it.
HWND WaitForLabelEdit(HWND tree) {
  HWND edit = nullptr;
  PumpUntil([&] { return (edit = reinterpret_cast<HWND>(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0))) != nullptr; },
            kAwaitMs);
  return edit;
}

// Types `text` into the open label edit (as pasted) and ends the edit with Enter.
void FinishLabelEdit(HWND tree, const std::wstring& text) {
  HWND edit = WaitForLabelEdit(tree);
  ASSERT_NE(edit, nullptr) << "label editing did not start";
  ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  Press(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(edit); }, kAwaitMs));
}

// The focused control of the settings program (its one thread).
HWND FocusOf(HWND main) {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &gui);
  return gui.hwndFocus;
}

bool Ticked(HWND box) { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Waits until the tree shows `expected`, then compares (so that a failure shows the tree).
void ExpectNames(HWND tree, const std::vector<std::wstring>& expected) {
  PumpUntil([&] { return Names(tree) == expected; }, kAwaitMs);
  EXPECT_EQ(Names(tree), expected);
}

// Gives the tree two keys whose results can be seen, End and then Home, and waits for the
// second: the tree has then handled all input given before. (The selection cannot already
// be on the first node when End has been handled, so the wait ends only after Home.) The
// selection is left on the first node; the tree must have the focus.
void PingTree(HWND tree) {
  Press(VK_END);
  EXPECT_TRUE(PumpUntil([&] {
    std::vector<RemoteNode> nodes = TreeNodes(tree);
    HTREEITEM last = TreeView_GetLastVisible(tree);
    return !nodes.empty() && TreeSelected(tree) == last && last != nodes.front().item;
  }, kAwaitMs)) << "End did not select the last node";
  Press(VK_HOME);
  EXPECT_TRUE(PumpUntil([&] {
    std::vector<RemoteNode> nodes = TreeNodes(tree);
    return !nodes.empty() && TreeSelected(tree) == nodes.front().item;
  }, kAwaitMs)) << "Home did not select the first node";
}

// The stored group tree, read as the next start of a program would.
struct Stored {
  TEstablishCfgCtrl ctrl{&win::OpenUserRegistry};
  Stored() { ctrl.LoadAll(); }
  TEstablishGroupInfo& Root() { return ctrl.GroupCtrl().Root(); }
};

class GroupPageTest : public ConfiguratorTest {
 protected:
  HWND OpenOnGroupPage() {
    HWND main = StartAndWait(cfg_);
    if (!main) return nullptr;
    ::PostMessageW(main, WM_COMMAND, 32771, 0);
    EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == kGroupPageCaption; }, kAwaitMs));
    Activate(main);
    return main;
  }
  // Active with a focus: a click from now on is not overtaken by the activation.
  static void Activate(HWND main) {
    ::SetForegroundWindow(main);
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == main && FocusOf(main); }, kAwaitMs));
  }
  // Ctrl+S: saves, and starts the resident (no resident runs here). The settings program
  // starts it once the settings are written and the marks taken off, so its window tells
  // that the save is done; it is awaited also so that the fixture closes it before the next
  // test begins.
  void Save(HWND main) {
    ::SetForegroundWindow(main);
    PressWith(VK_CONTROL, 'S');
    EXPECT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 20000));
  }
  void TearDown() override {
    if (cfg_) CloseCfg(*cfg_);
    ConfiguratorTest::TearDown();
  }
  std::unique_ptr<ResidentProcess> cfg_;
};

TEST_F(GroupPageTest, NewGroupSubGroupInheritedActionsAndRenameRules) {
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickAt(CentreOf(ButtonNamed(main, L"新規作成(&N)")));
  FinishLabelEdit(tree, L"Web");
  ExpectNames(tree, {L"(Default)", L"Web"});
  EXPECT_EQ(NodeNamed(TreeNodes(tree), L"Web")->overlay, 0) << "the new group is marked";

  HWND move = ButtonNamed(main, L"移動追従(&M)");
  HWND active = ButtonNamed(main, L"ｱｸﾃｨﾌﾞ追従(&A)");
  HWND exit = ButtonNamed(main, L"終了追従(&X)");
  HWND update = ButtonNamed(main, L"更新(&U)");
  EXPECT_FALSE(::IsWindowEnabled(update));
  ClickAt(CentreOf(move));
  ClickAt(CentreOf(active));
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(update) != FALSE; }, kAwaitMs));
  ClickAt(CentreOf(update));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowEnabled(update); }, kAwaitMs));

  ClickAt(CentreOf(ButtonNamed(main, L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)")));
  FinishLabelEdit(tree, L"");  // an empty name keeps the new group's name
  ExpectNames(tree, {L"(Default)", L"Web", L"  新しいｸﾞﾙｰﾌﾟ"});
  EXPECT_TRUE(Ticked(move));
  EXPECT_FALSE(::IsWindowEnabled(move)) << "inherited from the parent";
  EXPECT_TRUE(Ticked(active));
  EXPECT_FALSE(::IsWindowEnabled(active));
  EXPECT_FALSE(Ticked(exit));
  EXPECT_TRUE(::IsWindowEnabled(exit));

  // Unticking active follow on the parent leaves it set on the sub-group, now changeable.
  ClickNode(tree, L"Web");
  ClickAt(CentreOf(active));
  ClickAt(CentreOf(update));
  ClickNode(tree, L"新しいｸﾞﾙｰﾌﾟ");
  PumpUntil([&] { return ::IsWindowEnabled(active) && !::IsWindowEnabled(move); }, kAwaitMs);
  EXPECT_TRUE(Ticked(active));
  EXPECT_TRUE(::IsWindowEnabled(active));
  EXPECT_FALSE(::IsWindowEnabled(move));

  // Renaming: "(Default)" is refused with a message, "(default)" is allowed.
  const std::wstring refused = L"(Default)という名称のグループを新たに作成することはできません。";
  Press(VK_F2);
  FinishLabelEdit(tree, L"(Default)");
  PumpUntil([&] { return StatusText(Bar(main), 1) == refused; }, kAwaitMs);
  EXPECT_EQ(StatusText(Bar(main), 1), refused);
  EXPECT_EQ(Names(tree).back(), L"  新しいｸﾞﾙｰﾌﾟ");
  Press(VK_F2);
  FinishLabelEdit(tree, L"(default)");
  PumpUntil([&] { return Names(tree).back() == L"  (default)"; }, kAwaitMs);
  EXPECT_EQ(Names(tree).back(), L"  (default)");

  // The default group's label cannot be edited at all: after F2 the next key still moves
  // the tree's selection (it would go to the label's edit box otherwise).
  ClickNode(tree, L"(Default)");
  Press(VK_F2);
  Press(VK_DOWN);
  EXPECT_TRUE(PumpUntil([&] { return TreeSelected(tree) == NodeNamed(TreeNodes(tree), L"Web")->item; },
                        kAwaitMs));
  EXPECT_EQ(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);

  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 2);
  TEstablishGroupInfo* web = stored.Root().Groups(1);
  EXPECT_EQ(web->Name, "Web");
  EXPECT_EQ(web->Actions, settings::kFollowMove);
  ASSERT_EQ(web->GroupCount(), 1);
  EXPECT_EQ(web->Groups(0)->Name, "(default)");
  EXPECT_EQ(web->Groups(0)->Actions, settings::kFollowMove | settings::kFollowActive);
  for (const RemoteNode& n : TreeNodes(tree)) EXPECT_EQ(n.overlay, -1) << "marks go with the save";
}

TEST_F(GroupPageTest, ThirtyTwoGroupsAreTheLimit) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    for (int i = 0; i < settings::kMaxGroups; ++i)
      ctrl.GroupCtrl().Root().AddGroup(i == 0 ? "(Default)" : "G" + std::to_string(i), 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ASSERT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 32);
  for (const wchar_t* button : {L"新規作成(&N)", L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)"}) {
    ClickAt(CentreOf(ButtonNamed(main, button)));
    EXPECT_TRUE(PumpUntil([&] {
      return StatusText(Bar(main), 1) == L"これ以上グループを作成することはできません。";
    }, kAwaitMs)) << win::Cp932FromWide(button);
    EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 32);
    EXPECT_EQ(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);
  }
}

// (Default) with one entry; "Doomed" without entries of its own over "A" (3) and "B" (4).
void StoreDeletionTree() {
  TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
  TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
  root.AddGroup("(Default)", 0)->AddEntry("d0", "");
  TEstablishGroupInfo* doomed = root.AddGroup("Doomed", 0);
  TEstablishGroupInfo* a = doomed->AddGroup("A", 0);
  TEstablishGroupInfo* b = doomed->AddGroup("B", 0);
  for (const char* c : {"a0", "a1", "a2"}) a->AddEntry(c, "");
  for (const char* c : {"b0", "b1", "b2", "b3"}) b->AddEntry(c, "");
  ASSERT_FALSE(ctrl.SaveAll().failed);
}

HWND WaitForDialog() {
  HWND dialog = nullptr;
  PumpUntil([&] {
    dialog = ::FindWindowW(L"TFormQueryGrpDel", L"グループの削除");
    return dialog && ::IsWindowVisible(dialog);
  }, kAwaitMs);
  return dialog;
}

HWND OpenDialog() {
  HWND dialog = ::FindWindowW(L"TFormQueryGrpDel", L"グループの削除");
  return dialog && ::IsWindowVisible(dialog) ? dialog : nullptr;
}

std::wstring DialogText(HWND dialog) {
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    if (TextOf(child).find(L"グループ以下に") != std::wstring::npos) return TextOf(child);
  return L"";
}

TEST_F(GroupPageTest, DeletingAsksWithTheSubtreesCountAndEachAnswerDoesItsPart) {
  StoreDeletionTree();
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);

  // The default group (selected at start) cannot be deleted.
  ASSERT_EQ(TreeSelected(tree), NodeNamed(TreeNodes(tree), L"(Default)")->item);
  ::SetFocus(tree);
  ClickNode(tree, L"Doomed");
  Press(VK_UP);
  MoveAwayTo({2, 2});  // away from the window: no hint may take the status bar's place
  Press(VK_DELETE);
  EXPECT_TRUE(PumpUntil([&] {
    return StatusText(Bar(main), 1) == L"(Default)グループを削除することはできません。";
  }, kAwaitMs)) << win::Cp932FromWide(StatusText(Bar(main), 1)) << " selected "
            << (TreeSelected(tree) == NodeNamed(TreeNodes(tree), L"(Default)")->item);

  // Cancel (Escape) keeps everything.
  ClickNode(tree, L"Doomed");
  Press(VK_DELETE);
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(DialogText(dialog).find(L"「Doomed」グループを削除します。"), std::wstring::npos);
  EXPECT_NE(DialogText(dialog).find(L"グループ以下に 7 件のウィンドウ情報があります。"), std::wstring::npos);
  Press(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(dialog) || !::IsWindow(dialog); }, kAwaitMs));

  // Move the entries to (Default): deepest groups first, appended after its own.
  Press(VK_DELETE);
  dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  // The dialog shown again: the Escape before has been handled in full.
  EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 4) << "Cancel keeps everything";
  ClickAt(CentreOf(::FindWindowExW(dialog, nullptr, L"Button", L"登録情報は(Default)に移動")));
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1; }, kAwaitMs));
  Save(main);
  {
    Stored stored;
    ASSERT_EQ(stored.Root().GroupCount(), 1);
    TEstablishGroupInfo* def = stored.Root().Groups(0);
    std::string captions;
    for (int i = 0; i < def->EntryCount(); ++i) captions += def->Entries(i)->Caption + " ";
    EXPECT_EQ(captions, "d0 a0 a1 a2 b0 b1 b2 b3 ");
  }
}

TEST_F(GroupPageTest, DeletingWithTheEntriesFreesTheWholeSubtree) {
  StoreDeletionTree();
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickNode(tree, L"Doomed");
  ClickAt(CentreOf(ButtonNamed(main, L"削除(&R)")));
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  ClickAt(CentreOf(::FindWindowExW(dialog, nullptr, L"Button", L"登録情報も削除")));
  ASSERT_TRUE(PumpUntil([&] {
    return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1 && TreeSelected(tree) != nullptr;
  }, kAwaitMs));
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)"}));
  EXPECT_NE(TreeSelected(tree), nullptr) << "another group is selected";
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 1);
  EXPECT_EQ(stored.Root().Groups(0)->EntryCount(), 1);
}

// The default group dragged below "Other" in this session: "First" is now the first
// top-level group.
TEST_F(GroupPageTest, DefaultGroupDraggedAwayStillTakesTheEntriesAndCannotGoWithItsParent) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0)->AddEntry("d0", "");
    TEstablishGroupInfo* first = root.AddGroup("First", 0);
    first->AddEntry("f0", "");
    first->AddEntry("f1", "");
    root.AddGroup("Other", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  DragFrom(NodeCentre(tree, NodeNamed(TreeNodes(tree), L"(Default)")->item),
           NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Other")->item));
  const std::vector<std::wstring> dropped = {L"First", L"Other", L"  (Default)"};
  PumpUntil([&] { return Names(tree) == dropped; }, kAwaitMs);
  ASSERT_EQ(Names(tree), dropped);
  MoveAwayTo({2, 2});

  // The nodes are chosen with keys: a press soon after a drag may land elsewhere in Wine.
  ASSERT_TRUE(PumpUntil([&] { return FocusOf(main) == tree; }, kAwaitMs));
  auto select = [&](WORD key, const wchar_t* name) {
    Press(key);
    ASSERT_TRUE(PumpUntil([&] { return TreeSelected(tree) == NodeNamed(TreeNodes(tree), name)->item; },
                          kAwaitMs)) << win::Cp932FromWide(name);
  };
  select(VK_HOME, L"First");
  select(VK_DOWN, L"Other");
  Press(VK_DELETE);
  EXPECT_TRUE(PumpUntil([&] {
    return StatusText(Bar(main), 1) == L"(Default)グループを削除することはできません。";
  }, kAwaitMs)) << "a group holding the default group stays";
  EXPECT_EQ(OpenDialog(), nullptr);

  select(VK_HOME, L"First");
  Press(VK_DELETE);
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  for (WORD key : {VK_TAB, VK_TAB, VK_SPACE}) Press(key);  // "登録情報は(Default)に移動"
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 2; }, kAwaitMs));
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 1);
  ASSERT_EQ(stored.Root().Groups(0)->GroupCount(), 1);
  TEstablishGroupInfo* def = stored.Root().Groups(0)->Groups(0);
  std::string captions;
  for (int i = 0; i < def->EntryCount(); ++i) captions += def->Entries(i)->Caption + " ";
  EXPECT_EQ(captions, "d0 f0 f1 ") << "the entries went to the default group, not with First";
}

TEST_F(GroupPageTest, DraggingAGroupOntoItsOwnChildChangesNothingOntoEmptySpaceMakesItTopLevel) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0);
    TEstablishGroupInfo* parent = root.AddGroup("Parent", settings::kFollowExit);
    parent->AddGroup("Child", 0);
    root.AddGroup("Other", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  // Sent: the node is open when the call returns.
  ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND,
                 reinterpret_cast<LPARAM>(NodeNamed(TreeNodes(tree), L"Parent")->item));
  RECT client{};
  ::GetClientRect(tree, &client);
  POINT empty{client.right / 2, client.bottom - 10};  // below the nodes
  ::ClientToScreen(tree, &empty);
  auto centreOf = [&](const wchar_t* name) { return NodeCentre(tree, NodeNamed(TreeNodes(tree), name)->item); };
  // Each drop is let go with the pointer moving straight on, while the program is busy, to
  // a spot of the tree where a drop would do something else: the drop lands where the
  // button was let go, however late the program sees the release.
  auto drag = [&](const std::wstring& from, POINT to, POINT away,
                  const std::vector<std::wstring>& expected) {
    DragAndLeave(cfg_->mainThread(), NodeCentre(tree, NodeNamed(TreeNodes(tree), from)->item), to, away);
    PumpUntil([&] { return Names(tree) == expected; }, kAwaitMs);
    EXPECT_EQ(Names(tree), expected) << "dragging " << win::Cp932FromWide(from);
  };
  const std::vector<std::wstring> before = Names(tree);
  DragAndLeave(cfg_->mainThread(), NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Parent")->item),
               NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Child")->item), empty);
  PingTree(tree);  // the drop has been handled
  EXPECT_EQ(Names(tree), before) << "Parent onto its own child";

  // Other onto Parent: its last sub-group, with Parent's actions added.
  drag(L"Other", centreOf(L"Parent"), centreOf(L"(Default)"),
       {L"(Default)", L"Parent", L"  Child", L"  Other"});
  EXPECT_EQ(NodeNamed(TreeNodes(tree), L"Other")->overlay, 0);

  // Child onto the empty space below the nodes: the last top-level group.
  drag(L"Child", empty, centreOf(L"Parent"), {L"(Default)", L"Parent", L"  Other", L"Child"});

  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 3);
  EXPECT_EQ(stored.Root().Groups(2)->Name, "Child");
  ASSERT_EQ(stored.Root().Groups(1)->GroupCount(), 1);
  EXPECT_EQ(stored.Root().Groups(1)->Groups(0)->Name, "Other");
  EXPECT_EQ(stored.Root().Groups(1)->Groups(0)->Actions, settings::kFollowExit);
}

// A drop counts for the node whose row is under the pointer: right of its label and on its
// indent as on the label. While dragging, the cursor says whether a drop would be taken.
TEST_F(GroupPageTest, GroupDropOnAnyPartOfANodesRowMakesASubGroup) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0);
    root.AddGroup("Parent", 0)->AddGroup("Child", 0);
    root.AddGroup("G1", 0);
    root.AddGroup("G2", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  auto row = [&](const wchar_t* name) { return TreeItemRect(tree, NodeNamed(TreeNodes(tree), name)->item); };
  RECT client{};
  ::GetClientRect(tree, &client);
  POINT clientCorner{0, 0};
  ::ClientToScreen(tree, &clientCorner);
  struct Case {
    const char* what;
    const wchar_t* dragged;
    bool rightOfLabel;  // else on the indent, left of the picture
    std::vector<std::wstring> expected;
  };
  const Case cases[] = {
      {"right of the label", L"G1", true, {L"(Default)", L"Parent", L"  Child", L"  G1", L"G2"}},
      {"on the indent", L"G2", false, {L"(Default)", L"Parent", L"  Child", L"  G1", L"  G2"}},
  };
  for (const Case& c : cases) {
    const RECT parent = row(L"Parent");
    const LONG y = (parent.top + parent.bottom) / 2;
    const POINT to = c.rightOfLabel ? POINT{clientCorner.x + client.right - 6, y} : POINT{clientCorner.x + 3, y};
    const size_t dropCursors = cfg_->LinesWith("configurator: tree drag cursor drop").size();
    DragFrom(NodeCentre(tree, NodeNamed(TreeNodes(tree), c.dragged)->item), to);
    ExpectNames(tree, c.expected);
    EXPECT_GT(cfg_->LinesWith("configurator: tree drag cursor drop").size(), dropCursors) << c.what;
    MoveAwayTo({2, 2});
  }

  // Onto its own child: refused, and the cursor says so before the release.
  const size_t noDrops = cfg_->LinesWith("configurator: tree drag cursor no-drop").size();
  const std::vector<std::wstring> before = Names(tree);
  DragFrom(NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Parent")->item),
           NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Child")->item));
  PingTree(tree);
  EXPECT_EQ(Names(tree), before);
  EXPECT_GT(cfg_->LinesWith("configurator: tree drag cursor no-drop").size(), noDrops);
  EXPECT_TRUE(cfg_->LinesWith("configurator: no system drag cursor").empty())
      << "the system's drag cursor is shown";
}

TEST_F(GroupPageTest, DoubleClickSwitchesPagesWhenSetSo) {
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Quorvane\\Orvandel\\Settings", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
  const BYTE switchPages = 1;  // "ページを切り替える"
  ::RegSetValueExW(key, L"GroupDblClickAction", 0, REG_BINARY, &switchPages, 1);
  ::RegCloseKey(key);
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  POINT at = NodeCentre(tree, NodeNamed(TreeNodes(tree), L"(Default)")->item);
  MouseMoveTo(at);
  for (int i = 0; i < 2; ++i) {
    MouseButtonAt(at, true);
    MouseButtonAt(at, false);
  }
  EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録"; }, kAwaitMs));
}

TEST_F(GroupPageTest, DraggingAnEntryOntoAnotherGroupMovesItThereAndOntoItsOwnGroupDoesNothing) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    TEstablishGroupInfo* def = root.AddGroup("(Default)", 0);
    def->AddEntry("e0", "");
    def->AddEntry("e1", "");
    root.AddGroup("Other", 0)->AddEntry("o0", "");
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = StartAndWait(cfg_);  // opens on the entry page, (Default) selected
  ASSERT_NE(main, nullptr);
  Activate(main);
  HWND tree = Tree(main);
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
  // The row is clicked first and then dragged, with a press of its own, and let go with the
  // pointer moving straight on to the other group while the program is busy: the drop
  // lands where the button was let go.
  auto centreOf = [&](const wchar_t* name) { return NodeCentre(tree, NodeNamed(TreeNodes(tree), name)->item); };
  auto dragRowTo = [&](int row, const wchar_t* group, const wchar_t* away) {
    RECT r = ListItemRect(list, row);
    POINT from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    SingleClickAt(from);
    EXPECT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == row && FocusOf(main) == list; }, kAwaitMs));
    DragAndLeave(cfg_->mainThread(), from, centreOf(group), centreOf(away));
  };
  dragRowTo(0, L"(Default)", L"Other");  // the group already shown
  // End moves the list's selection to its last row: the drop before it has been handled.
  Press(VK_END);
  EXPECT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == 1; }, kAwaitMs));
  EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
  MoveAwayTo({2, 2});
  dragRowTo(0, L"Other", L"(Default)");
  PumpUntil([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 1; }, kAwaitMs);
  EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 1);
  for (const RemoteNode& n : TreeNodes(tree)) EXPECT_EQ(n.overlay, -1) << "no group is marked";
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 2);
  ASSERT_EQ(stored.Root().Groups(0)->EntryCount(), 1);
  EXPECT_EQ(stored.Root().Groups(0)->Entries(0)->Caption, "e1");
  ASSERT_EQ(stored.Root().Groups(1)->EntryCount(), 2);
  EXPECT_EQ(stored.Root().Groups(1)->Entries(1)->Caption, "e0") << "appended at the end";
}

// An entry drag ends without a drop on Escape and when the tree loses the mouse (as when a
// system box opens); a drop right of a group's label moves the entry there.
TEST_F(GroupPageTest, EntryDragEndsOnEscapeAndOnLosingTheMouseAndDropsOnTheWholeRow) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0)->AddEntry("e0", "");
    root.AddGroup("Other", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = StartAndWait(cfg_);  // opens on the entry page, (Default) selected
  ASSERT_NE(main, nullptr);
  Activate(main);
  HWND tree = Tree(main);
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 1);
  RECT r = ListItemRect(list, 0);
  const POINT rowAt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const RECT other = TreeItemRect(tree, NodeNamed(TreeNodes(tree), L"Other")->item);
  RECT client{};
  ::GetClientRect(tree, &client);
  POINT clientCorner{0, 0};
  ::ClientToScreen(tree, &clientCorner);
  const POINT rightOfOther{clientCorner.x + client.right - 6, (other.top + other.bottom) / 2};
  const POINT onOther{(other.left + other.right) / 2, (other.top + other.bottom) / 2};

  struct Case {
    const char* what;
    std::function<void()> beforeRelease;
  };
  const Case cancels[] = {
      {"the mouse taken away", [&] { ::PostMessageW(tree, WM_CANCELMODE, 0, 0); }},
      {"Escape", [] { Press(VK_ESCAPE); }},
  };
  for (const Case& c : cancels) {
    SingleClickAt(rowAt);
    EXPECT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == 0 && FocusOf(main) == list; }, kAwaitMs));
    const size_t drops = cfg_->LinesWith("configurator: tree drag cursor drop").size();
    DragFrom(rowAt, onOther, [&](int step) {
      if (step != kDragSteps) return;
      // Over the group: the drag is under way with the tree holding the mouse.
      // (The move is given again until it is seen: Wine may put the pointer back.)
      EXPECT_TRUE(MoveUntil(onOther, [&] { return cfg_->LinesWith("configurator: tree drag cursor drop").size() > drops; },
                            kAwaitMs)) << c.what;
      c.beforeRelease();
      EXPECT_TRUE(PumpUntil([&] {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        ::GetGUIThreadInfo(::GetWindowThreadProcessId(tree, nullptr), &gui);
        return gui.hwndCapture == nullptr;
      }, kAwaitMs)) << c.what << ": the drag is over";
    });
    // The release after the end moves nothing: End in the list has been handled after it.
    Press(VK_END);
    EXPECT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == 0; }, kAwaitMs));
    EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 1) << c.what;
    MoveAwayTo({2, 2});
  }

  SingleClickAt(rowAt);
  EXPECT_TRUE(PumpUntil([&] { return ListSelectedRow(list) == 0 && FocusOf(main) == list; }, kAwaitMs));
  DragFrom(rowAt, rightOfOther);
  EXPECT_TRUE(PumpUntil([&] { return ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 0; }, kAwaitMs))
      << "dropped right of the group's label";
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 2);
  EXPECT_EQ(stored.Root().Groups(0)->EntryCount(), 0);
  EXPECT_EQ(stored.Root().Groups(1)->EntryCount(), 1);
}

// The bar between the group tree and the entry list on the entry page: dragged, it resizes
// both at once; neither side gets narrower than 60 pixels; the tree's width is kept for
// the next start.
TEST_F(GroupPageTest, SplitterBetweenTreeAndListResizesBothLiveAndIsKept) {
  HWND main = StartAndWait(cfg_);  // opens on the entry page
  ASSERT_NE(main, nullptr);
  Activate(main);
  HWND tree = Tree(main);
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  std::vector<HWND> bars = ChildrenOfClass(main, L"TSplitter");
  ASSERT_EQ(bars.size(), 1u);
  HWND bar = bars[0];
  auto width = [](HWND w) { return WindowRect(w).right - WindowRect(w).left; };
  EXPECT_LE(WindowRect(tree).right, WindowRect(bar).left);
  EXPECT_LE(WindowRect(bar).right, WindowRect(list).left);
  const LONG treeLeft = WindowRect(tree).left;
  const LONG listRight = WindowRect(list).right;

  struct Case {
    const char* what;
    int offset;  // how far the bar is dragged
    std::function<bool()> holds;
  };
  const LONG start = width(tree);
  const Case cases[] = {
      {"80 pixels to the right", 80, [&] { return width(tree) == start + 80; }},
      {"far to the left", -2000, [&] { return width(tree) == 60; }},
      {"far to the right", 2000, [&] { return width(list) == 60; }},
      {"back a little", -100, [&] { return width(list) == 160; }},
  };
  for (const Case& c : cases) {
    const POINT from = CentreOf(bar);
    bool liveDuringDrag = false;
    const POINT to{from.x + c.offset, from.y};
    DragFrom(from, to, [&](int step) {
      if (step == kDragSteps) liveDuringDrag = MoveUntil(to, c.holds, kAwaitMs);
    });
    EXPECT_TRUE(liveDuringDrag) << c.what << ": the sides follow the bar before the release";
    EXPECT_TRUE(PumpUntil(c.holds, kAwaitMs)) << c.what << ": tree " << width(tree) << ", list " << width(list);
    EXPECT_EQ(WindowRect(tree).left, treeLeft) << c.what;
    EXPECT_EQ(WindowRect(list).right, listRight) << c.what;
    EXPECT_EQ(WindowRect(bar).right, WindowRect(list).left) << c.what;
    MoveAwayTo({2, 2});
  }
  const LONG kept = width(tree);
  CloseCfg(*cfg_);
  cfg_.reset();
  EXPECT_EQ(SettingDword(L"GroupTreeWidth"), kept);
  main = StartAndWait(cfg_);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(width(Tree(main)), kept) << "restored at the next start";
}

// ORV_SHOT_PAUSE_MS=n leaves the window on the screen for a screenshot.
void PauseForShot(const char* what) {
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) {
    std::printf("shot: %s\n", what);
    std::fflush(stdout);
    PumpFor(static_cast<DWORD>(std::atoi(pause)));
  }
}

// What the 16x16 cell left of a node's label shows, read from the screen: the grey of the
// unselected stack, the frame edge that both stacks have, and the red of the "UP" mark.
struct NodeCell {
  int grey = 0, edge = 0, red = 0;
};

bool Near(COLORREF c, int r, int g, int b) {
  return std::abs(GetRValue(c) - r) < 12 && std::abs(GetGValue(c) - g) < 12 &&
         std::abs(GetBValue(c) - b) < 12;
}

// What is wrong with a cell that should show the (un)selected picture, with or without the
// mark; empty when it is right.
std::string CellFaults(const NodeCell& cell, bool selected, bool marked) {
  std::string faults;
  if (cell.edge <= 10) faults += "no stack of frames is drawn; ";
  if (selected && cell.grey >= 4) faults += "not the white stack of the selected picture; ";
  if (!selected && cell.grey <= 20) faults += "not the grey stack of the unselected picture; ";
  if (marked && cell.red <= 30) faults += "no UP mark over the picture; ";
  if (!marked && cell.red != 0) faults += "a mark where none belongs; ";
  return faults;
}

NodeCell ReadNodeCell(HWND tree, HTREEITEM item) {
  RECT label = TreeItemRect(tree, item);
  NodeCell cell;
  HDC screen = ::GetDC(nullptr);
  for (int y = label.top; y < label.bottom; ++y)
    for (int x = label.left - 20; x < label.left; ++x) {
      COLORREF c = ::GetPixel(screen, x, y);
      if (Near(c, 0x9A, 0xA5, 0xB4)) ++cell.grey;
      if (Near(c, 0x3A, 0x44, 0x52)) ++cell.edge;
      if (Near(c, 0xDC, 0x26, 0x26)) ++cell.red;
    }
  ::ReleaseDC(nullptr, screen);
  return cell;
}

TEST_F(GroupPageTest, TreeShowsGroupPicturesAndTheModifiedMark) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0);
    root.AddGroup("Parent", settings::kFollowMove)->AddGroup("Child", settings::kFollowMove);
    root.AddGroup("Other", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickNode(tree, L"Parent");
  Press(VK_MULTIPLY);
  ClickAt(CentreOf(ButtonNamed(main, L"終了追従(&X)")));
  HWND update = ButtonNamed(main, L"更新(&U)");
  ClickAt(CentreOf(update));  // marks Parent and Child
  MoveAwayTo({2, 2});
  const std::vector<std::wstring> expanded = {L"(Default)", L"Parent", L"  Child", L"Other"};
  ASSERT_TRUE(PumpUntil([&] {
    if (::IsWindowEnabled(update) || Names(tree) != expanded) return false;
    std::vector<RemoteNode> nodes = TreeNodes(tree);
    return NodeNamed(nodes, L"Parent")->overlay == 0 && NodeNamed(nodes, L"Child")->overlay == 0;
  }, kAwaitMs)) << "the update was not handled";
  std::vector<RemoteNode> nodes = TreeNodes(tree);
  ASSERT_EQ(Names(tree), expanded);
  struct Case {
    const wchar_t* node;
    bool selected, marked;
  } const cases[] = {
      {L"(Default)", false, false}, {L"Parent", true, true},
      {L"Child", false, true},      {L"Other", false, false},
  };
  // The screen shows a painted tree a moment later: looked at until it is right.
  PumpUntil([&] {
    for (const Case& c : cases) {
      const NodeCell cell = ReadNodeCell(tree, NodeNamed(nodes, c.node)->item);
      if (!CellFaults(cell, c.selected, c.marked).empty()) return false;
    }
    return true;
  }, kAwaitMs);
  for (const Case& c : cases) {
    const NodeCell cell = ReadNodeCell(tree, NodeNamed(nodes, c.node)->item);
    EXPECT_EQ(CellFaults(cell, c.selected, c.marked), "")
        << win::Cp932FromWide(c.node) << ": grey " << cell.grey << ", edge " << cell.edge
        << ", red " << cell.red;
  }
  PauseForShot("group page, narrow");

  // A wide window: the same page, wider; the tree keeps its width. SetWindowPos on another
  // program's window is sent there and returns once it is handled, the new layout included.
  RECT before = WindowRect(tree);
  ::SetWindowPos(main, nullptr, 0, 0, 1000, 560, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(PumpUntil([&] { return WindowRect(main).right - WindowRect(main).left == 1000; }, kAwaitMs));
  EXPECT_EQ(WindowRect(tree).right - WindowRect(tree).left, before.right - before.left);
  PauseForShot("group page, wide");
}

bool Expanded(HWND tree, const std::wstring& text) {
  const RemoteNode* node = NodeNamed(TreeNodes(tree), text);
  return node && (::SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node->item),
                                 TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(GroupPageTest, KeyboardTabOrderFollowsTheLayoutAndEveryKeyOfThePageActs) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    TEstablishGroupInfo& root = ctrl.GroupCtrl().Root();
    root.AddGroup("(Default)", 0);
    root.AddGroup("Web", 0)->AddGroup("Mail", 0)->AddGroup("Deep", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickNode(tree, L"Web");
  ASSERT_TRUE(PumpUntil([&] { return FocusOf(main) == tree; }, kAwaitMs));

  // Tab walks the page as it is laid out (the update button is off until a box changes);
  // Shift+Tab goes back.
  const std::vector<std::wstring> order = {L"ｸﾞﾙｰﾌﾟ名変更(&G)", L"移動追従(&M)", L"ｱｸﾃｨﾌﾞ追従(&A)",
                                           L"終了追従(&X)", L"最小化追従(&I)", L"新規作成(&N)",
                                           L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)", L"削除(&R)", L"(tree)"};
  auto focused = [&] {
    HWND focus = FocusOf(main);
    return focus == tree ? std::wstring(L"(tree)") : TextOf(focus);
  };
  std::vector<std::wstring> walked;
  for (const std::wstring& next : order) {
    Press(VK_TAB);
    PumpUntil([&] { return focused() == next; }, kAwaitMs);
    walked.push_back(focused());
  }
  EXPECT_EQ(walked, order);
  Key(VK_SHIFT, true);
  Press(VK_TAB);
  Key(VK_SHIFT, false);
  EXPECT_TRUE(PumpUntil([&] { return TextOf(FocusOf(main)) == L"削除(&R)"; }, kAwaitMs));
  Press(VK_TAB);

  HWND update = ButtonNamed(main, L"更新(&U)");
  auto ticked = [&](const wchar_t* box) { return Ticked(ButtonNamed(main, box)); };
  auto names = [&] { return Names(tree); };
  const std::vector<std::wstring> withSub = {L"(Default)", L"Web", L"  Mail", L"    Deep",
                                             L"  新しいｸﾞﾙｰﾌﾟ"};
  struct Step {
    const char* keys;
    std::function<void()> press;
    std::function<bool()> done;
  } const steps[] = {
      {"numpad +", [] { Press(VK_ADD); },
       [&] { return Expanded(tree, L"Web") && !Expanded(tree, L"Mail"); }},
      {"numpad -", [] { Press(VK_SUBTRACT); }, [&] { return !Expanded(tree, L"Web"); }},
      {"numpad *", [] { Press(VK_MULTIPLY); },
       [&] { return Expanded(tree, L"Web") && Expanded(tree, L"Mail"); }},
      {"Alt+M", [] { PressWith(VK_MENU, 'M'); },
       [&] { return ticked(L"移動追従(&M)") && ::IsWindowEnabled(update); }},
      {"Alt+A", [] { PressWith(VK_MENU, 'A'); }, [&] { return ticked(L"ｱｸﾃｨﾌﾞ追従(&A)"); }},
      {"Alt+X", [] { PressWith(VK_MENU, 'X'); }, [&] { return ticked(L"終了追従(&X)"); }},
      {"Alt+I", [] { PressWith(VK_MENU, 'I'); }, [&] { return ticked(L"最小化追従(&I)"); }},
      {"Alt+U", [] { PressWith(VK_MENU, 'U'); },
       [&] {
         std::vector<RemoteNode> nodes = TreeNodes(tree);
         return !::IsWindowEnabled(update) && NodeNamed(nodes, L"Web")->overlay == 0 &&
                NodeNamed(nodes, L"Deep")->overlay == 0 && FocusOf(main) == tree;
       }},
      {"Alt+G", [] { PressWith(VK_MENU, 'G'); },
       [&] {
         HWND edit = reinterpret_cast<HWND>(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0));
         return edit && TextOf(edit) == L"Web";
       }},
      {"Escape in the label", [] { Press(VK_ESCAPE); },
       [&] { return !::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && FindCfgMain() == main; }},
      {"Alt+S", [] { PressWith(VK_MENU, 'S'); },
       [&] { return ::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && names() == withSub; }},
      {"Enter in the label", [] { Press(VK_RETURN); },
       [&] {
         return !::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) &&
                TreeSelected(tree) == NodeNamed(TreeNodes(tree), L"新しいｸﾞﾙｰﾌﾟ")->item;
       }},
      {"Alt+R", [] { PressWith(VK_MENU, 'R'); },
       [&] { return OpenDialog() && TextOf(FocusOf(OpenDialog())) == L"ｷｬﾝｾﾙ"; }},
      {"Escape in the dialog", [] { Press(VK_ESCAPE); },
       [&] {
         return !OpenDialog() && names() == withSub && TextOf(FocusOf(main)) == L"削除(&R)";
       }},
      {"Enter on the focused delete button", [] { Press(VK_RETURN); },
       [&] { return OpenDialog() != nullptr; }},
      {"Tab, Enter in the dialog", [] { Press(VK_TAB); Press(VK_RETURN); },
       [&] { return !OpenDialog() && names().size() == 4; }},
      {"Alt+N", [] { PressWith(VK_MENU, 'N'); },
       [&] { return ::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && names().back() == L"新しいｸﾞﾙｰﾌﾟ"; }},
      {"Escape in the new label", [] { Press(VK_ESCAPE); },
       [&] { return !::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && names().size() == 5; }},
  };
  for (const Step& step : steps) {
    step.press();
    EXPECT_TRUE(PumpUntil(step.done, kAwaitMs)) << step.keys;
  }

  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 3);
  TEstablishGroupInfo* web = stored.Root().Groups(1);
  EXPECT_EQ(web->Actions, 0x0F) << "all four boxes from their keys";
  ASSERT_EQ(web->GroupCount(), 1) << "the new sub-group went with the dialog's first answer";
  EXPECT_EQ(web->Groups(0)->Actions, 0x0F);
  EXPECT_EQ(stored.Root().Groups(2)->Name, "新しいｸﾞﾙｰﾌﾟ");
}

// A group name still being typed when the window closes is saved as typed, whichever way
// the window is closed: by its close box, by Ctrl+Q, or by the resident's close command.
TEST_F(GroupPageTest, ANameBeingTypedIsSavedWhenTheWindowCloses) {
  struct Closer {
    const wchar_t* name;
    std::function<void(HWND main)> close;
  };
  const Closer closers[] = {
      {L"ByCloseBox", [](HWND main) { ::PostMessageW(main, WM_CLOSE, 0, 0); }},
      {L"ByCtrlQ", [](HWND) { PressWith(VK_CONTROL, 'Q'); }},
      {L"ByResident",
       [](HWND) {
         ResidentProcess closing(ShippedFile(L"Orvan.exe"), L"/CLOSE");
         EXPECT_EQ(closing.WaitForExit(), 0u);
       }},
  };
  for (const Closer& closer : closers) {
    SCOPED_TRACE(win::Cp932FromWide(closer.name));
    std::unique_ptr<ResidentProcess> resident;
    if (closer.name == std::wstring(L"ByResident")) resident = StartResident();
    HWND main = OpenOnGroupPage();
    ASSERT_NE(main, nullptr);
    HWND tree = Tree(main);
    ClickAt(CentreOf(ButtonNamed(main, L"新規作成(&N)")));
    HWND edit = WaitForLabelEdit(tree);
    ASSERT_NE(edit, nullptr);
    ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(closer.name));
    closer.close(main);
    EXPECT_EQ(cfg_->WaitForExit(), 0u);
    cfg_.reset();
    if (resident) {
      EXPECT_EQ(resident->WaitForExit(), 0u);
    }
    Stored stored;
    const TEstablishGroupInfo* last = stored.Root().Groups(stored.Root().GroupCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Name, win::Cp932FromWide(closer.name));
  }
}

// Groups beyond the 32 numbers (a hand edit) cannot be stored: the save names them first.
// Cancel keeps the window and the stored groups; OK saves without them.
TEST_F(GroupPageTest, GroupsBeyondThirtyTwoAreNamedInABoxBeforeTheSaveLeavesThemOut) {
  {
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    for (int i = 0; i < settings::kMaxGroups; ++i)
      ctrl.GroupCtrl().Root().AddGroup(i == 0 ? "(Default)" : "G" + std::to_string(i), 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  // Read after all the numbered ones (keys are listed by name): no number is left for it.
  auto putGroup = [](const std::wstring& key, const wchar_t* name) {
    HKEY k = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, (L"Software\\Quorvane\\Orvandel\\Groups\\" + key).c_str(),
                                0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(k, L"Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                     static_cast<DWORD>((wcslen(name) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(k);
  };
  putGroup(L"9x", L"Extra");
  putGroup(L"9x\\0", L"ExtraSub");
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  const std::vector<std::wstring> names = Names(Tree(main));
  ASSERT_EQ(names.size(), settings::kMaxGroups + 2u);
  EXPECT_EQ(names[names.size() - 2], L"Extra");
  EXPECT_EQ(names.back(), L"  ExtraSub");
  auto box = [&] {
    HWND found = nullptr;
    PumpUntil([&] {
      found = ::FindWindowW(L"#32770", kCfgTitle);
      return found && ::IsWindowVisible(found);
    }, kAwaitMs);
    return found;
  };
  auto boxText = [](HWND b) {
    for (HWND s : ChildrenOfClass(b, L"Static"))
      if (TextOf(s).find(L"32") != std::wstring::npos) return TextOf(s);
    return std::wstring();
  };

  ::PostMessageW(main, WM_CLOSE, 0, 0);
  HWND first = box();
  ASSERT_NE(first, nullptr) << "no box before the save";
  const std::wstring text = boxText(first);
  EXPECT_NE(text.find(L"Extra (ｴﾝﾄﾘ 0 件)"), std::wstring::npos) << win::Cp932FromWide(text);
  EXPECT_EQ(text.find(L"ExtraSub"), std::wstring::npos) << "it goes with its parent";
  ::PostMessageW(first, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(first); }, kAwaitMs));
  EXPECT_TRUE(::IsWindow(main)) << "Cancel keeps the window";
  EXPECT_TRUE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups\\9x")) << "and the stored groups";

  ::PostMessageW(main, WM_CLOSE, 0, 0);
  HWND second = box();
  ASSERT_NE(second, nullptr);
  ::PostMessageW(second, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(cfg_->WaitForExit(), 0u);
  cfg_.reset();
  Stored stored;
  EXPECT_EQ(stored.Root().GroupCount(), settings::kMaxGroups);
  EXPECT_FALSE(KeyExists(L"Software\\Quorvane\\Orvandel\\Groups\\9x"));
}

// A group name shows at once as it will be stored: a letter code page 932 lacks turns into
// what the store will hold while it is typed, and the tree and the store get the same.
TEST_F(GroupPageTest, AGroupNameShowsLettersOutsideTheCodePageAsTheyWillBeStored) {
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickAt(CentreOf(ButtonNamed(main, L"新規作成(&N)")));
  HWND edit = WaitForLabelEdit(tree);
  ASSERT_NE(edit, nullptr);
  const std::wstring typed = L"Caf\u00E9 \u20AC \uD55C";
  const std::wstring stored = win::WideFromCp932(win::Cp932FromWide(typed));
  ASSERT_NE(stored, typed) << "the letters are outside the code page";
  ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
  EXPECT_TRUE(PumpUntil([&] { return TextOf(edit) == stored; }, kAwaitMs))
      << win::Cp932FromWide(TextOf(edit));
  Press(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(edit); }, kAwaitMs));
  ExpectNames(tree, {L"(Default)", stored});
  Save(main);
  EXPECT_EQ(win::WideFromCp932(Stored().Root().Groups(1)->Name), stored);
}

}  // namespace
}  // namespace orv::test
