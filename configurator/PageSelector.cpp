/*
 * Builds the strip on the left of the settings window: a lowered panel aligned left, a gradient
 * box filling it, five page icons and the title picture kept at its bottom. A press on an icon is
 * passed on through onPage with that icon's index, and a double-click on the title through
 * onTitleDblClick; either callback may be left empty. Only the icons are added to the tooltip.
 * Create must run before DpiChanged or SetBackground, which use the controls it makes.
 */
#include "configurator/PageSelector.h"

#include "configurator/Pictures.h"
#include "forms/Dpi.h"

namespace orv::configurator {

using orv::forms::Align;
using orv::forms::Placement;

// The text before '|' is the short part, shown after the window title. The text after it is the
// status-bar text. The order must follow the page indices that SwitchPage uses.
const wchar_t* const kPageIconHints[5] = {
    L"ｸﾞﾙｰﾌﾟの登録|グループの登録・管理を行うページに切り替えます。",
    L"ｳｨﾝﾄﾞｳ情報の登録|ウィンドウ情報の登録・管理を行うページに切り替えます。",
    L"ﾎﾟｼﾞｼｮﾝ・ｽﾅｯﾌﾟの設定|ポジション表示、スナップの設定を行うページに切り替えます。",
    L"ﾃﾞｻﾞｲﾝの設定|ポジション表示のデザイン設定を行うページに切り替えます。",
    L"その他の設定|その他の設定を行うページに切り替えます。",
};

namespace {

constexpr int kIconLeft = 12;
// Each top is 48 below the last, so the 40-high icons leave 8 between them.
constexpr int kIconTops[5] = {16, 64, 112, 160, 208};

}  // namespace

bool PageSelector::Create(orv::forms::Window& form, int hintPauseMs, int hintHidePauseMs) {
  orv::forms::PanelStyle strip;
  strip.bevelInner = orv::forms::Bevel::kLowered;
  strip.borderWidth = 5;
  ImagePanel = &Own<components::TImagePanel>();
  // The 400 height only holds until SetAlign(kLeft) stretches the strip to the form's height.
  if (!ImagePanel->Create(Placement{&form, 0, 0, kPageSelectorWidth, 400}, strip)) return false;
  ImagePanel->SetAlign(Align::kLeft);

  // Drawn by the strip itself, under the icons and the title (which draw over it).
  GradBoxPageSelectBkGnd = &ImagePanel->Own<components::TGradBox>(*ImagePanel);
  GradBoxPageSelectBkGnd->SetAlign(Align::kClient);
  GradBoxPageSelectBkGnd->SetGradStep(255);

  // The result is ignored: with the resource missing, the icons stay blank, but Create goes on.
  LoadPictureStrip(ImageListPage, kPagePicturesName);
  tips_ = &Own<orv::forms::Tooltip>(form.Handle(), hintPauseMs, hintHidePauseMs);
  for (int page = 0; page < 5; ++page) {
    auto& icon = ImagePanel->Own<components::TImageDx>();
    if (!icon.Create(Placement{ImagePanel, kIconLeft, kIconTops[page], 40, 40})) {
      return false;
    }
    icon.tag = page;
    icon.hint = kPageIconHints[page];
    icon.SetTransparent(true);
    icon.SetImages(&ImageListPage);
    icon.SetImageIndex(page);
    // The page is captured by value, so each icon reports its own index, and on the mouse press
    // rather than on release.
    icon.onMouseDown = [this, page](int, POINT) {
      if (onPage) onPage(page);
    };
    tips_->AddTool(icon);
    icons_[static_cast<size_t>(page)] = &icon;
  }

  ImageTitle = &ImagePanel->Own<components::TImageDx>();
  // Failing here returns false with the icons already made.
  if (!ImageTitle->Create(Placement{ImagePanel, 7, 0, 51, 96})) return false;
  ImageTitle->hint = L"ダブルクリックするとバージョン情報を表示します。";
  ImageTitle->SetTransparent(true);
  LoadTitle();
  ImageTitle->onDblClick = [this] {
    if (onTitleDblClick) onTitleDblClick();
  };
  // Each resize of the strip moves the title back to its bottom.
  ImagePanel->onResize = [this] { PlaceTitle(); };
  PlaceTitle();
  return true;
}

void PageSelector::LoadTitle() {
  if (!LoadTitlePicture(titleImages_)) return;
  ImageTitle->SetImages(&titleImages_);
  ImageTitle->SetImageIndex(0);
}

void PageSelector::DpiChanged() {
  LoadPictureStrip(ImageListPage, kPagePicturesName);
  LoadTitle();
  PlaceTitle();
}

// The title picture stays at the bottom of the strip.
void PageSelector::PlaceTitle() {
  // Guards against use before Create has made the title.
  if (!ImageTitle) return;
  RECT strip{};
  ::GetClientRect(ImagePanel->Handle(), &strip);
  int pictureHeight = ImageTitle->PixelHeight();
  // With Scale(5) giving 5 and a 96-high picture on a 400-high client area, top = 400 − 5 − 1 − 96
  // = 298, just inside the 5-wide border.
  int top = strip.bottom - orv::forms::Scale(5) - 1 - pictureHeight;
  RECT r = ImageTitle->PixelBounds();
  ImageTitle->SetPixelBounds(RECT{r.left, top, r.right, top + pictureHeight});
}

void PageSelector::SetBackground(COLORREF start, COLORREF end) {
  GradBoxPageSelectBkGnd->SetStartColor(start);
  GradBoxPageSelectBkGnd->SetEndColor(end);
  // The step is set again after the colours, as Create does.
  GradBoxPageSelectBkGnd->SetGradStep(255);
}

}  // namespace orv::configurator
