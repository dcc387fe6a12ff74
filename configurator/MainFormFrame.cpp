// The settings window at work: page switching, the entry page's layout on resize, the
// status bar and hints, the application's message hook, the window's own commands, help.
#include <windowsx.h>

#include "configurator/ConfiguratorIds.h"
#include "configurator/MainForm.h"

#include "configurator/about/FormAbout.h"
#include "core/cfgwindow/WindowRules.h"
#include "forms/Dpi.h"
#include "forms/Edit.h"
#include "forms/Hints.h"
#include "hooklib/ResidentProtocol.h"
#include "win/base/Trace.h"
#include "win/help/Help.h"
#include "win/reflect/ShowAgain.h"

namespace orv::configurator {

using orv::forms::Handled;
using orv::forms::Message;
using orv::forms::NotHandled;

namespace {

constexpr DWORD kTreeHelpOnGroupPage = 10107;
constexpr DWORD kTreeHelpOnEntryPage = 10100;
constexpr DWORD kFormHelpContext = 10110;

}  // namespace

void MainForm::BindMessages() {
  On(WM_GETMINMAXINFO, [this](const Message& msg) {
    DefaultProc(msg);
    auto* info = reinterpret_cast<MINMAXINFO*>(msg.lParam);
    info->ptMinTrackSize.x = orv::forms::Scale(orv::cfgwindow::kDesignWidth);
    info->ptMinTrackSize.y = orv::forms::Scale(orv::cfgwindow::kDesignHeight);
    return Handled();
  });
  On(WM_SIZE, [this](const Message& msg) {
    RECT area{};
    ::GetClientRect(Handle(), &area);
    orv::forms::AlignChildren(Handle(), area);
    if (msg.wParam != SIZE_MINIMIZED) FormResize();
    return Handled();
  });
  On(WM_DISPLAYCHANGE, [this](const Message& msg) {
    DefaultProc(msg);
    // The design page's preview is drawn anew for the new display.
    if (made_[orv::cfgwindow::kDesignPage]) designPage_->Contents().DisplayChanged();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return Handled();
  });
  On(WM_COMMAND, [this](const Message& msg) { return OnCommand(msg); });
  On(orv::resident::WM_SHOWAGAIN, [](const Message& msg) {
    orv::win::ShowAgain(msg.wParam);
    return Handled();
  });
  On(WM_CONTEXTMENU, [this](const Message& msg) {
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the window's corner
      RECT r{};
      ::GetWindowRect(Handle(), &r);
      at = POINT{r.left + 20, r.top + 40};
    }
    orv::win::TraceLine("configurator: popup menu");
    PopupMenuMain->Popup(Handle(), at);
    return Handled();
  });
  On(WM_MENUSELECT, [this](const Message& msg) {
    if (HIWORD(msg.wParam) == 0xFFFF && msg.lParam == 0) return NotHandled();  // closed
    bool popup = (HIWORD(msg.wParam) & MF_POPUP) != 0;
    App().SetHint(popup ? L"" : PopupMenuMain->HintOfCommand(LOWORD(msg.wParam)));
    return Handled();
  });
  On(WM_HELP, [this](const Message& msg) {
    const auto* info = reinterpret_cast<const HELPINFO*>(msg.lParam);
    DWORD context = kFormHelpContext;
    HWND target = static_cast<HWND>(info->hItemHandle);
    for (HWND wnd = target; wnd; wnd = ::GetParent(wnd)) {
      auto* control = orv::forms::Control::ControlFromHandle(wnd);
      if (control && control->helpContext) {
        context = control->helpContext;
        target = wnd;
        break;
      }
    }
    ShowContextHelp(target, context);
    return Handled(TRUE);
  });
}

void MainForm::ScaleChanged() {
  LoadSmallPictures();
  TreeGroup->SetImages(ImageListSmall);
  pageSelector_.DpiChanged();
  // Pages not made yet are made at the new scale when first shown.
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (made_[i]) pages_[i]->DpiChanged();
  }
}

orv::forms::Reply MainForm::OnCommand(const Message& msg) {
  if (HIWORD(msg.wParam) != 0) return Handled();
  switch (LOWORD(msg.wParam)) {
    case kCmdViewerRefresh:
      RefreshDesktopView();
      return Handled();
    case kCmdAbout:
      PopupMenuMain->Click("PMenuItemAbout");
      return Handled();
    case kCmdPage:
      if (auto page = orv::cfgwindow::PageOfCommand(static_cast<intptr_t>(msg.lParam))) {
        SwitchPage(*page);
      }
      return Handled();
    default:
      return Handled();
  }
}

void MainForm::ShowAbout() { TFormAbout::ShowModalOnce(App(), Handle()); }

