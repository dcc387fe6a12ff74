// The tray menu's items and what they run.
#include "resident/MainForm.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "win/help/Help.h"

namespace orv::resident {

void MainForm::CreateTrayMenu() {
  tray_ = std::make_unique<ResidentTray>(*this, [this](TrayTag tag) { RunTrayItem(tag); });
  // Drawn by us only when the settings ask for images or the emblem.
  if (settings_.ShowMenuIcon || settings_.ShowMenuEmblem) {
    tray_->SetupCoolMenu(settings_.ShowMenuIcon);
  }
  if (settings_.ShowMenuEmblem) tray_->SetupMenuEmblem();
}

void MainForm::RunTrayItem(TrayTag tag) {
  TraceWith([&] { return "tray item " + std::to_string(static_cast<int>(tag)); });
  switch (tag) {
    case kTagPause:
      PauseMenuClick();
      break;
    case kTagSnapPositions:
      AllWndPosSnapMenuClick();
      break;
    case kTagSnapSizes:
      AllWndSizeSnapMenuClick();
      break;
    case kTagReflect:
      ReflectMenuClick();
      break;
    case kTagRefreshDesktop:
      RefreshDesktopMenuClick();
      break;
    case kTagProperties:
      ExecuteCfg();
      break;
    case kTagHelp:
      HelpMenuClick();
      break;
    case kTagQuit:
      // Posted: closing frees the tray icon, whose callback (the menu's) is still running.
      Post(WM_CLOSE);
      break;
    case kTagNone:
      break;
  }
}

void MainForm::HelpMenuClick() {
  orv::help::HelpCommand(Handle(), helpFile_ + kHelpWindowSuffix, HELP_FINDER, 0);
}

}  // namespace orv::resident
