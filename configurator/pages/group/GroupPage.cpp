#include "configurator/pages/group/GroupPage.h"

#include "configurator/Frame.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

using orv::forms::Align;
using orv::forms::Placement;

bool GroupPage::Build(orv::forms::Panel& sheet) {
  orv::forms::PanelStyle plain;
  plain.bevelOuter = orv::forms::Bevel::kNone;
  PanelGrpGroupTree = &sheet.Own<orv::forms::Panel>();
  if (!PanelGrpGroupTree->Create(Placement{&sheet, 0, 0, 200, 100}, plain)) return false;
  PanelGrpGroupTree->SetAlign(Align::kLeft);

  BitBtnGrpUpdate = &sheet.Own<orv::forms::Button>();
  if (!BitBtnGrpUpdate->Create(Placement{&sheet, 210, 330, 90, 25}, {L"更新(&U)"})) return false;
  BitBtnGrpUpdate->hint = L"選択されているグループの情報を更新します。";
  BitBtnGrpUpdate->helpContext = 10106;
  BitBtnGrpUpdate->SetEnabled(false);
  return true;
}

void GroupPage::BuildGroupTree() {
  orv::forms::TreeView& tree = frame_.GroupTree();
  tree.SetRedraw(false);
  tree.Clear();
  AddGroupNodes(nullptr, frame_.Establish().GroupCtrl().Root());
  tree.SetRedraw(true);
}

void GroupPage::AddGroupNodes(orv::forms::TreeNode parent,
                              const orv::settings::TEstablishGroupInfo& group) {
  orv::forms::TreeView& tree = frame_.GroupTree();
  for (int i = 0; i < group.GroupCount(); ++i) {
    orv::settings::TEstablishGroupInfo* child = group.Groups(i);
    orv::forms::TreeNode node = tree.Add(parent, orv::win::WideFromCp932(child->Name),
                                         reinterpret_cast<LPARAM>(child), kGroupImage,
                                         kGroupSelectedImage);
    AddGroupNodes(node, *child);
  }
}

}  // namespace orv::configurator
