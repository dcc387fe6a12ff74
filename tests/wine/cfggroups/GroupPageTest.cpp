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

// Takes the first tree view among the main window's children; `at(0)` throws when there is none,
// so a page without a tree ends the test with an exception rather than a null handle.
HWND Tree(HWND main) { return ChildrenOfClass(main, L"SysTreeView32").at(0); }
HWND Bar(HWND main) { return ChildrenOfClass(main, L"msctls_statusbar32").at(0); }

// Matches the whole caption, accelerator marker included, so "更新" alone would not find "更新(&U)".
// With no match it records a non-fatal failure and returns null, and the test goes on.
HWND ButtonNamed(HWND main, const std::wstring& caption) {
  for (HWND b : ChildrenOfClass(main, L"Button"))
    if (TextOf(b) == caption) return b;
  ADD_FAILURE() << "no button " << win::Cp932FromWide(caption);
  return nullptr;
}

// Key down, key up, then 40 ms of pumping, so the program has handled one key before the next one
// is sent.
void Press(WORD vk) {
  Key(vk, true);
  Key(vk, false);
  PumpFor(40);
}

// Control is released only after Press has pumped, so the program sees Control held while the
// letter goes down and up.
void PressCtrl(WORD vk) {
  Key(VK_CONTROL, true);
  Press(vk);
  Key(VK_CONTROL, false);
  PumpFor(40);
}

// Each node's text is indented by two spaces per depth level, so one vector comparison checks both
// order and nesting. For example, "Child" at depth 1 becomes "  Child".
std::vector<std::wstring> Names(HWND tree) {
  std::vector<std::wstring> names;
  for (const RemoteNode& n : TreeNodes(tree)) names.push_back(std::wstring(n.depth * 2, L' ') + n.text);
  return names;
}

// Returns the first node whose text matches exactly, as a pointer into `nodes`, or null when none
// matches.
const RemoteNode* NodeNamed(const std::vector<RemoteNode>& nodes, const std::wstring& text) {
  for (const RemoteNode& n : nodes)
    if (n.text == text) return &n;
  return nullptr;
}

// Centre of the item's rectangle. For example, left 10 and right 50 give x = 30. These points feed
// ClickAt and Drag directly, like the empty-space point below that is converted to screen
// coordinates first.
POINT NodeCentre(HWND tree, HTREEITEM item) {
  RECT r = TreeItemRect(tree, item);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Clicks the node and waits up to 3 s for the tree to report it selected. On failure the message
// names what did get selected, the tree's label edit handle and the window holding mouse capture,
// to show whether an open edit or a held capture took the click.
void ClickNode(HWND tree, const std::wstring& text) {
  const RemoteNode* node = NodeNamed(TreeNodes(tree), text);
  ASSERT_NE(node, nullptr) << win::Cp932FromWide(text);
  HTREEITEM item = node->item;
  ClickAt(NodeCentre(tree, item));
  // Gtest builds the streamed message only on failure, so these lambdas run only when the
  // selection did not arrive.
  ASSERT_TRUE(PumpUntil([&] { return TreeSelected(tree) == item; }, 3000))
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
  // Lets the page finish reacting to the new selection, such as refreshing its boxes, before the
  // caller acts.
  PumpFor(100);
}

// The label edit box of the tree, once the user may type into it.
HWND WaitForLabelEdit(HWND tree) {
  // Polls the tree for up to 3 s and returns null if no label edit ever appears; callers assert on
  // that.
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
  // Waiting for the edit window to be destroyed ensures the tree has taken the new label before
  // the caller reads names.
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(edit); }, 3000));
}

// The focused control of the settings program (its one thread).
HWND FocusOf(HWND main) {
  // Reads the focus through the program's thread, because GetFocus on the test's thread would only
  // report that thread's own focus.
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &gui);
  return gui.hwndFocus;
}

