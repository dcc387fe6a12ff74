#include "configurator/MainForm.h"

#include <vector>

#include "configurator/ConfiguratorIds.h"
#include "configurator/Pictures.h"
#include "core/cfgwindow/WindowRules.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"
#include "win/base/ProgramFolder.h"
#include "win/base/Trace.h"
#include "win/registry/UserRegistry.h"

namespace orv::configurator {

using orv::forms::Align;
using orv::forms::Placement;

namespace {

constexpr wchar_t kHelpFileName[] = L"Orvan.HLP";
constexpr DWORD kBottomHelp = 10107;
constexpr int kModifiedMarkImage = 7;

orv::forms::PanelStyle Plain() {
  orv::forms::PanelStyle s;
  s.bevelOuter = orv::forms::Bevel::kNone;
  return s;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& b = info.rcMonitor;
  const RECT& w = info.rcWork;
  reinterpret_cast<std::vector<orv::cfgwindow::Monitor>*>(list)->push_back(
      {{b.left, b.top, b.right, b.bottom}, {w.left, w.top, w.right, w.bottom}});
  return TRUE;
}

}  // namespace

MainForm::MainForm(orv::forms::Application& application,
                   const orv::cfgwindow::CfgSwitches& switches)
    : Form(application), switches_(switches) {}

MainForm::~MainForm() = default;

bool MainForm::Create() {
  orv::forms::FormParams params;
  params.className = kMainFormClass;
  params.caption = kApplicationTitle;
  params.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  // Owned by the hidden application window, so it needs its own taskbar button.
  params.exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
  params.width = orv::forms::Scale(orv::cfgwindow::kDesignWidth);
  params.height = orv::forms::Scale(orv::cfgwindow::kDesignHeight);
  params.icon = static_cast<HICON>(
      ::LoadImageW(::GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  if (!CreateForm(params)) return false;

  // FormCreate, in its order.
  FScratchEntry = std::make_unique<orv::settings::TEstablishWindowInfo>(nullptr, "", "");
  helpFile_ = orv::win::ProgramFolder() + kHelpFileName;
  if (!BuildControls()) return false;
  LoadSettings();
  FSaveOnClose = true;
  finder_->HideThisWnd().SetChecked(FEstablish->FormInfo.HideThisWnd);
  finder_->FindHideWnd().SetChecked(FEstablish->FormInfo.FindHideWnd);
  if (FEstablish->GroupCtrl().Root().GroupCount() > 0) {
    groupPage_->BuildGroupTree();
  } else {
    auto* group = FEstablish->GroupCtrl().Root().AddGroup("(Default)", 0);
    TreeGroup->Add(nullptr, L"(Default)", reinterpret_cast<LPARAM>(group), kGroupImage,
                   kGroupSelectedImage);
  }
  RestoreBounds();
  entryPage_->Load(*FEstablish);  // the group tree panel's width and the column widths
  // The other pages are made and filled from the settings when first needed (MakePage).
  SwitchPage(orv::cfgwindow::PageToOpen(FEstablish->FormInfo.ActivePage));
  pageSelector_.SetBackground(FEstablish->FormInfo.PageIconBkGndStartColor,
                              FEstablish->FormInfo.PageIconBkGndEndColor);
  entryPage_->RestoreSort();
  if (orv::forms::TreeNode first = TreeGroup->Root()) {
    TreeGroup->Select(first);
    GroupSelected(first);
  }
  App().onHint = [this](const std::wstring& hint) { AppHint(hint); };
  App().onMessage = [this](MSG& msg) { return AppMessage(msg); };
  App().onShortcut = [this](const MSG& msg) {
    HWND active = ::GetActiveWindow();
    bool ours = active == Handle() || (FormFinder && active == FormFinder->Handle());
    return ours && PopupMenuMain->HandleShortcut(msg);
  };
  if (!CreateFinderForm()) return false;
  created_ = true;
  FillViewerWhenShown();
  orv::win::TraceLine("configurator: window created");
  return true;
}

bool MainForm::BuildControls() {
  LoadSmallPictures();
  PanelFormBottom = &Own<orv::forms::Panel>();
  if (!PanelFormBottom->Create(Placement{this, 0, 0, 600, 19}, Plain())) return false;
  PanelFormBottom->SetAlign(Align::kBottom);
  if (!pageSelector_.Create(*this, App().hintPauseMs, App().hintHidePauseMs)) return false;
  pageSelector_.onPage = [this](int page) { SwitchPage(page); };
  pageSelector_.onTitleDblClick = [this] { PopupMenuMain->Click("PMenuItemAbout"); };

  orv::forms::PanelStyle base = Plain();
  base.borderWidth = 5;
  PanelBase = &Own<orv::forms::Panel>();
  if (!PanelBase->Create(Placement{this, 0, 0, 500, 400}, base)) return false;
  PanelBase->SetAlign(Align::kClient);
  PageControl = &PanelBase->Own<orv::forms::PageControl>();
  if (!PageControl->Create(Placement{PanelBase, 0, 0, 400, 300}, 5)) return false;
  PageControl->SetAlign(Align::kClient);
  if (!BuildStatusBar()) return false;

  groupPage_ = &Own<GroupPage>(*this);
  entryPage_ = &Own<EntryPage>(*this);
  pages_[0] = groupPage_;
  pages_[1] = entryPage_;
  made_[0] = made_[1] = true;
  // The shared tree starts on the group page's panel.
  if (!groupPage_->Build(PageControl->Sheet(0))) return false;
  TreeGroup = &groupPage_->TreePanel().Own<orv::forms::TreeView>();
  if (!TreeGroup->Create(Placement{&groupPage_->TreePanel(), 0, 0, 150, 200})) return false;
  TreeGroup->SetAlign(Align::kClient);
  TreeGroup->SetImages(ImageListSmall);
  TreeGroup->hint = L"登録されているグループの一覧です。";
  TreeGroup->onSelect = [this](orv::forms::TreeNode node) { GroupSelected(node); };
  if (!entryPage_->Build(PageControl->Sheet(1))) return false;
  if (!BuildFinder()) return false;
  groupPage_->AttachTree({&groupPage_->TreePanel(), &entryPage_->TreePanel()});
  // Entries dragged from the list onto the tree.
  entryPage_->onBeginDrag = [this] { groupPage_->BeginEntryDrag(); };
  groupPage_->draggedEntry = [this] { return entryPage_->SelectedEntry(); };
  groupPage_->entryMoved = [this] { entryPage_->RemoveSelectedItem(); };
  entryPage_->markGroupNode = [this](const orv::settings::TEstablishGroupInfo* group) {
    if (orv::forms::TreeNode node = groupPage_->FindGroupNode(group)) TreeGroup->SetOverlay(node, 0);
  };
  posSnapPage_ = &Own<PagePart<PosSnapPage>>(*this);
  designPage_ = &Own<PagePart<DesignPage>>(*this);
  etcPage_ = &Own<PagePart<EtcPage>>(*this);
  pages_[2] = posSnapPage_;
  pages_[3] = designPage_;
  pages_[4] = etcPage_;
  // After an uninstall the window closes without writing the settings back.
  etcPage_->Contents().onCloseWithoutSaving = [this] {
    FSaveOnClose = false;
    Close();
  };
  BuildMenu();
  BindMessages();
  onDpiChanged = [this](int, int) { ScaleChanged(); };
  RECT client{};
  ::GetClientRect(Handle(), &client);
  orv::forms::AlignChildren(Handle(), client);
  return true;
}

// The group and entry pages are made with the window (the group tree and the entry list
// are theirs); the others when first shown, or before the first full save, which takes
// every page's values. A page is filled from the settings as soon as it is made: those
// parts of the settings change only through their page, so it shows what it would have
// shown had it been made at the start.
bool MainForm::MakePage(int index) {
  if (index < 0 || index >= orv::cfgwindow::kPageCount) return false;
  const size_t i = static_cast<size_t>(index);
  if (made_[i]) return true;
  if (!pages_[i] || !pages_[i]->Build(PageControl->Sheet(index))) {
    orv::win::TraceLine("configurator: page " + std::to_string(index) + " could not be made");
    return false;
  }
  pages_[i]->Load(*FEstablish);
  made_[i] = true;
  // Not aligned here: the sheet of a page never shown has no size yet, and aligning in it
  // would squeeze the controls. Its first showing sizes it and lays the page out.
  if (orv::win::TraceEnabled()) orv::win::TraceLine("configurator: page " + std::to_string(index) + " made");
  return true;
}

bool MainForm::BuildStatusBar() {
  StatusBar = &PanelFormBottom->Own<orv::forms::StatusBar>();
  if (!StatusBar->Create(*PanelFormBottom, {152, 0})) return false;
  StatusBar->SetAlign(Align::kClient);
  StatusBar->helpContext = kBottomHelp;
  StatusBar->onResize = [this] {
    StatusBar->UpdateFields();
    StatusBar->ShowSizeGrip(!::IsZoomed(Handle()));
  };
  struct ButtonRow {
    orv::forms::Panel** panel;
    const wchar_t* caption;
    const wchar_t* hint;
    void (MainForm::*action)();
  };
  const ButtonRow buttons[] = {
      {&PanelBtnExit, L"OK",
       L"設定内容を保存して設定画面を終了します。[X]ボタンでの終了も同様です。",
       &MainForm::ExitClick},
      {&PanelBtnCancel, L"ｷｬﾝｾﾙ", L"設定内容を破棄して設定画面を終了します。",
       &MainForm::CancelClick},
      {&PanelBtnSave, L"適用",
       L"設定内容を保存します。O-Vandelが起動していない場合起動させます。",
       &MainForm::ApplyClick},
  };
  int left = 1;
  for (const ButtonRow& b : buttons) {
    orv::forms::PanelStyle style;
    style.caption = b.caption;
    auto& panel = StatusBar->Own<orv::forms::Panel>();
    if (!panel.Create(Placement{StatusBar, left, 2, 50, 15}, style)) return false;
    panel.hint = b.hint;
    panel.helpContext = kBottomHelp;
    orv::forms::Panel* p = &panel;
    panel.onMouseDown = [p](int button, POINT) {
      if (button == VK_LBUTTON) p->SetBevelOuter(orv::forms::Bevel::kLowered);
    };
    panel.onMouseUp = [p](int, POINT) { p->SetBevelOuter(orv::forms::Bevel::kRaised); };
    auto action = b.action;
    panel.onClick = [this, action] { (this->*action)(); };
    *b.panel = p;
    left += 50;
  }
  return true;
}

void MainForm::LoadSmallPictures() {
  LoadPictureStrip(ImageListSmall, kSmallPicturesName);
  ImageListSmall.SetOverlay(kModifiedMarkImage, 0);
}

void MainForm::LoadSettings() {
  FEstablish = std::make_unique<orv::settings::TEstablishCfgCtrl>(&orv::win::OpenUserRegistry);
  FEstablish->FollowDefault = switches_.followDefault;
  orv::store::StoreResult result = FEstablish->LoadAll();
  for (const auto& problem : result.problems) {
    orv::win::TraceLine("configurator: load " + orv::store::ProblemTraceText(problem));
  }
  loadProblems_ = std::move(result.problems);
}

// The stored restored rectangle is in screen coordinates; the window opens there when it
// lies within a monitor's work area, else it is brought onto the nearest one (a rectangle
// stored on a larger screen or at another scale). Nothing stored: centred at the design
// size at this display's scale.
void MainForm::RestoreBounds() {
  std::vector<orv::cfgwindow::Monitor> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  auto r = orv::cfgwindow::OpeningBounds(
      FEstablish->FormInfo.Bounds.data(), monitors,
      orv::forms::Scale(orv::cfgwindow::kDesignWidth),
      orv::forms::Scale(orv::cfgwindow::kDesignHeight), ::GetSystemMetrics(SM_CXSCREEN),
      ::GetSystemMetrics(SM_CYSCREEN));
  ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainForm::ShowRestored() {
  switch (FEstablish ? FEstablish->FormInfo.WndState : 0) {
    case 2:
      ::ShowWindow(Handle(), SW_SHOWMAXIMIZED);
      break;
    case 1:
      ::ShowWindow(Handle(), SW_SHOWMINIMIZED);
      break;
    default:
      ::ShowWindow(Handle(), SW_SHOWNORMAL);
      break;
  }
  ::UpdateWindow(Handle());
}

void MainForm::OnDestroy() {
  App().onHint = nullptr;
  App().onMessage = nullptr;
  App().onShortcut = nullptr;
}

}  // namespace orv::configurator
