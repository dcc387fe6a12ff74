// The finder tool's pictures: a small window picture (BaseImage) with the cross-hair
// (ImageFinder) lying exactly over it. The cross-hair is the control the user drags: a
// press takes the mouse, the moves and the releases that follow are reported in screen
// coordinates wherever the pointer is, until every button is up again. Should the mouse be
// taken away before that (another program comes forward, a system box opens), onCaptureLost
// says so: no release follows then.
#pragma once

#include <functional>

#include "forms/Control.h"
#include "win/base/Handles.h"

namespace orv::configurator {

// One of the finder tool's icons, loaded from the program's resources at the size asked
// for (the icons carry their own 32, 40, 48 and 64 pixel images, so none is stretched) and
// kept until another size is asked for.
class FinderIcon {
 public:
  explicit FinderIcon(const wchar_t* resourceName) : name_(resourceName) {}
  HICON At(int size);

 private:
  const wchar_t* name_;
  int size_ = 0;
  orv::win::UniqueIcon icon_;
};

class FinderImage : public orv::forms::Control {
 public:
  static constexpr const wchar_t* kClass = L"TImage";

  FinderImage();

  // A picture as large as the control (32×32 designed); `underlay` is drawn first (what
  // lies below a transparent picture). Neither is owned.
  bool Create(const orv::forms::Placement& at, FinderIcon* picture, FinderIcon* underlay = nullptr);
  // Hides or shows the picture itself; the underlay stays.
  void SetPictureVisible(bool visible);
  bool PictureVisible() const { return pictureVisible_; }

  // Button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) and the pointer in screen coordinates.
  std::function<void(int button, POINT screen)> onPress;
  std::function<void(POINT screen)> onMove;
  std::function<void(int button, POINT screen)> onRelease;
  std::function<void()> onCaptureLost;

 private:
  void Paint(HDC dc);
  orv::forms::Reply Pressed(int button, LPARAM lParam);
  orv::forms::Reply Released(int button, WPARAM keys, LPARAM lParam);
  POINT ScreenPoint(LPARAM lParam) const;

  FinderIcon* picture_ = nullptr;
  FinderIcon* underlay_ = nullptr;
  bool pictureVisible_ = true;
  bool releasing_ = false;  // the control gives the mouse back itself
};

}  // namespace orv::configurator