// Only BST_CHECKED counts; an indeterminate box reads as not ticked.
bool Ticked(HWND box) { return ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The stored group tree, read as the next start of a program would.
struct Stored {
  // Loads everything in the constructor, so a Stored made after Save sees exactly what was
  // written; one made earlier would not.
  TEstablishCfgCtrl ctrl{&win::OpenUserRegistry};
  Stored() { ctrl.LoadAll(); }
  TEstablishGroupInfo& Root() { return ctrl.GroupCtrl().Root(); }
};

class GroupPageTest : public ConfiguratorTest {
 protected:
  // Starts the program, switches it to the group page by a posted menu command, and judges success
  // by the caption. Returns null if the start failed, and callers assert on that.
  HWND OpenOnGroupPage() {
    HWND main = StartAndWait(cfg_);
    if (!main) return nullptr;
    ::PostMessageW(main, WM_COMMAND, 32771, 0);
    EXPECT_TRUE(PumpUntil([&] { return TextOf(main) == kGroupPageCaption; }, 5000));
    ::SetForegroundWindow(main);
    // Active with a focus: a click from now on is not overtaken by the activation.
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == main && FocusOf(main); }, 5000));
    // A short settle after activation, before the first click.
    PumpFor(300);
    return main;
  }
  // Ctrl+S: saves, and starts the resident (no resident runs here). Its window is awaited
  // so that the fixture closes it before the next test begins.
  void Save(HWND main) {
    ::SetForegroundWindow(main);
    PressCtrl('S');
    // If the save never starts the resident, this shows as a failed expectation after 20 s rather
    // than a hang.
    EXPECT_TRUE(PumpUntil([] { return FindResidentWindow() != nullptr; }, 20000));
    PumpFor(200);
  }
  // `cfg_` stays null if StartAndWait never set it; then only the base teardown runs.
  void TearDown() override {
    if (cfg_) CloseCfg(*cfg_);
    ConfiguratorTest::TearDown();
  }
  // Owns the running program: set through StartAndWait, closed in TearDown.
  std::unique_ptr<ResidentProcess> cfg_;
};

