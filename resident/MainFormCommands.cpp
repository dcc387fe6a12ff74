// The command messages of other programs and the resident's own follow-up messages.
#include <string>

#include "core/text/TraceText.h"
#include "resident/MainForm.h"
#include "win/base/ProgramFolder.h"
#include "resident/ResidentIds.h"
#include "resident/ResidentTrace.h"
#include "resident/Sounds.h"
#include "win/base/Cp932.h"
#include "win/base/Trace.h"
#include "win/help/Help.h"

namespace orv::resident {
namespace {

using orv::forms::Handled;
using orv::forms::Message;
using orv::forms::NotHandled;
using orv::forms::Reply;

constexpr wchar_t kConfiguratorNotFound[] = L"O-Vandelの設定(OrvanCfg)が見つかりません。";

std::string Hex(unsigned long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", value);
  return text;
}

}  // namespace

void MainForm::BindOwnMessages() {
  On(WM_COMMAND, [this](const Message& msg) { return OnCommand(msg); });
  On(WM_CHECKVERSION, [this](const Message&) {
    CheckVersion();
    return Handled();
  });
  On(WM_DISPLAYCHANGE, [this](const Message& msg) {
    DefaultProc(msg);
    if (display_) display_->DisplayChanged();
    return Handled();
  });
  On(WM_APP_SHOWLOADPROBLEMS, [this](const Message&) {
    ShowLoadProblems();
    return Handled();
  });
}

Reply MainForm::OnCommand(const Message& msg) {
  // Only commands whose notification code (high word of wParam) is 0 are taken here; any other
  // WM_COMMAND, and any unknown id below, returns NotHandled so the form's default handling gets
  // it.
  if (HIWORD(msg.wParam) != 0) return NotHandled();
  const unsigned id = LOWORD(msg.wParam);
  switch (id) {
    case kCmdConfigurator:
      Trace("command configurator");
      ExecuteCfg();
      break;
    case kCmdPause: {
      // Only the low byte of lParam counts: 0x0100 resumes, 0x0001 pauses.
      bool pause = (msg.lParam & 0xFF) != 0;
      TraceWith([&] { return std::string("command pause ") + (pause ? "on" : "off"); });
      // An open drag is ended before the hooks go, so its sounds, watch timer and display do not
      // outlive the pause.
      if (pause) drag_->Abandon("pause");
      // The tray menu's pause item keeps its caption and check mark.
      SetPause(pause);
      break;
    }
    case kCmdSnapAll:
      // While a reload is busy, the whole message is kept by the reload queue instead of being run
      // now.
      if (reload_->DeferCommandWhileBusy(msg.id, msg.wParam, msg.lParam, "snapall")) break;
      TraceWith([&] {
        return "command snapall lparam=" + Hex(static_cast<unsigned long long>(msg.lParam));
      });
      // lParam is passed on unchanged as the snap selection; the tray items pass 0x000000FF for
      // position and 0x00FF0000 for size.
      snapper_->SnapAll(msg.lParam);
      break;
    case kCmdReflectAll:
      if (reload_->QueueReflectAllBehindReload(msg.id, msg.wParam, msg.lParam)) break;
      Trace("command reflectall");
      applier_->ReflectAll();
      break;
    case kCmdReload:
      if (reload_->DeferReload(msg.id, msg.wParam, msg.lParam)) break;
      Trace(msg.lParam == 0 ? "command reload all" : "command reload groups");
      // An lParam of 0 reloads all settings; any other value reloads only the groups.
      Reload(msg.lParam == 0);
      break;
    default:
      return NotHandled();
  }
  // Every handled command replies 0, including those that were deferred.
  return Handled(0);
}

void MainForm::Reload(bool everything) {
  // No follow run may start or go on while the settings change; the four WM_FOLLOWDONE
  // posted below release the kinds once the queue has caught up.
  follow_->BlockAll();
  if (everything) {
    LoadSettings(false);
    display_->ApplyDesign();
    UpdateDefaultMenu();
  } else {
    ReloadGroups();
  }
  follow_->ReleaseAllLater();
  // Runs after both kinds of reload, so the icon follows the reloaded setting either way.
  ApplyTrayIconVisibility();
}

void MainForm::CheckVersion() {
  const std::string& stored = settings_.Version;
  // An exact string comparison; any difference, older or newer, opens the configurator.
  if (stored == kCurrentVersion) {
    Trace("checkversion current");
    return;
  }
  TraceWith([&] {
    return "checkversion stored=" + orv::text::QuoteForTrace(stored) + " opening configurator";
  });
  ExecuteCfg();
  // The help contents open even when the configurator could not be started and its warning was
  // shown.
  orv::help::HelpCommand(Handle(), helpFile_ + kHelpWindowSuffix, HELP_CONTENTS, kHelpContentsData);
}

void MainForm::UpdateDefaultMenu() {
  // Before the tray exists there is no menu to update.
  if (!tray_) return;
  tray_->UpdateDefaultMenu(settings_.EtcInfo.DefaultMenu);
  TraceWith([&] { return "defaultmenu " + std::to_string(settings_.EtcInfo.DefaultMenu); });
}

void MainForm::ApplyTrayIconVisibility() {
  tray_->SetIconVisible(settings_.EtcInfo.ShowTrayIcon);
  TraceWith([&] {
    return std::string("trayicon visible=") + (settings_.EtcInfo.ShowTrayIcon ? "1" : "0");
  });
}

void MainForm::ExecuteCfg() {
  // By its full path in our own folder: never whatever the search path would find.
  const std::wstring folder = orv::win::ProgramFolder();
  const std::wstring path = folder + kConfiguratorFileName;
  // The path is quoted so that spaces in the folder do not split it; CreateProcessW may write into
  // this buffer, so it is not const.
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // The working folder is the program folder; both handles are closed at once because the resident
  // neither waits for nor tracks the configurator.
  if (::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.c_str(), &startup, &process)) {
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    Trace("configurator started");
    return;
  }
  // Any failure of CreateProcessW, whatever its error code, leads to the same warning; the code
  // goes only to the trace.
  const DWORD error = ::GetLastError();
  TraceWith([&] { return "configurator not found error=" + std::to_string(error); });
  ::MessageBoxW(Handle(), kConfiguratorNotFound, App().Title().c_str(), MB_OK | MB_ICONWARNING);
}

void MainForm::AllWndPosSnapMenuClick() {
  snapper_->SnapAll(0x000000FF);
  PlayEventSound(kSoundAllPosSnap);
}

void MainForm::AllWndSizeSnapMenuClick() {
  snapper_->SnapAll(0x00FF0000);
  PlayEventSound(kSoundAllSizeSnap);
}

// Unlike the command, this runs at once with no check for a busy reload.
void MainForm::ReflectMenuClick() { applier_->ReflectAll(); }

void MainForm::RefreshDesktopMenuClick() {
  // Every window of the desktop is invalidated and redrawn.
  ::InvalidateRect(nullptr, nullptr, TRUE);
  PlayEventSound(kSoundDesktopRefresh);
  Trace("refresh desktop");
}


}  // namespace orv::resident
