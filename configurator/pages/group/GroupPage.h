// Page 0, "ｸﾞﾙｰﾌﾟの登録": the groups. It holds the group tree while it is shown and drives
// the tree on both pages: building it, selection, label editing, its keys, double-click,
// and dragging groups (and entries from the entry list) onto it. Its buttons make, update
// and delete groups; its four boxes are the group's follow actions.
#pragma once

#include <array>
#include <functional>

#include <vector>

#include "configurator/pages/Page.h"
#include "core/settings/EstablishGroupInfo.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/GroupBox.h"
#include "forms/Label.h"
#include "forms/Panel.h"
#include "forms/TreeView.h"
#include "win/base/Handles.h"

namespace orv::configurator {

// Images of the shared 16×16 list used by the tree.
inline constexpr int kGroupImage = 0;
inline constexpr int kGroupSelectedImage = 1;

class GroupPage : public Page {
 public:
  using Page::Page;

  bool Build(orv::forms::Panel& sheet) override;
  void DpiChanged() override;  // the group name's bold font

  // The panel the group tree sits on while page 0 is shown.
  orv::forms::Panel& TreePanel() { return *PanelGrpGroupTree; }
  orv::forms::Button& UpdateButton() { return *BitBtnGrpUpdate; }

  // Fills the tree with one node per group below the settings' root, in order and nesting.
  void BuildGroupTree();
  // Binds the tree's behaviour (both pages) once the frame has made it; `treePanels` are
  // the panels it moves between, which receive its notifications.
  void AttachTree(std::initializer_list<orv::forms::Panel*> treePanels);

  // The group of the selected node (FCurrentGroup), or nullptr.
  orv::settings::TEstablishGroupInfo* CurrentGroup() const;
  // The node whose group is `group`, or nullptr.
  orv::forms::TreeNode FindGroupNode(const orv::settings::TEstablishGroupInfo* group) const;
  // Selection handling: the page shows the selected group.
  void ShowGroup(const orv::settings::TEstablishGroupInfo& group);

  // Button actions (also reached by keys).
  void NewGroupClick();
  void NewSubGroupClick();
  void UpdateClick();
  void DeleteClick();
  void EditNameClick();

  // An entry dragged from the entry list is dropped on the tree: the entry page says which
  // entry (nullptr when none) and removes its list item when it was moved.
  std::function<orv::settings::TEstablishWindowInfo*()> draggedEntry;
  std::function<void()> entryMoved;
  // Starts a drag of the entry list's selected entry onto the tree.
  void BeginEntryDrag();
  // A group or entry drag is under way; CancelDrag ends it without a drop (Escape).
  bool Dragging() const { return drag_ != Drag::None; }
  void CancelDrag() { EndDrag(nullptr); }

 private:
  void AddGroupNodes(orv::forms::TreeNode parent, const orv::settings::TEstablishGroupInfo& group);
  orv::forms::TreeNode AddGroupNode(orv::forms::TreeNode parent,
                                    orv::settings::TEstablishGroupInfo& group);
  void MarkSubtree(orv::forms::TreeNode node);
  std::array<bool, 4> ActionTicks() const;
  orv::forms::Reply TreeNotify(const orv::forms::Message& msg);
  void TreeKey(WORD key);
  void TreeDblClick();
  void ExpandAll(orv::forms::TreeNode node);
  // The node whose row lies at a point of the tree's client area (on its label, picture,
  // indent, button or right of its label), or nullptr.
  orv::forms::TreeNode NodeAt(POINT client) const;
  // Whether a drop at a point of the tree's client area would change anything: the
  // highlighted drop target and the cursor follow the pointer with it.
  bool DropAccepted(POINT client, orv::forms::TreeNode target) const;
  void DragMoved(POINT client);
  // The tree takes the mouse for an entry drag once the list has finished its own press.
  void TakeMouseForEntryDrag();
  // Ends a drag: a drop where the button was released (client coordinates of the tree), or
  // nothing when `dropAt` is nullptr.
  void EndDrag(const POINT* dropAt);
  void DropGroup(orv::forms::TreeNode target);
  void DropEntry(orv::forms::TreeNode target);

  orv::forms::Panel* PanelGrpGroupTree = nullptr;
  orv::forms::Label* Label9 = nullptr;
  orv::forms::Label* LabelGroupName = nullptr;
  orv::forms::Button* BitBtnGrpEditName = nullptr;
  orv::forms::GroupBox* GroupGrpAct = nullptr;
  std::array<orv::forms::CheckBox*, 4> actionBoxes_{};  // move, active, exit, minimise
  orv::forms::Button* BitBtnGrpNew = nullptr;
  orv::forms::Button* BitBtnGrpNewSub = nullptr;
  orv::forms::Button* BitBtnGrpUpdate = nullptr;
  orv::forms::Button* BitBtnGrpDel = nullptr;
  orv::win::UniqueFont boldFont_;

  enum class Drag { None, Group, Entry };
  Drag drag_ = Drag::None;
  bool dragHasMouse_ = false;  // the tree holds the mouse for the drag under way
  HCURSOR dragCursor_ = nullptr;
  enum class DropCursor { kNone, kDrop, kNoDrop };
  DropCursor dropCursor_ = DropCursor::kNone;  // what the cursor shows during the drag
  orv::win::UniqueIcon ownDragCursor_;  // when the drag cursor had to be loaded
  bool editing_ = false;  // a label is being edited: the tree's keys are its own
  // The handlers on the shared tree and on both pages' tree panels, windows this page does
  // not own: taken off first when the page goes.
  std::vector<orv::forms::ScopedBinding> treeBindings_;
};

}  // namespace orv::configurator
