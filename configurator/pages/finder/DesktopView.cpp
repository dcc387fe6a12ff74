#include "configurator/pages/finder/DesktopView.h"

#include <algorithm>
#include <exception>

#include "core/imitation/ImitationGeometry.h"
#include "core/imitation/ViewerRules.h"
#include "win/reflect/WindowCalls.h"
#include "win/window/WindowHelpers.h"

namespace orv::configurator {
namespace {

using components::TImitationWnd;
using imitation::IconAnswer;
using imitation::IconSource;

constexpr COLORREF kSystemColour = 0x80000000u;
constexpr COLORREF clBackground = kSystemColour | COLOR_BACKGROUND;
constexpr COLORREF clWindow = kSystemColour | COLOR_WINDOW;
constexpr COLORREF clWindowText = kSystemColour | COLOR_WINDOWTEXT;
constexpr COLORREF clActiveCaption = kSystemColour | COLOR_ACTIVECAPTION;
constexpr COLORREF clCaptionText = kSystemColour | COLOR_CAPTIONTEXT;

constexpr DWORD kDesktopViewHelp = 10101;
// Posted to the viewer: free the imitations retired by a click.
constexpr UINT kFreeRetired = WM_APP + 0x31;

// One question to a window, bounded: a thread that does not answer in time is not waited
// for, and a window that has gone has no icon.
IconAnswer AskBounded(HWND wnd, UINT message, WPARAM wParam) {
  LRESULT answer = 0;
  if (win::SendBounded(wnd, message, wParam, 0, DesktopView::kIconWaitMs, &answer)) {
    return answer ? IconAnswer::kIcon : IconAnswer::kNone;
  }
  return ::IsWindow(wnd) ? IconAnswer::kNoAnswer : IconAnswer::kNone;
}

IconAnswer AskIcon(HWND wnd, IconSource source) {
  switch (source) {
    case IconSource::kBigIcon:
      return AskBounded(wnd, WM_GETICON, ICON_BIG);
    case IconSource::kClassIcon:
      return ::GetClassLongPtrW(wnd, GCLP_HICON) ? IconAnswer::kIcon : IconAnswer::kNone;
    case IconSource::kDragIcon:
      return AskBounded(wnd, WM_QUERYDRAGICON, 0);
  }
  return IconAnswer::kNone;
}

DWORD ProcessOf(HWND wnd) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(wnd, &process);
  return process;
}

// Wine passes no icon question between processes: WM_GETICON and WM_QUERYDRAGICON to a
// window of another program come back 0 without being sent, and its class icon reads as 0.
// There every window of another program counts as having an icon, so that the viewer
// still shows the desktop instead of nothing.
bool IconsUnreadableAcrossProcesses() {
  static const bool wine =
      ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

bool AskableForIcon(HWND wnd) {
  return !IconsUnreadableAcrossProcesses() || ProcessOf(wnd) == ::GetCurrentProcessId();
}

imitation::Scale ScaleOf(forms::Panel& viewer) {
  RECT client{};
  ::GetClientRect(viewer.Handle(), &client);
  return imitation::ViewerScale(client.right, client.bottom, ::GetSystemMetrics(SM_CXSCREEN),
                                ::GetSystemMetrics(SM_CYSCREEN));
}

// Puts the imitation where its window is, scaled, keeping the size it took from the
// window; false when the window's rectangle cannot be read. Placed as a control, so that
// its designed bounds follow and a layout at another scale starts from where it is.
bool PlaceAtWindow(TImitationWnd& imitation) {
  RECT r{};
  if (!::GetWindowRect(imitation.Wnd(), &r)) return false;
  imitation::Point at = imitation::ScaledOrigin({r.left, r.top}, {imitation.XScale(), imitation.YScale()});
  RECT now{};
  ::GetWindowRect(imitation.Handle(), &now);
  imitation.SetPixelBounds(RECT{at.x, at.y, at.x + (now.right - now.left), at.y + (now.bottom - now.top)});
  return true;
}

}  // namespace

struct DesktopView::RefreshRun {
  DesktopView* view;
  bool includeHidden;
  imitation::Scale scale;
  imitation::IconProbe icons;
  std::exception_ptr failure;  // carried past the system's callback, thrown after it
};

DesktopView::~DesktopView() {
  // The imitations go before the panels that hold them, out of sight, so that the viewer
  // is not redrawn as each one goes.
  if (viewer_.Exists()) viewer_.SetVisible(false);
  imitations_.clear();
  retired_.clear();
}

bool DesktopView::Create(const forms::Placement& at) {
  forms::PanelStyle frameStyle;
  frameStyle.bevelOuter = forms::Bevel::kLowered;
  frameStyle.bevelWidth = 2;
  if (!frame_.Create(forms::Placement{at.parent, at.left, at.top, kFrameWidth, kFrameHeight},
                     frameStyle)) {
    return false;
  }
  frame_.SetColor(clBackground);
  frame_.hint = L"ﾃﾞｽｸﾄｯﾌﾟに表示されているｳｨﾝﾄﾞｳの一覧です。";

  forms::PanelStyle viewerStyle;
  viewerStyle.bevelOuter = forms::Bevel::kNone;
  if (!viewer_.Create(forms::Placement{&frame_, 2, 2, kFrameWidth - 4, kFrameHeight - 4},
                      viewerStyle)) {
    return false;
  }
  viewer_.SetAlign(forms::Align::kClient);
  viewer_.SetColor(clBackground);  // the empty parts show the desktop's colour
  viewer_.hint = L"現在のデスクトップの状態を表示しています。";
  viewer_.helpContext = kDesktopViewHelp;
  frame_.Realign();
  viewer_.onScaleChanged = [this] { Relayout(); };
  viewer_.onResize = [this] { Relayout(); };
  viewer_.On(kFreeRetired, [this](const forms::Message&) {
    retired_.clear();
    return forms::Handled();
  });
  return true;
}

std::vector<TImitationWnd*> DesktopView::Imitations() const {
  std::vector<TImitationWnd*> list;
  for (const auto& imitation : imitations_) list.push_back(imitation.get());
  return list;
}

bool DesktopView::IsOwn(HWND wnd) const {
  if (isOwnWindow) return isOwnWindow(wnd);
  return ProcessOf(wnd) == ::GetCurrentProcessId();
}

void DesktopView::Clear() {
  // An imitation whose click is being handled is still inside its own message handler.
  if (clicking_) Retire(*clicking_);
  imitations_.clear();
}

void DesktopView::Refresh(bool includeHidden) {
  // Hidden first: freeing the imitations of a shown viewer would redraw it for each.
  viewer_.SetVisible(false);
  Clear();
  RefreshRun run{this, includeHidden, ScaleOf(viewer_), {}, nullptr};
  ::EnumWindows(&DesktopView::AddImitationProc, reinterpret_cast<LPARAM>(&run));
  viewer_.SetVisible(true);
  if (run.failure) std::rethrow_exception(run.failure);
}

BOOL CALLBACK DesktopView::AddImitationProc(HWND wnd, LPARAM run) {
  auto* refresh = reinterpret_cast<RefreshRun*>(run);
  try {
    refresh->view->AddImitation(wnd, *refresh);
  } catch (...) {
    refresh->failure = std::current_exception();
    return FALSE;
  }
  return TRUE;  // every window is looked at, whatever happened to the one before
}

void DesktopView::AddImitation(HWND wnd, RefreshRun& run) {
  imitation::WindowFacts facts;
  facts.own = IsOwn(wnd);
  facts.visible = ::IsWindowVisible(wnd) != FALSE;
  facts.child = (::GetWindowLongPtrW(wnd, GWL_STYLE) & WS_CHILD) != 0;
  facts.cloaked = !run.includeHidden && facts.visible && win::IsCloaked(wnd);
  if (imitation::RuledOut(facts, run.includeHidden)) return;
  const DWORD thread = ::GetWindowThreadProcessId(wnd, nullptr);
  if (AskableForIcon(wnd) &&
      !run.icons.HasIcon(thread, [wnd](IconSource source) { return AskIcon(wnd, source); })) {
    return;
  }

  auto made = std::make_unique<TImitationWnd>();
  TImitationWnd& imitation = *made;
  if (!imitation.Create(viewer_)) return;
  // The factors first, so that setting the window takes its size only once.
  imitation.SetXScale(run.scale.x);
  imitation.SetYScale(run.scale.y);
  imitation.SetWnd(wnd);
  if (!imitation.Wnd()) return;  // gone since it was enumerated
  imitation.SetAlignment(components::taCenter);
  imitation.SetColor(clWindow);
  PlaceAtWindow(imitation);
  imitation.onMouseDown = [this, &imitation](int button, POINT) { Clicked(imitation, button); };
  // Topmost windows come first: each new one goes behind the others, so the viewer ends
  // stacked as the desktop.
  ::SetWindowPos(imitation.Handle(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  imitations_.push_back(std::move(made));
}

void DesktopView::Clicked(TImitationWnd& imitation, int button) {
  clicking_ = &imitation;
  HWND picked = imitation.Wnd();
  if (picked && ::IsWindow(picked)) {
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool front = imitation::MoveOnClick(button == VK_LBUTTON, shift) == imitation::StackMove::kFront;
    ::SetWindowPos(imitation.Handle(), front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    Retire(imitation);
    picked = nullptr;
  }
  if (onPick) onPick(picked);
  clicking_ = nullptr;
}

void DesktopView::Retire(TImitationWnd& imitation) {
  auto it = std::find_if(imitations_.begin(), imitations_.end(),
                         [&](const auto& owned) { return owned.get() == &imitation; });
  if (it == imitations_.end()) return;
  imitation.SetVisible(false);
  retired_.push_back(std::move(*it));
  imitations_.erase(it);
  viewer_.Post(kFreeRetired);
}

void DesktopView::ViewerPanel::DpiChanged(int oldDpi) {
  Panel::DpiChanged(oldDpi);
  if (onScaleChanged) onScaleChanged();
}

void DesktopView::Relayout() {
  if (imitations_.empty()) return;
  const imitation::Scale scale = ScaleOf(viewer_);
  for (const auto& owned : imitations_) {
    TImitationWnd& imitation = *owned;
    if (!imitation.Wnd()) continue;
    // New factors take size and shape from the window again.
    imitation.SetXScale(scale.x);
    imitation.SetYScale(scale.y);
    PlaceAtWindow(imitation);
  }
}

void DesktopView::Highlight(HWND w) {
  for (const auto& owned : imitations_) {
    TImitationWnd& imitation = *owned;
    if (w && imitation.Wnd() == w) {
      PlaceAtWindow(imitation);
      imitation.UpdateFromWnd();
      imitation.SetColor(clActiveCaption);
      imitation.SetFontColor(clCaptionText);
    } else {
      imitation.SetColor(clWindow);
      imitation.SetFontColor(clWindowText);
    }
  }
}

}  // namespace orv::configurator
