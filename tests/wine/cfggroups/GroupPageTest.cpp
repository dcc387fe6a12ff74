// The group page as a user works with it: making, naming and nesting groups, their follow
// actions, the group limit, deleting with the dialog's three answers, and dragging groups.
// Results are read back from the controls and, after Ctrl+S, from the registry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/cfggroups/RemoteControls.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/configurator/ConfiguratorFixture.h"
#include "win/base/Cp932.h"
#include "win/registry/UserRegistry.h"

namespace orv::test {
namespace {

using settings::TEstablishCfgCtrl;
using settings::TEstablishGroupInfo;

const wchar_t kGroupPageCaption[] = L"Orvandelの設定 - ｸﾞﾙｰﾌﾟの登録";

HWND Tree(HWND main) { return ChildrenOfClass(main, L"SysTreeView32").at(0); }
HWND Bar(HWND main) { return ChildrenOfClass(main, L"msctls_statusbar32").at(0); }

HWND ButtonNamed(HWND main, const std::wstring& caption) {
  for (HWND b : ChildrenOfClass(main, L"Button"))
    if (TextOf(b) == caption) return b;
  ADD_FAILURE() << "no button " << win::Cp932FromWide(caption);
  return nullptr;
}

void Press(WORD vk) {
  Key(vk, true);
  Key(vk, false);
  PumpFor(40);
}

void PressCtrl(WORD vk) {
  Key(VK_CONTROL, true);
  Press(vk);
  Key(VK_CONTROL, false);
  PumpFor(40);
}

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

void ClickNode(HWND tree, const std::wstring& text) {
  const RemoteNode* node = NodeNamed(TreeNodes(tree), text);
  ASSERT_NE(node, nullptr) << win::Cp932FromWide(text);
  HTREEITEM item = node->item;
  ClickAt(NodeCentre(tree, item));
  ASSERT_TRUE(PumpUntil([&] { return TreeSelected(tree) == item; }, 3000))
      << "clicking " << win::Cp932FromWide(text) << " selected "
      << (NodeNamed(TreeNodes(tree), text) ? "?" : "-");
  PumpFor(100);
}

// The label edit box of the tree, once the user may type into it.
HWND WaitForLabelEdit(HWND tree) {
  HWND edit = nullptr;
  PumpUntil([&] { return (edit = reinterpret_cast<HWND>(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0))) != nullptr; },
            3000);
  return edit;
}

// Types `text` into the open label edit (as pasted) and ends the edit with Enter.
void FinishLabelEdit(HWND tree, const std::wstring& text) {
  HWND edit = WaitForLabelEdit(tree);
  ASSERT_NE(edit, nullptr) << "label editing did not start";
  ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  Press(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(edit); }, 3000));
}