TEST_F(GroupPageTest, NewGroupSubGroupInheritedActionsAndRenameRules) {
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickAt(CentreOf(ButtonNamed(main, L"新規作成(&N)")));
  FinishLabelEdit(tree, L"Web");
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Web"}));
  // An overlay of 0 is the tree's modified mark; -1 means no mark, as checked after the save
  // below.
  EXPECT_EQ(NodeNamed(TreeNodes(tree), L"Web")->overlay, 0) << "the new group is marked";

  HWND move = ButtonNamed(main, L"移動追従(&M)");
  HWND active = ButtonNamed(main, L"ｱｸﾃｨﾌﾞ追従(&A)");
  HWND exit = ButtonNamed(main, L"終了追従(&X)");
  HWND update = ButtonNamed(main, L"更新(&U)");
  // Update stays off until a box changes. Two ticks enable it, and applying them turns it off
  // again.
  EXPECT_FALSE(::IsWindowEnabled(update));
  ClickAt(CentreOf(move));
  ClickAt(CentreOf(active));
  EXPECT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(update) != FALSE; }, 2000));
  ClickAt(CentreOf(update));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindowEnabled(update); }, 2000));

  ClickAt(CentreOf(ButtonNamed(main, L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)")));
  FinishLabelEdit(tree, L"");  // an empty name keeps the new group's name
  // The sub-group becomes the last child of the selected group, one level deeper.
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Web", L"  新しいｸﾞﾙｰﾌﾟ"}));
  EXPECT_TRUE(Ticked(move));
  // Boxes ticked on the parent show as ticked and locked on the child, while the unticked exit box
  // stays free.
  EXPECT_FALSE(::IsWindowEnabled(move)) << "inherited from the parent";
  EXPECT_TRUE(Ticked(active));
  EXPECT_FALSE(::IsWindowEnabled(active));
  EXPECT_FALSE(Ticked(exit));
  EXPECT_TRUE(::IsWindowEnabled(exit));

  // Unticking active follow on the parent leaves it set on the sub-group, now changeable.
  ClickNode(tree, L"Web");
  // Unticks active follow on Web and applies that with update.
  ClickAt(CentreOf(active));
  ClickAt(CentreOf(update));
  ClickNode(tree, L"新しいｸﾞﾙｰﾌﾟ");
  // The sub-group kept its own copy of active follow, now free because the parent no longer sets
  // it; move stays locked since Web still has it.
  EXPECT_TRUE(Ticked(active));
  EXPECT_TRUE(::IsWindowEnabled(active));
  EXPECT_FALSE(::IsWindowEnabled(move));

  // Renaming: "(Default)" is refused with a message, "(default)" is allowed.
  Press(VK_F2);
  FinishLabelEdit(tree, L"(Default)");
  // The refusal appears in status bar part 1, and the label keeps its old name.
  EXPECT_EQ(StatusText(Bar(main), 1), L"(Default)という名称のグループを新たに作成することはできません。");
  EXPECT_EQ(Names(tree).back(), L"  新しいｸﾞﾙｰﾌﾟ");
  Press(VK_F2);
  // The check is case-sensitive, so only the exact "(Default)" is refused.
  FinishLabelEdit(tree, L"(default)");
  EXPECT_EQ(Names(tree).back(), L"  (default)");

  // The default group's label cannot be edited at all.
  ClickNode(tree, L"(Default)");
  Press(VK_F2);
  PumpFor(300);
  // A zero edit handle means F2 opened no label edit.
  EXPECT_EQ(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);

  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 2);
  // Groups(0) is "(Default)", so Web is at index 1. Its flags are move only, after active was
  // taken back.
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
    // Writes `kMaxGroups` top-level groups, "(Default)" then G1 and onwards, before the program
    // starts. The count of 32 checked below is that limit.
    TEstablishCfgCtrl ctrl(&win::OpenUserRegistry);
    for (int i = 0; i < settings::kMaxGroups; ++i)
      ctrl.GroupCtrl().Root().AddGroup(i == 0 ? "(Default)" : "G" + std::to_string(i), 0);
    // The block ends `ctrl` before the program reads the registry.
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ASSERT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 32);
  // Both creation buttons are refused at the limit: a status message, no new node and no open
  // label edit.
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
  // Doomed's subtree holds 3 + 4 = 7 entries, the count the dialog must report; (Default)'s own
  // entry d0 is outside it.
  for (const char* c : {"a0", "a1", "a2"}) a->AddEntry(c, "");
  for (const char* c : {"b0", "b1", "b2", "b3"}) b->AddEntry(c, "");
  ASSERT_FALSE(ctrl.SaveAll().failed);
}

// Looks up the dialog by window class and caption, and polls up to 5 s until it is also visible.
HWND WaitForDialog() {
  HWND dialog = nullptr;
  PumpUntil([&] {
    dialog = ::FindWindowW(L"TFormQueryGrpDel", L"グループの削除");
    return dialog && ::IsWindowVisible(dialog);
  }, 5000);
  return dialog;
}

// A single look without waiting; a hidden dialog counts as closed.
HWND OpenDialog() {
  HWND dialog = ::FindWindowW(L"TFormQueryGrpDel", L"グループの削除");
  return dialog && ::IsWindowVisible(dialog) ? dialog : nullptr;
}

// Scans only the dialog's direct children and returns the first text containing "グループ以下に", or an
// empty string. Both the name and the count are searched in that one text.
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
  // Clicking Doomed and then pressing Up reselects (Default) by key, so the tree has the focus
  // when Delete is pressed.
  ClickNode(tree, L"Doomed");
  Press(VK_UP);
  MouseMoveTo({2, 2});  // away from the window: no hint may take the status bar's place
  PumpFor(200);
  // Delete on the default group gives only the status message, with no dialog.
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
  // The 7 is 3 from A plus 4 from B; Doomed has none of its own.
  EXPECT_NE(DialogText(dialog).find(L"グループ以下に 7 件のウィンドウ情報があります。"), std::wstring::npos);
  Press(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(dialog) || !::IsWindow(dialog); }, 3000));
  // All four groups remain: (Default), Doomed, A and B.
  EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), 4);

  // Move the entries to (Default): deepest groups first, appended after its own.
  Press(VK_DELETE);
  dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  ClickAt(CentreOf(::FindWindowExW(dialog, nullptr, L"Button", L"登録情報は(Default)に移動")));
  // Doomed and both its sub-groups are gone, leaving only (Default).
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1; }, 3000));
  Save(main);
  {
    Stored stored;
    ASSERT_EQ(stored.Root().GroupCount(), 1);
    TEstablishGroupInfo* def = stored.Root().Groups(0);
    std::string captions;
    for (int i = 0; i < def->EntryCount(); ++i) captions += def->Entries(i)->Caption + " ";
    // d0 stays first, then A's three entries, then B's four.
    EXPECT_EQ(captions, "d0 a0 a1 a2 b0 b1 b2 b3 ");
  }
}

