// The finder panel's controls: the desktop viewer with its "非表示ｳｨﾝﾄﾞｳ" box and its
// "最新表示" button, and the group "ﾌｧｲﾝﾀﾞｰﾂｰﾙ" with the cross-hair, the box that hides
// the settings window while dragging and the owner button. They are made on the entry
// page's PanelFinder and move as a whole between it and the floating finder window.
#pragma once

#include <functional>
#include <vector>

#include "configurator/pages/finder/DesktopView.h"
#include "configurator/pages/finder/FinderImage.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/Component.h"
#include "forms/GroupBox.h"
#include "forms/Panel.h"

namespace orv::configurator {

// Designed size of the panel that holds the controls.
inline constexpr int kFinderPanelHeight = 251;

class FinderPanel : public orv::forms::Component {
 public:
  // Makes the controls on `panel` (the entry page's PanelFinder).
  bool Build(orv::forms::Panel& panel);

  DesktopView& View() { return *desktopView_; }
  orv::forms::CheckBox& FindHideWnd() { return *CheckFindHideWnd; }
  orv::forms::CheckBox& HideThisWnd() { return *CheckFindHideThisWnd; }
  orv::forms::Button& RefreshButton() { return *BtnFindRefresh; }
  orv::forms::Button& OwnerButton() { return *BtnFindOwner; }
  orv::forms::GroupBox& ToolGroup() { return *GroupFinderTool; }
  FinderImage& CrossHair() { return *ImageFinder; }
  // The cross-hair picture at the cursor size for the scale the windows are laid out with
  // (FinderCursorSize(forms::UiDpi())), for the cursor while dragging.
  HICON CursorPicture();

 private:
  DesktopView* desktopView_ = nullptr;  // PanelFindDesktopView with DesktopPanel
  orv::forms::CheckBox* CheckFindHideWnd = nullptr;
  orv::forms::Button* BtnFindRefresh = nullptr;
  orv::forms::GroupBox* GroupFinderTool = nullptr;
  FinderImage* BaseImage = nullptr;
  FinderImage* ImageFinder = nullptr;
  orv::forms::CheckBox* CheckFindHideThisWnd = nullptr;
  orv::forms::Button* BtnFindOwner = nullptr;

  FinderIcon basePicture_{L"Z_FINDERBASE"};
  FinderIcon crossPicture_{L"Z_FINDERCROSS"};
  FinderIcon cursorPicture_{L"Z_FINDERCROSS"};
};

// The size of the finder cursor on a display of `dpi`: the cursor size the system shows
// (32, 48 or 64 pixels) nearest the cross-hair's scaled 32 pixels; halfway between two,
// the larger.
int FinderCursorSize(int dpi);

// crFinder: the cross-hair as a cursor, its hot spot at the centre of the cross. nullptr
// when the picture is missing.
HCURSOR MakeFinderCursor(HICON crossHair);

}  // namespace orv::configurator
