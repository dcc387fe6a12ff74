#include "resident/MainForm.h"

#include <utility>

#include "core/lookup/CaptionMatcher.h"
#include "core/text/TraceText.h"
#include "hooklib/OrvMan31Api.h"
#include "win/base/ProgramFolder.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "win/base/Cp932.h"
#include "forms/Dpi.h"
#include "win/base/Trace.h"
#include "win/reflect/ShowAgain.h"
#include "win/reflect/WindowCalls.h"
#include "win/registry/UserRegistry.h"

namespace orv::resident {
namespace {

// Design size of the main window; FormShow shrinks it to nothing until it is the position
// display.
constexpr int kDesignWidth = 327;
constexpr int kDesignHeight = 48;

}  // namespace

MainForm::MainForm(orv::forms::Application& application, StartSwitches switches)
    : Form(application), switches_(std::move(switches)), settings_(&orv::win::OpenUserRegistry) {
  BindHookMessages();
  BindOwnMessages();
  BindDisplayMessages();
  BindReflectMessages();
  BindFollowMessages();
  BindTimers();
}

void MainForm::BindDisplayMessages() {
  // Also sent while the window is made, before the display is.
  On(WM_SIZE, [this](const orv::forms::Message&) {
    if (display_) display_->Resized();
    return orv::forms::Handled();
  });
  // The display is painted by its panel alone; nothing of the form shows.
  On(WM_ERASEBKGND, [](const orv::forms::Message&) { return orv::forms::Handled(1); });
  // Moved by the system onto a monitor of another scale: laid out for it where it is (the
  // next drag step places it).
  On(WM_DPICHANGED, [this](const orv::forms::Message& msg) {
    if (display_) display_->DpiChanged(HIWORD(msg.wParam));
    return orv::forms::Handled();
  });
  // Never activated, not even by a click on it.
  On(WM_MOUSEACTIVATE, [](const orv::forms::Message&) { return orv::forms::Handled(MA_NOACTIVATE); });
}

void MainForm::BindReflectMessages() {
  On(WM_REFLECTWINDOW, [this](const orv::forms::Message& msg) {
    applier_->ManualReflect(orv::win::ReportedWindow(msg.wParam));
    return orv::forms::Handled();
  });
  On(WM_SHOWAGAIN, [this](const orv::forms::Message& msg) {
    orv::win::ShowAgain(msg.wParam);
    return orv::forms::Handled();
  });
}

void MainForm::BindFollowMessages() {
  for (int kind = 0; kind < kFollowKinds; ++kind) {
    On(FollowRunner::MemberMessage(kind), [this, kind](const orv::forms::Message& msg) {
      follow_->FollowWindow(kind, orv::win::ReportedWindow(msg.wParam));
      return orv::forms::Handled();
    });
  }
  On(WM_FOLLOWDONE, [this](const orv::forms::Message& msg) {
    if (orv::follow::ValidKind(msg.lParam)) follow_->Done(static_cast<int>(msg.lParam));
    return orv::forms::Handled();
  });
}

void MainForm::BindTimers() {
  On(WM_TIMER, [this](const orv::forms::Message& msg) {
    switch (msg.wParam) {
      case kDragWatchTimer:
        drag_->Watch();
        return orv::forms::Handled();
      default:
        return orv::forms::NotHandled();
    }
  });
}

MainForm::~MainForm() {
  // The tray frees its icon, menu and menu drawing while this form and its members are
  // whole; then every other component, before the members below go.
  tray_.reset();
  DestroyComponents();
}

bool MainForm::Create() {
  orv::forms::FormParams params;
  params.className = kMainWindowClass;
  // No border, no border icons; a tool window so that it never has a taskbar button.
  params.style = WS_POPUP | WS_CLIPSIBLINGS;
  params.exStyle = WS_EX_TOOLWINDOW;
  params.width = kDesignWidth;
  params.height = kDesignHeight;
  params.centreOnScreen = true;
  if (!CreateForm(params)) return false;
  CreateParts();
  FormCreate();
  return true;
}

void MainForm::CreateParts() {
  reload_ = std::make_unique<ReloadQueue>(Handle());
  display_ = std::make_unique<PositionDisplay>(*this, settings_);
  snapper_ = std::make_unique<Snapper>(settings_, App().Handle(), reload_->Busy());
  applier_ = std::make_unique<EntryApplier>(settings_, Handle(), App().Handle(), reload_->Busy());
  follow_ = std::make_unique<FollowRunner>(settings_, Handle(), reload_->Busy());
  drag_ = std::make_unique<DragTracker>(App(), Handle(), settings_, *display_, *snapper_, *follow_,
                                        reload_->Busy());
}

void MainForm::FormCreate() {
  TraceWith([&] {
    return "dpi awareness=" + orv::forms::DpiAwarenessName() +
           " dpi=" + std::to_string(orv::forms::DpiOfWindow(Handle())) +
           " system=" + std::to_string(orv::forms::ScreenDpi());
  });
  // A stored caption pattern that does not compile fits no window; say so once per text.
  orv::lookup::SharedCaptionMatcher().SetProblemReporter(
      [](std::string_view pattern, const orv::pattern::ERegExpParser& error) {
        TraceWith([&] {
          return "settings bad pattern " + orv::text::QuoteForTrace(pattern) +
                 " at=" + std::to_string(error.ErrorPos());
        });
      });
  LoadSettings(true);

  helpFile_ = orv::win::BesideProgram(kHelpFileName);
  SetCaption(kMainWindowCaption);

  CreateTrayMenu();

  hooks_ = std::make_unique<HookRegistration>(Handle(),
                                              [this](const char* text) { ReportHookError(text); });

  // Switches in the order given: "/P" only marks the pause; "/S", "/Z" and "/E" run now,
  // before the hook library is loaded; "/F" and "/CLOSE" are kept for below.
  if (switches_.paused) hooks_->StartPaused();
  for (ImmediateAction action : switches_.immediate) {
    switch (action) {
      case ImmediateAction::SnapAllPositions:
        tray_->ClickTag(kTagSnapPositions);
        break;
      case ImmediateAction::SnapAllSizes:
        tray_->ClickTag(kTagSnapSizes);
        break;
      case ImmediateAction::RefreshDesktop:
        tray_->ClickTag(kTagRefreshDesktop);
        break;
    }
  }
  if (switches_.reflectAll) applier_->ReflectAll();

  if (switches_.close) {
    // A first start that is only asked to close: no tray icon, no hook library.
    Trace("start close");
    Post(WM_CLOSE);
    return;
  }

  if (!startProblems_.problems.empty()) Post(WM_APP_SHOWLOADPROBLEMS);

  tray_->CreateTrayIcon(settings_.EtcInfo.ShowTrayIcon, App().Title());

  // The tests' stand-in host takes the place of the resident's own library.
  const bool standIn = StandInHostRequested();
  if (!standIn) hooks_->Load(orv::win::BesideProgram(orv::hook::kLibraryFileName));
  const bool hostWorks = StartHookHost(standIn);
  NoticeUntracked(hostWorks);
  if (hooks_->Loaded()) {
    tray_->EnablePauseItem();
    // The item starts checked: without "/P" the one effective click unchecks it and the
    // resident works; with "/P" the first click resumes and the second pauses again.
    if (hooks_->Paused()) PauseMenuClick();
    PauseMenuClick();
  }
  if (orv::win::TraceEnabled()) {
    orv::win::TraceLine(std::string("start hooks=") + (hooks_->Loaded() ? "1" : "0") +
                        " wndproc=" + (hooks_->WndProcHooked() ? "1" : "0") +
                        " cbt=" + (hooks_->CbtHooked() ? "1" : "0") +
                        " paused=" + (hooks_->Paused() ? "1" : "0"));
  }
}

void MainForm::OnFirstShow() {
  // From now on the window is the position display: no size until a drag shows it.
  ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Post(WM_COMMAND, MAKEWPARAM(kCmdReload, 0), 0);
  Post(WM_CHECKVERSION);
}

bool MainForm::CloseQuery() {
  Trace("close query");
  return true;
}

void MainForm::OnClose() {
  if (HWND configurator = ::FindWindowW(kConfiguratorWindowClass, kConfiguratorTitle)) {
    ::PostMessageW(configurator, WM_CLOSE, 0, 0);
    Trace("close configurator");
  }
}

void MainForm::OnDestroy() {
  // The icon leaves the notification area only now that the window really closes (a
  // close query can also come from a logoff that is then cancelled).
  if (tray_) tray_->FreeTrayIcon();
  // The hook library goes first: no hook may report to a window without settings.
  if (hooks_) hooks_->Release();
  Trace("destroyed");
}

void MainForm::PauseMenuClick() {
  bool pause = tray_->TogglePauseItem();
  // Without hooks no end message comes for a drag that is open now.
  if (pause) drag_->Abandon("pause");
  SetPause(pause);
  UpdateDefaultMenu();
  if (orv::win::TraceEnabled()) {
    const orv::forms::MenuItem& item = tray_->PauseItem();
    orv::win::TraceLine(
        std::string("pause item checked=") + (item.checked ? "1" : "0") +
        " caption=" + orv::text::QuoteForTrace(orv::win::Cp932FromWide(item.caption)));
  }
}

void MainForm::SetPause(bool paused) {
  hooks_->SetPause(paused);
  tray_->ShowPaused(hooks_->Paused());
}

void MainForm::ReportHookError(const char* text) {
  if (orv::win::TraceEnabled()) orv::win::TraceLine(std::string("error ") + text);
  ::MessageBoxW(Handle(), orv::win::WideFromCp932(text).c_str(), App().Title().c_str(),
                MB_OK | MB_ICONERROR);
}

}  // namespace orv::resident