TEST_F(GroupPageTest, DeletingWithTheEntriesFreesTheWholeSubtree) {
  StoreDeletionTree();
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickNode(tree, L"Doomed");
  // The same deletion reached through the button instead of the Delete key.
  ClickAt(CentreOf(ButtonNamed(main, L"削除(&R)")));
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  ClickAt(CentreOf(::FindWindowExW(dialog, nullptr, L"Button", L"登録情報も削除")));
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1; }, 3000));
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)"}));
  // After the deletion the selection moves to a remaining group instead of being left empty.
  EXPECT_NE(TreeSelected(tree), nullptr) << "another group is selected";
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 1);
  // Only d0 is left: A's and B's entries went with the subtree.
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
  // Dropping (Default) onto Other makes it Other's child.
  Drag(NodeCentre(tree, NodeNamed(TreeNodes(tree), L"(Default)")->item),
       NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Other")->item), 8);
  PumpFor(300);
  MouseMoveTo({2, 2});  // after a drag the pointer is moved once more before the next press
  PumpFor(100);
  ASSERT_EQ(Names(tree), (std::vector<std::wstring>{L"First", L"Other", L"  (Default)"}));

  // The nodes are chosen with keys: a press soon after a drag may land elsewhere in Wine.
  ASSERT_TRUE(PumpUntil([&] { return FocusOf(main) == tree; }, 3000));
  // Presses a key and waits up to 3 s until the named node is the selected one.
  auto select = [&](WORD key, const wchar_t* name) {
    Press(key);
    ASSERT_TRUE(PumpUntil([&] { return TreeSelected(tree) == NodeNamed(TreeNodes(tree), name)->item; },
                          3000)) << win::Cp932FromWide(name);
  };
  select(VK_HOME, L"First");
  // First has no sub-groups, so Down moves from First to Other.
  select(VK_DOWN, L"Other");
  Press(VK_DELETE);
  EXPECT_TRUE(PumpUntil([&] {
    return StatusText(Bar(main), 1) == L"(Default)グループを削除することはできません。";
  }, 3000)) << "a group holding the default group stays";
  // The refusal comes before any dialog, so none opens.
  EXPECT_EQ(OpenDialog(), nullptr);

  select(VK_HOME, L"First");
  Press(VK_DELETE);
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  for (WORD key : {VK_TAB, VK_TAB, VK_SPACE}) Press(key);  // "登録情報は(Default)に移動"
  // First is gone, leaving Other and its child (Default).
  ASSERT_TRUE(PumpUntil([&] { return ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 2; }, 3000));
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 1);
  ASSERT_EQ(stored.Root().Groups(0)->GroupCount(), 1);
  // The default group is now found under Other, at Root → Groups(0) → Groups(0).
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
  ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND,
                 reinterpret_cast<LPARAM>(NodeNamed(TreeNodes(tree), L"Parent")->item));
  PumpFor(200);
  // Drags from the node's centre, then nudges the pointer one pixel past the drop point before
  // anything else is pressed.
  auto drag = [&](const std::wstring& from, POINT to) {
    POINT start = NodeCentre(tree, NodeNamed(TreeNodes(tree), from)->item);
    Drag(start, to, 8);
    PumpFor(300);
    MouseMoveTo({to.x + 1, to.y + 1});
    PumpFor(100);
  };
  const std::vector<std::wstring> before = Names(tree);
  // Dropping a group onto its own child is refused, and the tree stays as it was.
  drag(L"Parent", NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Child")->item));
  EXPECT_EQ(Names(tree), before);

  // Other onto Parent: its last sub-group, with Parent's actions added.
  drag(L"Other", NodeCentre(tree, NodeNamed(TreeNodes(tree), L"Parent")->item));
  EXPECT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Parent", L"  Child", L"  Other"}));
  // The moved group carries the modified mark.
  EXPECT_EQ(NodeNamed(TreeNodes(tree), L"Other")->overlay, 0);

  // Child onto the empty space below the nodes: the last top-level group.
  RECT client{};
  ::GetClientRect(tree, &client);
  // A point 10 px above the bottom of the tree's client area, assumed to lie below the last of the
  // four nodes. It is converted to screen coordinates like the node centres.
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
  // Other took Parent's kFollowExit at the drop and kept it through the later move of Child.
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
  // Two press-and-release pairs 20 ms apart form one double click on (Default).
  for (int i = 0; i < 2; ++i) {
    MouseMoveTo(at);
    MouseButtonAt(at, true);
    MouseButtonAt(at, false);
    PumpFor(20);
  }
  // The page switch shows in the caption, which now names the entry page.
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
  // The list shows (Default)'s two entries, e0 and e1.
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
  // Row 0, e0, has left the shown group, so only e1 remains.
  EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 1);
  // Moving an entry marks no group, unlike moving or changing a group.
  for (const RemoteNode& n : TreeNodes(tree)) EXPECT_EQ(n.overlay, -1) << "no group is marked";
  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 2);
  ASSERT_EQ(stored.Root().Groups(0)->EntryCount(), 1);
  EXPECT_EQ(stored.Root().Groups(0)->Entries(0)->Caption, "e1");
  ASSERT_EQ(stored.Root().Groups(1)->EntryCount(), 2);
  // Other now holds o0 followed by e0.
  EXPECT_EQ(stored.Root().Groups(1)->Entries(1)->Caption, "e0") << "appended at the end";
}

