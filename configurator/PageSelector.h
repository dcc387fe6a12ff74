// The page selector on the left of the settings window: a strip (TImagePanel) with a
// gradient background, the five page icons and the title picture at its bottom. A press
// on an icon asks for its page; only the icons show tooltips.
#pragma once

#include <array>
#include <functional>

#include "components/imagedx/ImageDx.h"
#include "components/gradbox/GradBox.h"
#include "components/imagepanel/ImagePanel.h"
#include "forms/ImageList.h"
#include "forms/Panel.h"
#include "forms/Tooltip.h"

namespace orv::configurator {

inline constexpr int kPageSelectorWidth = 65;

// Caption suffix (the short part) and status-bar text of each page icon's hint.
extern const wchar_t* const kPageIconHints[5];

class PageSelector : public orv::forms::Component {
 public:
  // The icons' tooltips show after hintPauseMs, for hintHidePauseMs.
  bool Create(orv::forms::Window& form, int hintPauseMs, int hintHidePauseMs);

  components::TImagePanel& Strip() { return *ImagePanel; }
  components::TImageDx& Icon(int page) { return *icons_[static_cast<size_t>(page)]; }
  components::TImageDx& Title() { return *ImageTitle; }
  // Start and end colour of the background, with 255 steps.
  void SetBackground(COLORREF start, COLORREF end);
  // Laid out again at another scale: the pictures in their edition for it, each control
  // sized to its picture, the title at the bottom again.
  void DpiChanged();

  std::function<void(int page)> onPage;
  std::function<void()> onTitleDblClick;

 private:
  void LoadTitle();
  void PlaceTitle();

  components::TImagePanel* ImagePanel = nullptr;
  components::TGradBox* GradBoxPageSelectBkGnd = nullptr;
  std::array<components::TImageDx*, 5> icons_{};
  components::TImageDx* ImageTitle = nullptr;
  orv::forms::ImageList ImageListPage{40, 40, 5};
  orv::forms::ImageList titleImages_;
  orv::forms::Tooltip* tips_ = nullptr;
};

}  // namespace orv::configurator
