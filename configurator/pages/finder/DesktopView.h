// The desktop viewer of the finder panel: a framed panel in the desktop's colour that shows
// every top-level window of the desktop as a scaled imitation window, stacked as on the
// desktop; a click on an imitation picks its window.
//
//   DesktopView view;
//   view.Create(forms::Placement{&finderPanel, 8, 8});  // 164×124 frame at (8, 8)
//   view.onPick = [&](HWND w) { ... };                   // nullptr: the window had gone
//   view.Refresh(includeHidden);
//   view.Highlight(foundWindow);
//
// Another program's window is never waited on without a bound: a window whose thread does
// not answer the icon questions within a short time counts as having an icon, and its
// thread is asked nothing more during that refresh.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "components/imitation/ImitationWnd.h"
#include "forms/Component.h"
#include "forms/Panel.h"

namespace orv::configurator {

class DesktopView : public forms::Component {
 public:
  static constexpr int kFrameWidth = 164;
  static constexpr int kFrameHeight = 124;
  // How long one icon question may wait for a window's thread (milliseconds).
  static constexpr UINT kIconWaitMs = 500;

  DesktopView() = default;
  ~DesktopView() override;

  // Makes the frame PanelFindDesktopView (164×124 designed pixels; width and height of
  // `at` are not used) with the viewer DesktopPanel filling it, at `at` on `at.parent`.
  bool Create(const forms::Placement& at);

  // Frees every imitation, then shows one for each top-level window that has an icon and
  // is not one of the configurator's own; hidden and cloaked windows too when
  // `includeHidden`. The viewer stays hidden while it fills.
  void Refresh(bool includeHidden);

  // The imitation of `w` takes place, size and shape from its window again and shows in
  // the caption colours; all others are plain. nullptr: all plain.
  void Highlight(HWND w);

  // Every imitation takes place, size and shape again for the viewer's present size (done
  // by itself when the viewer is resized or laid out at another scale).
  void Relayout();

  // Called after a click on an imitation with its window, or with nullptr when that window
  // no longer exists (its imitation is then freed).
  std::function<void(HWND)> onPick;

  // Which windows are the configurator's own (never shown). By default every window of
  // this process is.
  std::function<bool(HWND)> isOwnWindow;

  forms::Panel& Frame() { return frame_; }
  forms::Panel& Viewer() { return viewer_; }
  // The imitations in the order they were made (the desktop's order, topmost first, as of
  // the last refresh).
  std::vector<components::TImitationWnd*> Imitations() const;

 private:
  // The viewer panel: laid out again at another scale, it lays its imitations out anew
  // (they are placed from their windows, not from designed bounds).
  class ViewerPanel : public forms::Panel {
   public:
    std::function<void()> onScaleChanged;

   protected:
    void DpiChanged(int oldDpi) override;
  };

  struct RefreshRun;
  static BOOL CALLBACK AddImitationProc(HWND wnd, LPARAM run);
  void AddImitation(HWND wnd, RefreshRun& run);
  bool IsOwn(HWND wnd) const;
  void Clear();
  void Clicked(components::TImitationWnd& imitation, int button);
  // Frees an imitation once its own message has been handled.
  void Retire(components::TImitationWnd& imitation);

  forms::Panel frame_;
  ViewerPanel viewer_;
  std::vector<std::unique_ptr<components::TImitationWnd>> imitations_;
  std::vector<std::unique_ptr<components::TImitationWnd>> retired_;
  components::TImitationWnd* clicking_ = nullptr;
};

}  // namespace orv::configurator