// ORV_SHOT_PAUSE_MS=n leaves the window on the screen for a screenshot.
void PauseForShot(const char* what) {
  // Without the variable nothing happens. A value that is not a number gives 0 from atoi, so there
  // is no pause.
  if (const char* pause = std::getenv("ORV_SHOT_PAUSE_MS")) {
    // Flushed so the line is visible before the pause starts.
    std::printf("shot: %s\n", what);
    std::fflush(stdout);
    PumpFor(static_cast<DWORD>(std::atoi(pause)));
  }
}

// What the 16x16 cell left of a node's label shows, read from the screen: the grey of the
// unselected stack, the frame edge that both stacks have, and the red of the "UP" mark.
struct NodeCell {
  // Pixel counts, one per colour range.
  int grey = 0, edge = 0, red = 0;
};

// True when each channel lies within 11 of the target; for green 0xA5 that is 0x9A to 0xB0.
bool Near(COLORREF c, int r, int g, int b) {
  return std::abs(GetRValue(c) - r) < 12 && std::abs(GetGValue(c) - g) < 12 &&
         std::abs(GetBValue(c) - b) < 12;
}

// Reads actual screen pixels in the 20 columns left of the label over its full height, so the tree
// must be visible and uncovered. The three target colours lie far enough apart that a pixel can
// match only one of them.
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
    // Parent and Child both start with kFollowMove.
    root.AddGroup("Parent", settings::kFollowMove)->AddGroup("Child", settings::kFollowMove);
    root.AddGroup("Other", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickNode(tree, L"Parent");
  // Numpad * expands Parent fully, so Child is drawn and can be read.
  Press(VK_MULTIPLY);
  ClickAt(CentreOf(ButtonNamed(main, L"終了追従(&X)")));
  ClickAt(CentreOf(ButtonNamed(main, L"更新(&U)")));  // marks Parent and Child
  MouseMoveTo({2, 2});
  PumpFor(500);
  // Read once after the update; the item handles below come from this list.
  std::vector<RemoteNode> nodes = TreeNodes(tree);
  ASSERT_EQ(Names(tree), (std::vector<std::wstring>{L"(Default)", L"Parent", L"  Child", L"Other"}));
  // Parent is selected by the click and marked by update; Child is marked with it; the others are
  // neither.
  struct Case {
    const wchar_t* node;
    bool selected, marked;
  } const cases[] = {
      {L"(Default)", false, false}, {L"Parent", true, true},
      {L"Child", false, true},      {L"Other", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(win::Cp932FromWide(c.node));
    NodeCell cell = ReadNodeCell(tree, NodeNamed(nodes, c.node)->item);
    EXPECT_GT(cell.edge, 10) << "a stack of frames is drawn";
    if (c.selected) {
      EXPECT_LT(cell.grey, 4) << "the selected picture is the white stack";
    } else {
      EXPECT_GT(cell.grey, 20) << "the unselected picture is the grey stack";
    }
    if (c.marked) {
      EXPECT_GT(cell.red, 30) << "the UP mark lies over the picture";
    } else {
      EXPECT_EQ(cell.red, 0) << "no mark";
    }
  }
  PauseForShot("group page, narrow");

  // A wide window: the same page, wider; the tree keeps its width.
  RECT before = WindowRect(tree);
  ::SetWindowPos(main, nullptr, 0, 0, 1000, 560, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntil([&] { return WindowRect(main).right - WindowRect(main).left == 1000; }, 3000);
  PumpFor(300);
  // Only the page grows; the tree's width is compared with the earlier one.
  EXPECT_EQ(WindowRect(tree).right - WindowRect(tree).left, before.right - before.left);
  PauseForShot("group page, wide");
}

// Like PressCtrl, with Alt (VK_MENU) held instead.
void PressAlt(WORD vk) {
  Key(VK_MENU, true);
  Press(vk);
  Key(VK_MENU, false);
  PumpFor(40);
}

// False when no node has this text; otherwise reads only the expanded bit of the item's state.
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
    // Three nested levels, so numpad + and numpad * can be told apart.
    root.AddGroup("Web", 0)->AddGroup("Mail", 0)->AddGroup("Deep", 0);
    ASSERT_FALSE(ctrl.SaveAll().failed);
  }
  HWND main = OpenOnGroupPage();
  ASSERT_NE(main, nullptr);
  HWND tree = Tree(main);
  ClickNode(tree, L"Web");
  ASSERT_TRUE(PumpUntil([&] { return FocusOf(main) == tree; }, 3000));

  // Tab walks the page as it is laid out (the update button is off until a box changes);
  // Shift+Tab goes back.
  const std::vector<std::wstring> order = {L"ｸﾞﾙｰﾌﾟ名変更(&G)", L"移動追従(&M)", L"ｱｸﾃｨﾌﾞ追従(&A)",
                                           L"終了追従(&X)", L"最小化追従(&I)", L"新規作成(&N)",
                                           L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)", L"削除(&R)", L"(tree)"};
  // Nine Tabs record, per stop, the focused control's caption, or "(tree)". The last Tab wraps
  // back to the tree.
  std::vector<std::wstring> walked;
  for (size_t i = 0; i < order.size(); ++i) {
    Press(VK_TAB);
    PumpFor(60);
    HWND focus = FocusOf(main);
    walked.push_back(focus == tree ? L"(tree)" : TextOf(focus));
  }
  EXPECT_EQ(walked, order);
  // Shift+Tab from the tree lands on the delete button; the Tab after it returns to the tree,
  // where the steps begin.
  Key(VK_SHIFT, true);
  Press(VK_TAB);
  Key(VK_SHIFT, false);
  EXPECT_TRUE(PumpUntil([&] { return TextOf(FocusOf(main)) == L"削除(&R)"; }, 2000));
  Press(VK_TAB);

  HWND update = ButtonNamed(main, L"更新(&U)");
  auto ticked = [&](const wchar_t* box) { return Ticked(ButtonNamed(main, box)); };
  auto names = [&] { return Names(tree); };
  // The new sub-group goes after Mail's subtree as Web's last child.
  const std::vector<std::wstring> withSub = {L"(Default)", L"Web", L"  Mail", L"    Deep",
                                             L"  新しいｸﾞﾙｰﾌﾟ"};
  // Each step names its keys for the failure message, presses them, and is polled up to 3 s until
  // `done`. The steps run in order, and each relies on the state the previous one left.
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
      {"Alt+M", [] { PressAlt('M'); },
       [&] { return ticked(L"移動追従(&M)") && ::IsWindowEnabled(update); }},
      {"Alt+A", [] { PressAlt('A'); }, [&] { return ticked(L"ｱｸﾃｨﾌﾞ追従(&A)"); }},
      {"Alt+X", [] { PressAlt('X'); }, [&] { return ticked(L"終了追従(&X)"); }},
      {"Alt+I", [] { PressAlt('I'); }, [&] { return ticked(L"最小化追従(&I)"); }},
      {"Alt+U", [] { PressAlt('U'); },
       [&] {
         std::vector<RemoteNode> nodes = TreeNodes(tree);
         // Update marks Web and its descendants, Deep included, turns itself off and hands the
         // focus back to the tree.
         return !::IsWindowEnabled(update) && NodeNamed(nodes, L"Web")->overlay == 0 &&
                NodeNamed(nodes, L"Deep")->overlay == 0 && FocusOf(main) == tree;
       }},
      {"Alt+G", [] { PressAlt('G'); },
       [&] {
         // Alt+G opens the label edit on the selected group with its current name.
         HWND edit = reinterpret_cast<HWND>(::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0));
         return edit && TextOf(edit) == L"Web";
       }},
      {"Escape in the label", [] { Press(VK_ESCAPE); },
       [&] { return !::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && FindCfgMain() == main; }},
      {"Alt+S", [] { PressAlt('S'); },
       [&] { return ::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && names() == withSub; }},
      {"Enter in the label", [] { Press(VK_RETURN); },
       [&] {
         // Enter keeps the default name and leaves the new sub-group selected. Alt+R then opens
         // the dialog with Cancel focused.
         return !::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) &&
                TreeSelected(tree) == NodeNamed(TreeNodes(tree), L"新しいｸﾞﾙｰﾌﾟ")->item;
       }},
      {"Alt+R", [] { PressAlt('R'); },
       [&] { return OpenDialog() && TextOf(FocusOf(OpenDialog())) == L"ｷｬﾝｾﾙ"; }},
      {"Escape in the dialog", [] { Press(VK_ESCAPE); },
       [&] {
         // Escape closes the dialog with nothing deleted and returns the focus to the delete
         // button, so the next Enter presses that button again.
         return !OpenDialog() && names() == withSub && TextOf(FocusOf(main)) == L"削除(&R)";
       }},
      {"Enter on the focused delete button", [] { Press(VK_RETURN); },
       [&] { return OpenDialog() != nullptr; }},
      {"Tab, Enter in the dialog", [] { Press(VK_TAB); Press(VK_RETURN); },
       [&] { return !OpenDialog() && names().size() == 4; }},
      {"Alt+N", [] { PressAlt('N'); },
       [&] { return ::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && names().back() == L"新しいｸﾞﾙｰﾌﾟ"; }},
      {"Escape in the new label", [] { Press(VK_ESCAPE); },
       [&] { return !::SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0) && names().size() == 5; }},
  };
  for (const Step& step : steps) {
    step.press();
    EXPECT_TRUE(PumpUntil(step.done, 3000)) << step.keys;
  }

  Save(main);
  Stored stored;
  ASSERT_EQ(stored.Root().GroupCount(), 3);
  TEstablishGroupInfo* web = stored.Root().Groups(1);
  EXPECT_EQ(web->Actions, 0x0F) << "all four boxes from their keys";
  ASSERT_EQ(web->GroupCount(), 1) << "the new sub-group went with the dialog's first answer";
  // With the new sub-group deleted, Groups(0) is Mail, stored with the same flags after the
  // update.
  EXPECT_EQ(web->Groups(0)->Actions, 0x0F);
  // The group made by Alt+N and left by Escape keeps its default name and comes last.
  EXPECT_EQ(stored.Root().Groups(2)->Name, "新しいｸﾞﾙｰﾌﾟ");
}

}  // namespace
}  // namespace orv::test
