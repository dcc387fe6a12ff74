// The position/snap page: whether and how the position display shows while a window is
// moved or sized, and how windows snap to the grid. Nothing here changes the settings
// before a save.
#pragma once

#include <vector>

#include "components/checkboxex/CheckBoxEx.h"
#include "core/cfgpages/PageValues.h"
#include "core/settings/EstablishCtrl.h"
#include "forms/Component.h"
#include "forms/Edit.h"
#include "forms/GroupBox.h"
#include "forms/Label.h"
#include "forms/Panel.h"
#include "forms/RadioButton.h"
#include "forms/UpDown.h"

namespace orv::configurator {

class PosSnapPage : public forms::Component {
 public:
  // Makes the page's controls on its sheet; false when a control could not be made.
  bool Build(forms::Panel& sheet);
  void Load(const settings::TEstablishCtrl& establish);
  void Save(settings::TEstablishCtrl& establish) const;

  // The controls, by the names the help and the tests use.
  components::TCheckBoxEx& CheckViewPos() { return *checks_[kViewPos]; }
  components::TCheckBoxEx& CheckViewCenter() { return *checks_[kViewCenter]; }
  components::TCheckBoxEx& CheckCtrlKeyViewPos() { return *checks_[kCtrlKeyViewPos]; }
  components::TCheckBoxEx& Check(int index) { return *checks_[static_cast<size_t>(index)]; }
  forms::Edit& EditGridSizeHorz() { return *gridEdits_[0].edit; }
  forms::Edit& EditGridSizeVert() { return *gridEdits_[1].edit; }
  forms::UpDown& UpDownGridSize() { return *upDown_; }
  forms::RadioButton& SnapAction(int item) { return *snapActions_[static_cast<size_t>(item)]; }

  // The check boxes in the order of the table in PosSnapPage.cpp.
  enum CheckIndex {
    kViewPos, kViewCenter, kCtrlKeyViewPos, kMovePos, kMoveSize, kResizePos, kResizeSize,
    kShiftKeySnap, kVisibleFrame, kCheckCount
  };

 private:
  struct GridEdit {
    forms::Edit* edit = nullptr;
    cfgpages::GridEditValue value;
  };

  void CheckViewPosClick();
  void EditGridSizeEnter(GridEdit& grid);
  void EditGridSizeExit(GridEdit& grid);

  std::vector<components::TCheckBoxEx*> checks_;
  GridEdit gridEdits_[2];
  forms::UpDown* upDown_ = nullptr;
  std::vector<forms::RadioButton*> snapActions_;
};

}  // namespace orv::configurator
