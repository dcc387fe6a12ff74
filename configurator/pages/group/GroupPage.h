// Page 0, "ｸﾞﾙｰﾌﾟの登録": the groups. It holds the group tree while it is shown, builds
// the tree from the settings and keeps the update button's state with the group page's
// modified flag.
#pragma once

#include "configurator/pages/Page.h"
#include "core/settings/EstablishGroupInfo.h"
#include "forms/Button.h"
#include "forms/Panel.h"
#include "forms/TreeView.h"

namespace orv::configurator {

// Images of the shared 16×16 list used by the tree.
inline constexpr int kGroupImage = 0;
inline constexpr int kGroupSelectedImage = 1;

class GroupPage : public Page {
 public:
  using Page::Page;

  bool Build(orv::forms::Panel& sheet) override;

  // The panel the group tree sits on while page 0 is shown.
  orv::forms::Panel& TreePanel() { return *PanelGrpGroupTree; }
  orv::forms::Button& UpdateButton() { return *BitBtnGrpUpdate; }

  // Fills the tree with one node per group below the settings' root, in order and nesting.
  void BuildGroupTree();

 private:
  void AddGroupNodes(orv::forms::TreeNode parent, const orv::settings::TEstablishGroupInfo& group);

  orv::forms::Panel* PanelGrpGroupTree = nullptr;
  orv::forms::Button* BitBtnGrpUpdate = nullptr;
};

}  // namespace orv::configurator
