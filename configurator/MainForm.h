// TFormOrvanCfgMain, the settings window: the page selector on the left, the five pages
// (each a part of its own under pages/), the status bar with the OK / ｷｬﾝｾﾙ / 適用 panel
// buttons, the popup menu, and saving with notice to the resident.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "configurator/Frame.h"
#include "configurator/PageSelector.h"
#include "configurator/pages/PagePart.h"
#include "configurator/pages/design/DesignPage.h"
#include "configurator/pages/entry/EntryPage.h"
#include "configurator/pages/finder/FinderPanel.h"
#include "configurator/pages/finder/FormFinder.h"
#include "configurator/pages/etc/EtcPage.h"
#include "configurator/pages/group/GroupPage.h"
#include "configurator/pages/possnap/PosSnapPage.h"
#include "core/cfgwindow/StartSwitches.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "core/settings/EstablishWindowInfo.h"
#include "core/store/StoreProblem.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/ImageList.h"
#include "forms/PageControl.h"
#include "forms/Panel.h"
#include "forms/PopupMenu.h"
#include "forms/StatusBar.h"
#include "forms/TreeView.h"
#include "win/base/Handles.h"

namespace orv::configurator {

// The configurator's own WM_COMMAND identifiers (to its own window).
inline constexpr unsigned kCmdViewerRefresh = 32769;
inline constexpr unsigned kCmdAbout = 32770;
inline constexpr unsigned kCmdPage = 32771;  // lParam: page 0..4

class MainForm : public orv::forms::Form, public Frame {
 public:
  MainForm(orv::forms::Application& application, const orv::cfgwindow::CfgSwitches& switches);
  ~MainForm() override;

  // Creates the window and everything on it, loads the settings and restores the window
  // (FormCreate). False when that failed part-way: such a window never saves.
  bool Create();
  // Shows the window in its restored state.
  void ShowRestored();
  // What could not be read at the start, in a message box over the shown window (once).
  void ShowLoadProblems();

  // Frame
  orv::settings::TEstablishCfgCtrl& Establish() override { return *FEstablish; }
  orv::forms::TreeView& GroupTree() override { return *TreeGroup; }
  orv::forms::ImageList& SmallImages() override { return ImageListSmall; }
  void SwitchPage(int index) override;
  void ShowStatus(const std::wstring& text) override;
  void ShowDebugStatus(const std::wstring& text) override;
  void SetGroupModified(bool value) override;
  void SetEntryModified(bool value) override;
  bool IsQuickSave() override;
  bool SaveSettings(bool all) override;

  void SaveFormState();
  int ActivePage() const { return PageControl->ActivePage(); }
  orv::forms::PopupMenu& Menu() { return *PopupMenuMain; }

  // The finder tool and the desktop viewer (MainFormFinder.cpp). SetFoundWnd makes `wnd`
  // (nullptr for none) the found window: the page shows it, or its registered entry with
  // AgreementSelect.
  void SetFoundWnd(HWND wnd);
  HWND FoundWnd() const { return FFoundWnd; }
  // The finder panel's controls sit on the entry page (ticked menu item) or in the
  // floating window.
  bool FinderDocked();
  void ToggleFinderDock();  // Ctrl+T
  void FindWindowCommand();  // Ctrl+F
  void RefreshDesktopView();  // Ctrl+R, "最新表示"
  // The desktop viewer is filled the first time it can be seen.
  void FillViewerWhenShown();

  // Menu and panel-button actions.
  void ApplyClick();   // 適用
  void CancelClick();  // ｷｬﾝｾﾙ / 終了
  void ExitClick();    // OK / 保存終了

 protected:
  bool CloseQuery() override;  // the close rule: save unless cancelled
  void OnDestroy() override;

 private:
  // Creation (MainForm.cpp).
  bool BuildControls();
  bool BuildStatusBar();
  bool MakePage(int index);  // false when its controls could not be made
  void BuildMenu();  // MainFormMenu.cpp
  void BindMessages();
  void LoadSettings();
  void RestoreBounds();
  // The tree's and the entry list's pictures in their edition for the scale.
  void LoadSmallPictures();

  // Running (MainFormFrame.cpp).
  orv::forms::Reply OnCommand(const orv::forms::Message& msg);
  void FormResize();
  bool AppMessage(MSG& msg);
  void AppHint(const std::wstring& hint);
  void GroupSelected(orv::forms::TreeNode node);
  void ShowHelpContents();
  void ShowContextHelp(HWND control, DWORD context);
  void ShowAbout();  // PMenuItemAboutClick
  // Laid out again at another scale: what was made for the old one is made again.
  void ScaleChanged();

  // The finder (MainFormFinder.cpp).
  bool BuildFinder();
  bool CreateFinderForm();
  void CaptureWindow(HWND wnd);
  bool SelectFittingEntry(HWND wnd);
  void FinderPress(int button, POINT screen);
  void FinderMove(POINT screen);
  void FinderRelease(int button, POINT screen);
  void FinderCaptureLost();
  void ShowFinderTool();       // the default cursor and the cross-hair picture again
  void ShowAfterFinderDrag();  // the windows hidden for a drag shown again
  void FinderOwnerClick();
  void LiveFollow();
  void ApplyEntryToWindow(WPARAM wnd16, const orv::settings::TEstablishWindowInfo* entry);

  orv::cfgwindow::CfgSwitches switches_;
  std::unique_ptr<orv::settings::TEstablishWindowInfo> FScratchEntry;
  std::unique_ptr<orv::settings::TEstablishCfgCtrl> FEstablish;
  std::vector<orv::store::StoreProblem> loadProblems_;  // until ShowLoadProblems
  bool FSaveOnClose = false;
  bool FGroupModified = false;
  bool FEntryModified = false;
  bool FFinderDragging = false;
  HWND FFoundWnd = nullptr;
  FinderPanel* finder_ = nullptr;
  TFormFinder* FormFinder = nullptr;
  orv::win::UniqueIcon crFinder;  // the cursor while dragging the cross-hair
  bool finderFormHidden_ = false;  // the floating window was hidden for a drag
  bool viewerFilled_ = false;  // a refresh of the desktop viewer was asked for
  orv::settings::TEstablishGroupInfo* FCurrentGroup = nullptr;
  bool created_ = false;  // FormCreate ran to its end: only then may the window save
  std::wstring helpFile_;

  orv::forms::ImageList ImageListSmall{16, 16, 8};
  PageSelector pageSelector_;
  orv::forms::Panel* PanelBase = nullptr;
  orv::forms::PageControl* PageControl = nullptr;
  orv::forms::Panel* PanelFormBottom = nullptr;
  orv::forms::StatusBar* StatusBar = nullptr;
  orv::forms::Panel* PanelBtnExit = nullptr;
  orv::forms::Panel* PanelBtnCancel = nullptr;
  orv::forms::Panel* PanelBtnSave = nullptr;
  orv::forms::TreeView* TreeGroup = nullptr;
  orv::forms::PopupMenu* PopupMenuMain = nullptr;

  GroupPage* groupPage_ = nullptr;
  EntryPage* entryPage_ = nullptr;
  PagePart<PosSnapPage>* posSnapPage_ = nullptr;
  PagePart<DesignPage>* designPage_ = nullptr;
  PagePart<EtcPage>* etcPage_ = nullptr;
  // The five pages in page order, and which of them are made (MakePage).
  std::array<Page*, 5> pages_{};
  std::array<bool, 5> made_{};
};

}  // namespace orv::configurator
