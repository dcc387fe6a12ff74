/*
 * Builds the group page and drives the group tree, which mirrors the settings' group hierarchy.
 * Each node's item data points at its TEstablishGroupInfo; AddGroupNode sets it and GroupOf reads
 * it back. Buttons, keys and label edits change the model first, then the affected nodes, and mark
 * changed nodes with an overlay. Two kinds of drag share one state (drag_, dragHasMouse_): a group
 * drag begun by the tree's own notification, and an entry drag begun from outside through
 * BeginEntryDrag. Both track the pointer with DragMoved and finish in EndDrag, which hands a drop
 * to DropGroup or DropEntry.
 */
#include "configurator/pages/group/GroupPage.h"

#include <windowsx.h>

#include <string>
#include <utility>

#include "configurator/SettingsWindow.h"
#include "configurator/pages/common/ShownAsStored.h"
#include "configurator/pages/group/QueryGrpDel.h"
#include "core/grouppage/GroupRules.h"
#include "core/grouppage/GroupTreeOps.h"
#include "forms/Dpi.h"
#include "forms/Font.h"
#include "forms/Form.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"

namespace orv::configurator {

using orv::forms::Placement;
using orv::forms::TreeNode;
using orv::settings::TEstablishGroupInfo;
using orv::settings::TEstablishWindowInfo;
using orv::win::Cp932FromWide;
using orv::win::WideFromCp932;
namespace gp = orv::grouppage;

namespace {

// Overlay shown on nodes whose group was created, renamed, moved or had its actions updated on
// this page.
constexpr int kModifiedMark = 0;  // overlay image 0
constexpr int kNoMark = -1;
// Posted to the tree: take the mouse for the entry drag that has begun.
constexpr UINT kTakeMouse = WM_APP + 0x32;
// The system's drag-and-drop "move" cursor, kept with the drag-and-drop library.
constexpr WORD kSystemMoveCursor = 2;

// The system's drag cursor (the one its drag and drop shows for a move), read from the
// library in the system folder; nullptr when it cannot be had.
HCURSOR LoadSystemDragCursor() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
  // Zero means failure, and a value of MAX_PATH or more is the size the path would need; either
  // way the buffer holds no usable folder name.
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder) + L"\\ole32.dll";
  // The library is mapped only as a source of resources, so none of its code runs; the handle is
  // freed when this function returns.
  orv::win::UniqueModule library(::LoadLibraryExW(
      path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!library) return nullptr;
  // Without LR_SHARED the cursor is a separate object that outlives the freed library, and the
  // caller must destroy it.
  return static_cast<HCURSOR>(::LoadImageW(library.get(), MAKEINTRESOURCEW(kSystemMoveCursor),
                                           IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
}

// A null node gives nullptr, and so does a node whose data was cleared to 0, as DeleteClick does
// before deleting.
TEstablishGroupInfo* GroupOf(const orv::forms::TreeView& tree, TreeNode node) {
  return node ? reinterpret_cast<TEstablishGroupInfo*>(tree.Data(node)) : nullptr;
}

// The button belongs to the sheet; nullptr on a failed creation lets Build stop with false.
orv::forms::Button* MakeButton(orv::forms::Panel& sheet, Placement at, const wchar_t* caption,
                               const wchar_t* hint, DWORD help) {
  auto& button = sheet.Own<orv::forms::Button>();
  if (!button.Create(at, {caption})) return nullptr;
  button.hint = hint;
  button.helpContext = help;
  return &button;
}

}  // namespace

bool GroupPage::Build(orv::forms::Panel& sheet) {
  orv::forms::PanelStyle plain;
  plain.bevelOuter = orv::forms::Bevel::kNone;
  PanelGrpGroupTree = &sheet.Own<orv::forms::Panel>();
  // Docked to the left, this panel holds the tree while the group page is shown; the tree itself
  // belongs to frame_.
  if (!PanelGrpGroupTree->Create(Placement{&sheet, 0, 0, 200, 100}, plain)) return false;
  PanelGrpGroupTree->SetAlign(orv::forms::Align::kLeft);

  Label9 = &sheet.Own<orv::forms::Label>();
  if (!Label9->Create(Placement{&sheet, 210, 10, 64, 14}, {L"ｸﾞﾙｰﾌﾟ名："})) return false;
  LabelGroupName = &sheet.Own<orv::forms::Label>();
  if (!LabelGroupName->Create(Placement{&sheet, 274, 10, 224, 14}, {L""})) return false;
  // Called only after LabelGroupName exists, since it sets that label's font.
  DpiChanged();

  BitBtnGrpEditName = MakeButton(sheet, {&sheet, 208, 30, 130, 25}, L"ｸﾞﾙｰﾌﾟ名変更(&G)",
                                 L"グループ名を変更します。(Default)グループは変更不可能です。", 10104);
  if (!BitBtnGrpEditName) return false;
  BitBtnGrpEditName->onClick = [this] { EditNameClick(); };

  GroupGrpAct = &sheet.Own<orv::forms::GroupBox>();
  if (!GroupGrpAct->Create(Placement{&sheet, 208, 66, 290, 128}, L"ｸﾞﾙｰﾌﾟの動作")) return false;
  GroupGrpAct->helpContext = 10105;
  auto& explanation = GroupGrpAct->Own<orv::forms::Label>();
  if (!explanation.Create(Placement{GroupGrpAct, 10, 18, 272, 40},
                          {L"ウィンドウの動作に合わせてグループ内の他のウィンドウも動作させることができます。"
                           L"サブグループは必ず親グループの設定を引き継ぎます。",
                           true})) {
    return false;
  }
  // Captions and hints are in the order of gp::kActionBoxBits, which ShowGroup and ActionTicks
  // index by the same i.
  struct ActionBox {
    const wchar_t* caption;
    const wchar_t* hint;
  } const boxes[] = {
      {L"移動追従(&M)", L"ウィンドウの移動にグループ内の他のウィンドウが追従して移動するようになります。"},
      {L"ｱｸﾃｨﾌﾞ追従(&A)", L"ウィンドウのアクティブにグループ内の他のウィンドウが追従するようになります。"},
      {L"終了追従(&X)", L"ウィンドウの終了にグループ内の他のウィンドウが追従して終了するようになります。"},
      {L"最小化追従(&I)",
       L"ウィンドウの最小化／復元にグループ内の他のウィンドウが追従して最小化／復元するようになります。"},
  };
  for (size_t i = 0; i < actionBoxes_.size(); ++i) {
    auto& box = GroupGrpAct->Own<orv::forms::CheckBox>();
    // Two columns and two rows: i = 0..3 lands at (16,70), (150,70), (16,96) and (150,96).
    int left = i % 2 ? 150 : 16;
    int top = 70 + static_cast<int>(i / 2) * 26;
    if (!box.Create(Placement{GroupGrpAct, left, top, 130, 20}, {boxes[i].caption})) return false;
    box.hint = boxes[i].hint;
    box.helpContext = 10105;
    // A tick only marks the page modified; the group's Actions change when UpdateClick runs.
    box.onClick = [this] { frame_.SetGroupModified(true); };
    actionBoxes_[i] = &box;
  }

  BitBtnGrpNew = MakeButton(sheet, {&sheet, 208, 204, 140, 25}, L"新規作成(&N)",
                            L"新規にグループを作成します。", 10106);
  BitBtnGrpNewSub = MakeButton(sheet, {&sheet, 358, 204, 140, 25}, L"ｻﾌﾞｸﾞﾙｰﾌﾟ作成(&S)",
                               L"選択しているグループにサブグループを作成します。", 10106);
  BitBtnGrpUpdate = MakeButton(sheet, {&sheet, 208, 236, 140, 25}, L"更新(&U)",
                               L"選択されているグループの情報を更新します。", 10106);
  BitBtnGrpDel = MakeButton(sheet, {&sheet, 358, 236, 140, 25}, L"削除(&R)",
                            L"選択されているグループを削除します。", 10106);
  if (!BitBtnGrpNew || !BitBtnGrpNewSub || !BitBtnGrpUpdate || !BitBtnGrpDel) return false;
  BitBtnGrpNew->onClick = [this] { NewGroupClick(); };
  BitBtnGrpNewSub->onClick = [this] { NewSubGroupClick(); };
  BitBtnGrpUpdate->onClick = [this] { UpdateClick(); };
  BitBtnGrpDel->onClick = [this] { DeleteClick(); };
  // Starts disabled, since nothing has been edited yet.
  BitBtnGrpUpdate->SetEnabled(false);
  return true;
}

void GroupPage::DpiChanged() {
  orv::forms::FontSpec bold;
  // The bold font is rebuilt at the current scale on each call, at the scaled 12 pixels.
  bold.pixels = orv::forms::Scale(12);
  bold.bold = true;
  orv::win::UniqueFont font = orv::forms::CreateFontFrom(bold);
  LabelGroupName->SetFont(font.get());
  boldFont_ = std::move(font);  // the old one goes once the label no longer uses it
}

// Turns the frame's tree into the group tree: styles, indent and message handlers are added to the
// existing window, and each binding is kept in treeBindings_.
void GroupPage::AttachTree(std::initializer_list<orv::forms::Panel*> treePanels) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  // Label editing by the tree itself (a slow second click) and the page's own rules.
  ::SetWindowLongPtrW(tree.Handle(), GWL_STYLE,
                      ::GetWindowLongPtrW(tree.Handle(), GWL_STYLE) | TVS_EDITLABELS |
                          TVS_SHOWSELALWAYS);
  ::SendMessageW(tree.Handle(), TVM_SETINDENT, 19, 0);
  // The tree's notifications go to whichever panel is its parent at the time, so every panel that
  // can hold it gets the handler; TreeNotify ignores notifications from other controls.
  for (orv::forms::Panel* panel : treePanels)
    treeBindings_.emplace_back(
        panel->On(WM_NOTIFY, [this](const orv::forms::Message& m) { return TreeNotify(m); }));
  // The double click acts here, before the tree's own handling (which would toggle the node
  // once more).
  treeBindings_.emplace_back(tree.On(WM_LBUTTONDBLCLK, [this](const orv::forms::Message&) {
    TreeDblClick();
    return orv::forms::Handled();
  }));
  // Where the pointer was when the move or the release happened, not where it is by the
  // time the message is handled: a drop lands where the button was let go.
  treeBindings_.emplace_back(tree.On(WM_MOUSEMOVE, [this](const orv::forms::Message& m) {
    if (drag_ != Drag::None) DragMoved({GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
    return orv::forms::NotHandled();
  }));
  treeBindings_.emplace_back(tree.On(WM_LBUTTONUP, [this](const orv::forms::Message& m) {
    POINT at{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    if (drag_ != Drag::None) EndDrag(&at);
    return orv::forms::NotHandled();
  }));
  treeBindings_.emplace_back(tree.On(kTakeMouse, [this](const orv::forms::Message&) {
    TakeMouseForEntryDrag();
    return orv::forms::Handled();
  }));
  // A drag ends without a drop when the tree loses the mouse (another program came
  // forward, a system box opened): no release will come.
  treeBindings_.emplace_back(tree.On(WM_CAPTURECHANGED, [this](const orv::forms::Message&) {
    if (drag_ != Drag::None && dragHasMouse_) EndDrag(nullptr);
    return orv::forms::NotHandled();
  }));
  // A group name being typed shows at once as it will be stored.
  treeBindings_.emplace_back(tree.On(WM_COMMAND, [this](const orv::forms::Message& m) {
    // The label edit box is a child of the tree, so its EN_CHANGE arrives here as WM_COMMAND;
    // every other command passes on.
    HWND edit = TreeView_GetEditControl(frame_.GroupTree().Handle());
    if (HIWORD(m.wParam) == EN_CHANGE && edit && reinterpret_cast<HWND>(m.lParam) == edit)
      ShowAsStored(edit);
    return orv::forms::NotHandled();
  }));
  // When the system cursor cannot be had, the arrow shows for an accepted drop.
  ownDragCursor_.reset(LoadSystemDragCursor());
  dragCursor_ = ownDragCursor_ ? ownDragCursor_.get() : ::LoadCursorW(nullptr, IDC_ARROW);
  if (!ownDragCursor_) orv::win::TraceLine("configurator: no system drag cursor, the arrow stands in");
}

// With redraw off, all nodes are cleared and added again from the root group. The root itself gets
// no node: its children become the top-level nodes.
void GroupPage::BuildGroupTree() {
  orv::forms::TreeView& tree = frame_.GroupTree();
  tree.SetRedraw(false);
  tree.Clear();
  AddGroupNodes(nullptr, frame_.Establish().GroupCtrl().Root());
  tree.SetRedraw(true);
}

TreeNode GroupPage::AddGroupNode(TreeNode parent, TEstablishGroupInfo& group) {
  return frame_.GroupTree().Add(parent, WideFromCp932(group.Name), reinterpret_cast<LPARAM>(&group),
                                kGroupImage, kGroupSelectedImage);
}

void GroupPage::AddGroupNodes(TreeNode parent, const TEstablishGroupInfo& group) {
  // Depth first: each child's node is added, then that child's sub-groups under it, so siblings
  // keep the model's order.
  for (int i = 0; i < group.GroupCount(); ++i) {
    TEstablishGroupInfo* child = group.Groups(i);
    AddGroupNodes(AddGroupNode(parent, *child), *child);
  }
}

// The selected node's group, or nullptr when nothing is selected.
TEstablishGroupInfo* GroupPage::CurrentGroup() const {
  const orv::forms::TreeView& tree = frame_.GroupTree();
  return GroupOf(tree, tree.Selected());
}

TreeNode GroupPage::FindGroupNode(const TEstablishGroupInfo* group) const {
  TreeNode found = nullptr;
  const orv::forms::TreeView& tree = frame_.GroupTree();
  // Walks every node and keeps the first whose data is the group; nullptr when none matches.
  tree.ForEach([&](TreeNode node) {
    if (!found && GroupOf(tree, node) == group) found = node;
  });
  return found;
}

void GroupPage::ShowGroup(const TEstablishGroupInfo& group) {
  LabelGroupName->SetText(WideFromCp932(group.Name));
  for (size_t i = 0; i < actionBoxes_.size(); ++i) {
    // Box i shows bit kActionBoxBits[i], and gp::ActionBoxEnabled decides whether the box can be
    // changed for this group.
    actionBoxes_[i]->SetChecked((group.Actions & gp::kActionBoxBits[i]) != 0);
    actionBoxes_[i]->SetEnabled(gp::ActionBoxEnabled(group, gp::kActionBoxBits[i]));
  }
}

std::array<bool, 4> GroupPage::ActionTicks() const {
  std::array<bool, 4> ticks{};
  for (size_t i = 0; i < ticks.size(); ++i) ticks[i] = actionBoxes_[i]->Checked();
  return ticks;
}

// Marks only the descendants, not node itself; callers mark the node on their own.
void GroupPage::MarkSubtree(TreeNode node) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  for (TreeNode child = tree.FirstChild(node); child; child = tree.Next(child)) {
    tree.SetOverlay(child, kModifiedMark);
    MarkSubtree(child);
  }
}

// Writes the four ticks to the selected group as bits and lets its sub-groups take them over
// through gp::InheritActions. It then marks the node and its whole subtree, since any of them may
// have changed. With no selection, only the modified state is cleared.
void GroupPage::UpdateClick() {
  orv::forms::TreeView& tree = frame_.GroupTree();
  if (TEstablishGroupInfo* group = CurrentGroup()) {
    group->Actions = gp::GroupActionsFromPage(ActionTicks());
    tree.SetOverlay(tree.Selected(), kModifiedMark);
    gp::InheritActions(*group);
    MarkSubtree(tree.Selected());
  }
  // The button turns itself off: the keyboard goes back to the tree instead of nowhere.
  bool focusOnButton = ::GetFocus() == BitBtnGrpUpdate->Handle();
  frame_.SetGroupModified(false);
  if (focusOnButton) tree.SetFocus();
}

void GroupPage::NewGroupClick() {
  // A negative free group number means no more groups can be made.
  if (frame_.Establish().GroupCtrl().FreeGroupNo() < 0) {
    frame_.ShowStatus(WideFromCp932(gp::kStatusGroupLimit));
    return;
  }
  orv::forms::TreeView& tree = frame_.GroupTree();
  // A new top-level group goes under the root with no actions and is shown as a top-level node.
  TEstablishGroupInfo* group = frame_.Establish().GroupCtrl().Root().AddGroup(gp::kNewGroupName, 0);
  TreeNode node = AddGroupNode(nullptr, *group);
  tree.Select(node);
  tree.SetOverlay(node, kModifiedMark);
  // The tree must have the focus before a label edit can start.
  tree.SetFocus();
  TreeView_EditLabel(tree.Handle(), node);
}

void GroupPage::NewSubGroupClick() {
  if (frame_.Establish().GroupCtrl().FreeGroupNo() < 0) {
    frame_.ShowStatus(WideFromCp932(gp::kStatusGroupLimit));
    return;
  }
  TEstablishGroupInfo* parent = CurrentGroup();
  if (!parent) return;
  orv::forms::TreeView& tree = frame_.GroupTree();
  // A sub-group starts with its parent's actions.
  TEstablishGroupInfo* group = parent->AddGroup(gp::kNewGroupName, parent->Actions);
  TreeNode node = AddGroupNode(tree.Selected(), *group);
  tree.Select(node);
  tree.SetOverlay(node, kModifiedMark);
  // Opens the parent so the new node is visible before its name is edited.
  TreeView_EnsureVisible(tree.Handle(), node);
  tree.SetFocus();
  TreeView_EditLabel(tree.Handle(), node);
}

void GroupPage::EditNameClick() {
  orv::forms::TreeView& tree = frame_.GroupTree();
  if (TreeNode node = tree.Selected()) {
    tree.SetFocus();
    TreeView_EditLabel(tree.Handle(), node);
  }
}

void GroupPage::DeleteClick() {
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeNode node = tree.Selected();
  // With no selection the group is nullptr, and the same status is shown.
  TEstablishGroupInfo* group = GroupOf(tree, node);
  // The default group stays, also as part of a deleted parent's subtree.
  if (!group || !gp::CanDeleteGroup(*group)) {
    frame_.ShowStatus(WideFromCp932(gp::kStatusKeepDefault));
    return;
  }
  // The dialog needs a form as its owner; if the frame is not a Form, nothing is deleted.
  auto* form = dynamic_cast<orv::forms::Form*>(&frame_);
  if (!form) return;
  TFormQueryGrpDel dialog(form->App());
  dialog.DelGroupName = WideFromCp932(group->Name);
  dialog.DelEntryCount = gp::CountEntries(*group);
  int answer = dialog.Execute(form->Handle());
  // Cancel leaves everything as it is. Moving the entries needs a target group first; without one,
  // nothing is deleted.
  if (answer == TFormQueryGrpDel::kCancel) return;
  if (answer == TFormQueryGrpDel::kMoveEntries) {
    TEstablishGroupInfo* target = gp::EntryMoveTarget(frame_.Establish().GroupCtrl().Root(), *group);
    if (!target) {
      frame_.ShowStatus(WideFromCp932(gp::kStatusNoMoveTarget));
      return;
    }
    gp::MoveEntriesTo(*target, *group);
  }
  group->MoveTo(nullptr);  // frees the group, its sub-groups and their entries
  // Clear the node's data first: the selection moving on must not see the freed group.
  TVITEMW item{};
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  item.hItem = node;
  item.lParam = 0;
  ::SendMessageW(tree.Handle(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  tree.Delete(node);
}

orv::forms::Reply GroupPage::TreeNotify(const orv::forms::Message& msg) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(msg.lParam);
  orv::forms::TreeView& tree = frame_.GroupTree();
  // Only notifications from the group tree are handled.
  if (hdr->hwndFrom != tree.Handle()) return orv::forms::NotHandled();
  switch (hdr->code) {
    case TVN_BEGINLABELEDITW: {
      const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(hdr);
      TEstablishGroupInfo* group = GroupOf(tree, info->item.hItem);
      // Returning TRUE to TVN_BEGINLABELEDIT cancels the edit, so a group that gp::CanRenameGroup
      // refuses never gets an edit box. editing_ keeps keys typed into the box away from TreeKey.
      bool allowed = group && gp::CanRenameGroup(*group);
      editing_ = allowed;
      return orv::forms::Handled(allowed ? FALSE : TRUE);
    }
    case TVN_ENDLABELEDITW: {
      editing_ = false;
      const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(hdr);
      TEstablishGroupInfo* group = GroupOf(tree, info->item.hItem);
      // A null text means the edit was cancelled; FALSE keeps the old label.
      if (!group || !info->item.pszText) return orv::forms::Handled(FALSE);
      // The name is checked and stored in the settings' code page, while the tree and the label
      // keep the wide text.
      std::string text = Cp932FromWide(info->item.pszText);
      switch (gp::CheckRename(text)) {
        case gp::Rename::KeepSilently:
          return orv::forms::Handled(FALSE);
        case gp::Rename::KeepRefused:
          frame_.ShowStatus(WideFromCp932(gp::kStatusNoDefaultName));
          return orv::forms::Handled(FALSE);
        case gp::Rename::Accept:
          group->Name = text;
          LabelGroupName->SetText(info->item.pszText);
          tree.SetOverlay(info->item.hItem, kModifiedMark);
          // TRUE lets the tree take the typed text as the node's label.
          return orv::forms::Handled(TRUE);
      }
      return orv::forms::Handled(FALSE);
    }
    case TVN_KEYDOWN:
      if (!editing_) TreeKey(reinterpret_cast<const NMTVKEYDOWN*>(hdr)->wVKey);
      return orv::forms::Handled(0);
    case TVN_BEGINDRAGW: {
      // A drag starts without the press giving the tree the focus; the keys go on with the
      // moved group.
      tree.SetFocus();
      // DropAccepted and DropGroup read the selected node as the moved group, so the dragged node
      // is selected here.
      tree.Select(reinterpret_cast<const NMTREEVIEWW*>(hdr)->itemNew.hItem);
      drag_ = Drag::Group;
      ::SetCapture(tree.Handle());
      // Records whether the capture was taken, so that losing the capture ends the drag only when
      // it was held.
      dragHasMouse_ = ::GetCapture() == tree.Handle();
      DragMoved(reinterpret_cast<const NMTREEVIEWW*>(hdr)->ptDrag);
      return orv::forms::Handled(0);
    }
    default:
      return orv::forms::NotHandled();
  }
}

void GroupPage::TreeKey(WORD key) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeNode node = tree.Selected();
  switch (key) {
    case VK_DELETE: DeleteClick(); break;
    // Keypad * opens the whole subtree, and + and - open or close the node; F2 renames and Delete
    // deletes, as the buttons do.
    case VK_MULTIPLY: if (node) ExpandAll(node); break;
    case VK_ADD: if (node) TreeView_Expand(tree.Handle(), node, TVE_EXPAND); break;
    case VK_SUBTRACT: if (node) TreeView_Expand(tree.Handle(), node, TVE_COLLAPSE); break;
    case VK_F2: EditNameClick(); break;
    default: break;
  }
}

void GroupPage::ExpandAll(TreeNode node) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeView_Expand(tree.Handle(), node, TVE_EXPAND);
  for (TreeNode child = tree.FirstChild(node); child; child = tree.Next(child)) ExpandAll(child);
}

void GroupPage::TreeDblClick() {
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeNode node = tree.Selected();
  // With setting 1, a double click switches between the group and entry pages; otherwise it opens
  // the node and never closes it.
  if (frame_.Establish().EtcInfo.GroupDblClickAction == 1) {
    // The tree sits on the group page's panel exactly while page 0 is shown.
    bool onGroupPage = ::GetParent(tree.Handle()) == PanelGrpGroupTree->Handle();
    frame_.SwitchPage(onGroupPage ? 1 : 0);
  } else if (node) {
    TreeView_Expand(tree.Handle(), node, TVE_EXPAND);
  }
}

TreeNode GroupPage::NodeAt(POINT client) const {
  const orv::forms::TreeView& tree = frame_.GroupTree();
  TVHITTESTINFO hit{};
  hit.pt = client;
  TreeNode node = TreeView_HitTest(tree.Handle(), &hit);
  // Only points on a row count; points above, below or beside the rows give nullptr.
  constexpr UINT kOnRow = TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON | TVHT_ONITEMRIGHT;
  return node && (hit.flags & kOnRow) ? node : nullptr;
}

bool GroupPage::DropAccepted(POINT client, TreeNode target) const {
  const orv::forms::TreeView& tree = frame_.GroupTree();
  RECT area{};
  ::GetClientRect(tree.Handle(), &area);
  if (!::PtInRect(&area, client)) return false;  // a drop elsewhere changes nothing
  // An entry needs a group row. A group drop is judged by gp::DecideGroupDrop on the selected
  // (dragged) group and the group under the point, which may be nullptr.
  if (drag_ == Drag::Entry) return target != nullptr;
  const TEstablishGroupInfo* group = GroupOf(tree, tree.Selected());
  return group && gp::DecideGroupDrop(*group, GroupOf(tree, target)) != gp::GroupDrop::Nothing;
}

void GroupPage::DragMoved(POINT client) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeNode target = NodeAt(client);
  const bool accepted = DropAccepted(client, target);
  // The target is highlighted only where a drop would be accepted.
  TreeView_SelectDropTarget(tree.Handle(), accepted ? target : nullptr);
  ::SetCursor(accepted ? dragCursor_ : ::LoadCursorW(nullptr, IDC_NO));
  const DropCursor shown = accepted ? DropCursor::kDrop : DropCursor::kNoDrop;
  // The trace line is written only when the cursor changes, not on every move.
  if (shown != dropCursor_) {
    dropCursor_ = shown;
    orv::win::TraceLine(accepted ? "configurator: tree drag cursor drop"
                                 : "configurator: tree drag cursor no-drop");
  }
}

void GroupPage::BeginEntryDrag() {
  // dragHasMouse_ stays false until the posted message takes the mouse, so a capture change before
  // then does not end this drag.
  drag_ = Drag::Entry;
  dragHasMouse_ = false;
  // The list is still inside its own press, which may give up the mouse on its way out.
  frame_.GroupTree().Post(kTakeMouse);
}

void GroupPage::TakeMouseForEntryDrag() {
  if (drag_ != Drag::Entry || dragHasMouse_) return;
  // The button let go before this came (as far as the input handled so far tells): the
  // drag is over without a drop.
  if ((::GetKeyState(VK_LBUTTON) & 0x8000) == 0) {
    EndDrag(nullptr);
    return;
  }
  orv::forms::TreeView& tree = frame_.GroupTree();
  ::SetCapture(tree.Handle());
  dragHasMouse_ = ::GetCapture() == tree.Handle();
  POINT at{};
  ::GetCursorPos(&at);
  ::ScreenToClient(tree.Handle(), &at);
  // The cursor's current position, in the tree's client coordinates, serves as the first move.
  DragMoved(at);
}

void GroupPage::EndDrag(const POINT* dropAt) {
  // The state is cleared before ReleaseCapture, because releasing sends WM_CAPTURECHANGED, whose
  // handler would otherwise end the drag a second time with no drop.
  Drag kind = drag_;
  drag_ = Drag::None;
  dragHasMouse_ = false;
  dropCursor_ = DropCursor::kNone;
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeView_SelectDropTarget(tree.Handle(), nullptr);
  if (::GetCapture() == tree.Handle()) ::ReleaseCapture();
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // nullptr means the drag was cancelled: highlight, mouse and cursor are reset and nothing moves.
  if (!dropAt) return;
  // Over the tree at all? A drop elsewhere on the window changes nothing.
  RECT area{};
  ::GetClientRect(tree.Handle(), &area);
  if (!::PtInRect(&area, *dropAt)) return;
  TreeNode target = NodeAt(*dropAt);
  if (kind == Drag::Group) DropGroup(target);
  if (kind == Drag::Entry) DropEntry(target);
}

void GroupPage::DropGroup(TreeNode target) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  TreeNode node = tree.Selected();
  TEstablishGroupInfo* group = GroupOf(tree, node);
  if (!group) return;
  TEstablishGroupInfo* targetGroup = GroupOf(tree, target);
  gp::GroupDrop decision = gp::DecideGroupDrop(*group, targetGroup);
  if (decision == gp::GroupDrop::Nothing) return;
  TEstablishGroupInfo& root = frame_.Establish().GroupCtrl().Root();
  // A group moved to the top level goes under the root in the model and gets no parent node in the
  // tree.
  TEstablishGroupInfo* newParent = decision == gp::GroupDrop::ToTopLevel ? &root : targetGroup;
  group->MoveTo(newParent);
  // The node moves with its subtree: made anew at its place from the model.
  tree.SetRedraw(false);
  // The old node is deleted only after the new node and its sub-groups have been added from the
  // model.
  TreeNode moved = AddGroupNode(decision == gp::GroupDrop::ToTopLevel ? nullptr : target, *group);
  AddGroupNodes(moved, *group);
  tree.Delete(node);
  if (target) tree.Expand(target);
  tree.SetRedraw(true);
  tree.Select(moved);
  // The new parent's actions pass down to the moved subtree before its nodes are marked.
  gp::InheritActions(*newParent);
  MarkSubtree(moved);
  ShowGroup(*group);
  // ShowGroup has just put the group's own actions on the boxes, so UpdateClick writes them back
  // unchanged and clears the modified state.
  UpdateClick();
}

void GroupPage::DropEntry(TreeNode target) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  // A drop on the group that is already selected changes nothing.
  if (!target || target == tree.Selected() || !draggedEntry) return;
  TEstablishWindowInfo* entry = draggedEntry();
  TEstablishGroupInfo* group = GroupOf(tree, target);
  if (!entry || !group) return;
  entry->MoveTo(group);
  // The entry is marked modified before the owner is told through entryMoved.
  entry->Modified = true;
  if (entryMoved) entryMoved();
}

}  // namespace orv::configurator