void MainForm::SwitchPage(int index) {
  if (index < 0 || index >= orv::cfgwindow::kPageCount) return;
  if (!MakePage(index)) return;
  // No control of the page being left keeps the keyboard focus.
  int leaving = PageControl->ActivePage();
  HWND focus = ::GetFocus();
  if (leaving >= 0 && focus && ::IsChild(PageControl->Sheet(leaving).Handle(), focus)) {
    ::SetFocus(PageControl->Sheet(leaving).Handle());
  }
  PageControl->ShowPage(index);
  SetCaption(std::wstring(kApplicationTitle) + L" - " +
             orv::forms::ShortHint(kPageIconHints[index]));
  if (index == 0 || index == 1) {
    TreeGroup->SetRedraw(false);
    orv::forms::Panel& panel = index == 0 ? groupPage_->TreePanel() : entryPage_->TreePanel();
    if (TreeGroup->ParentHandle() != panel.Handle()) {
      TreeGroup->MoveTo(panel);
      panel.Realign();
    }
    TreeGroup->helpContext = index == 0 ? kTreeHelpOnGroupPage : kTreeHelpOnEntryPage;
    TreeGroup->SetRedraw(true);
  }
  pages_[static_cast<size_t>(index)]->Shown();
  if (index == orv::cfgwindow::kEntryPage) FillViewerWhenShown();
  if (orv::win::TraceEnabled()) orv::win::TraceLine("configurator: page " + std::to_string(index));
}

void MainForm::FormResize() {
  if (!entryPage_ || !StatusBar) return;
  RECT client{};
  ::GetClientRect(Handle(), &client);
  bool wasWide = entryPage_->WideLayout();
  bool wide = entryPage_->Relayout(client.right, pageSelector_.Strip().PixelWidth());
  if (wide != wasWide && orv::win::TraceEnabled()) {
    orv::win::TraceLine(wide ? "configurator: entry page wide" : "configurator: entry page narrow");
  }
  StatusBar->ShowSizeGrip(!::IsZoomed(Handle()));
  // The status bar paints only what a resize uncovers: the grip drawn at its old right
  // edge would stay there.
  ::InvalidateRect(StatusBar->Handle(), nullptr, TRUE);
}

void MainForm::ShowStatus(const std::wstring& text) {
  if (StatusBar) StatusBar->SetText(1, text);
}

void MainForm::ShowDebugStatus(const std::wstring& text) { ShowStatus(L"DEBUG: " + text); }

void MainForm::AppHint(const std::wstring& hint) { ShowStatus(orv::forms::LongHint(hint)); }

// Sees every message of the program before it is dispatched: Alt with a letter on the
// entry page, Escape during a drag onto the group tree, and the release of the right and
// middle buttons.
bool MainForm::AppMessage(MSG& msg) {
  // Escape cancels a drag onto the group tree, wherever the keyboard focus is.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && groupPage_ &&
      groupPage_->Dragging()) {
    groupPage_->CancelDrag();
    return true;
  }
  // Alt with a letter of the entry page's hidden tab shows that tab; the dialog navigation
  // then finds the control.
  if (msg.message == WM_SYSCHAR && PageControl->ActivePage() == orv::cfgwindow::kEntryPage &&
      ::GetActiveWindow() == Handle()) {
    entryPage_->ShowTabOfAccelerator(static_cast<wchar_t>(msg.wParam));
    return false;
  }
  if (msg.message != WM_RBUTTONUP && msg.message != WM_MBUTTONUP) return false;
  if (FFinderDragging) {
    FFinderDragging = false;  // a right or middle release ends a finder drag
    return true;
  }
  if (msg.message == WM_MBUTTONUP) return false;
  // The right button has its own meaning on the desktop viewer: no menu there.
  HWND viewer = finder_ ? finder_->View().Viewer().Handle() : nullptr;
  if (viewer && (msg.hwnd == viewer || ::IsChild(viewer, msg.hwnd))) return true;
  auto* edit = dynamic_cast<orv::forms::Edit*>(orv::forms::Window::FromHandle(msg.hwnd));
  if (edit && !edit->MultiLine()) {
    // The edit box's own cut/copy/paste menu, not the form's popup menu.
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ::ClientToScreen(msg.hwnd, &at);
    ::SendMessageW(msg.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(msg.hwnd),
                   MAKELPARAM(at.x, at.y));
    return true;
  }
  return false;
}

void MainForm::GroupSelected(orv::forms::TreeNode node) {
  FCurrentGroup = node ? reinterpret_cast<orv::settings::TEstablishGroupInfo*>(
                             TreeGroup->Data(node))
                       : nullptr;
  if (FCurrentGroup) groupPage_->ShowGroup(*FCurrentGroup);
  SetGroupModified(false);
  SetEntryModified(false);
  entryPage_->FillEntryList(FCurrentGroup);
}

void MainForm::ShowHelpContents() {
  orv::help::HelpCommand(Handle(), helpFile_, HELP_FINDER, 0);
}

void MainForm::ShowContextHelp(HWND control, DWORD context) {
  if (orv::win::TraceEnabled()) {
    orv::win::TraceLine("configurator: context help " + std::to_string(context));
  }
  orv::help::ShowControlHelp(control ? control : Handle(), helpFile_, context);
}

}  // namespace orv::configurator