bool Ticked(HWND box) { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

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
    EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == kGroupPageCaption; }, 5000));
    ::SetForegroundWindow(main);
    PumpFor(500);
    return main;
  }
  void Save(HWND main) {
    ::SetForegroundWindow(main);
    PressCtrl('S');
    PumpFor(500);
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
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Web"}));
  EXPECT_EQ(NodeNamed(TreeNodes(tree), L"Web")->overlay, 0) << "the new group is marked";

  HWND move = ButtonNamed(main, L"移動追従(&M)");
  HWND active = ButtonNamed(main, L"ｱｸﾃｨﾌﾞ追従(&A)");
  HWND exit = ButtonNamed(main, L"終了追従(&X)");
  HWND update = ButtonNamed(main, L"更新(&U)");
  EXPECT_FALSE(::IsWindowEnabled(update));
  ClickAt(CentreOf(move));
  ClickAt(CentreOf(active));
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(update) != FALSE; }, 2000));
  ClickAt(CentreOf(update));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowEnabled(update); }, 2000));

  ClickAt(CentreOf(ButtonNamed(main, L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)")));
  FinishLabelEdit(tree, L"");  // an empty name keeps the new group's name
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Web", L"  新しいｸﾞﾙｰﾌﾟ"}));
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
  EXPECT_TRUE(Ticked(active));
  EXPECT_TRUE(::IsWindowEnabled(active));
  EXPECT_FALSE(::IsWindowEnabled(move));

  // Renaming: "(Default)" is refused with a message, "(default)" is allowed.
  Press(VK_F2);
  FinishLabelEdit(tree, L"(Default)");
  EXPECT_EQ(StatusText(Bar(main), 1), L"(Default)という名称のグループを新たに作成することはできません。");
  EXPECT_EQ(Names(tree).back(), L"  新しいｸﾞﾙｰﾌﾟ");
  Press(VK_F2);
  FinishLabelEdit(tree, L"(default)");
  EXPECT_EQ(Names(tree).back(), L"  (default)");

  // The default group's label cannot be edited at all.
  ClickNode(tree, L"(Default)");
  Press(VK_F2);
  PumpFor(300);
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
    }, 3000)) << win::Cp932FromWide(button);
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
  }, 5000);
  return dialog;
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
  MouseMoveTo({2, 2});  // away from the window: no hint may take the status bar's place
  PumpFor(200);
  Press(VK_DELETE);
  EXPECT_TRUE(PumpUntil([&] {
    return StatusText(Bar(main), 1) == L"(Default)グループを削除することはできません。";
  }, 3000)) << win::Cp932FromWide(StatusText(Bar(main), 1)) << " selected "
            << (TreeSelected(tree) == NodeNamed(TreeNodes(tree), L"(Default)")->item);

  // Cancel (Escape) keeps everything.
  ClickNode(tree, L"Doomed");
  Press(VK_DELETE);
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(DialogText(dialog).find(L"「Doomed」グループを削除します。"), std::wstring::npos);
  EXPECT_NE(DialogText(dialog).find(L"グループ以下に 7 件のウィンドウ情報があります。"), std::wstring::npos);
  Press(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(dialog) || !::IsWindow(dialog); }, 3000));
  EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 4);

  // Move the entries to (Default): deepest groups first, appended after its own.
  Press(VK_DELETE);
  dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  ClickAt(CentreOf(::FindWindowExW(dialog, nullptr, L"Button", L"登録情報は(Default)に移動")));
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1; }, 3000));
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
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1; }, 3000));
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)"}));
  EXPECT_NE(TreeSelected(tree), nullptr) << "another group is selected";
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 1);
  EXPECT_EQ(stored.Root().Groups(0)->EntryCount(), 1);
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
  ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND,
                 reinterpret_cast<LPARAM>(NodeNamed(TreeNodes(tree), L"Parent")->item));
  PumpFor(200);
  auto drag = [&](const std::wstring& from, POINT to) {
    POINT start = NodeCentre(tree, NodeNamed(TreeNodes(tree), from)->item);
    Drag(start, to, 8);
    PumpFor(300);
    MouseMoveTo({to.x + 1, to.y + 1});
    PumpFor(100);
  };
  const std::vector<std::wstring> before = Names(tree);
  drag(L"Parent", NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Child")->item));
  EXPECT_EQ(Names(tree), before);

  // Other onto Parent: its last sub-group, with Parent's actions added.
  drag(L"Other", NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Parent")->item));
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Parent", L"  Child", L"  Other"}));
  EXPECT_EQ(NodeNamed(TreeNodes(tree), L"Other")->overlay, 0);

  // Child onto the empty space below the nodes: the last top-level group.
  RECT client{};
  ::GetClientRect(tree, &client);
  POINT empty{client.right / 2, client.bottom - 10};
  ::ClientToScreen(tree, &empty);
  drag(L"Child", empty);
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Parent", L"  Other", L"Child"}));

  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 3);
  EXPECT_EQ(stored.Root().Groups(2)->Name, "Child");
  ASSERT_EQ(stored.Root().Groups(1)->GroupCount(), 1);
  EXPECT_EQ(stored.Root().Groups(1)->Groups(0)->Name, "Other");
  EXPECT_EQ(stored.Root().Groups(1)->Groups(0)->Actions, settings::kFollowExit);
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
  for (int i = 0; i < 2; ++i) {
    MouseMoveTo(at);
    MouseButtonAt(at, true);
    MouseButtonAt(at, false);
    PumpFor(20);
  }
  EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == L"Orvandelの設定 - ｳｨﾝﾄﾞｳ情報の登録"; }, 3000));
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
  ::SetForegroundWindow(main);
  PumpFor(500);
  HWND tree = Tree(main);
  HWND list = ChildrenOfClass(main, L"SysListView32").at(0);
  ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
  auto dragRowTo = [&](int row, const std::wstring& group) {
    RECT r = ListItemRect(list, row);
    POINT from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClickAt(from);
    PumpFor(800);  // past the double-click time: the drag's press is a press of its own
    Drag(from, NodeCentre(tree, NodeNamed(TreeNodes(tree), group)->item), 8);
    PumpFor(300);
    MouseMoveTo({2, 2});
    PumpFor(100);
  };
  dragRowTo(0, L"(Default)");  // the group already shown
  EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
  dragRowTo(0, L"Other");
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

}  // namespace
}  // namespace orv::test
