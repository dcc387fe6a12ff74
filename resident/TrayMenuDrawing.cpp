// The owner-drawn look of the tray menu: item images, the emblem strip at the left edge,
// the bold default item. Every figure is designed at 96 pixels per inch and scaled for the
// monitor the menu opens on; the emblem is drawn at each scale of its own.
#include <cstdlib>
#include <string>

#include "forms/Dpi.h"
#include "resident/ResidentTray.h"
#include "win/base/ScaledBitmap.h"

namespace orv::resident {
namespace {

constexpr const wchar_t* kImageNames[] = {
    L"MENU_PAUSE",   L"MENU_SNAPPOS",  L"MENU_SNAPSIZE", L"MENU_REFLECT",
    L"MENU_REFRESH", L"MENU_PROPERTY", L"MENU_HELP",     L"MENU_RESUME",
};

// Designed pixels.
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 10;
constexpr int kImageSize = 16;
constexpr int kImageInset = 5;   // from the emblem to the image, and from the image to the text
constexpr int kTextMargin = 4;   // above and below the caption, at least

}  // namespace

void ResidentTray::LoadImages() {
  const int size = orv::forms::ScaleFor(kImageSize, menuDpi_);
  if (images_) {
    int cx = 0, cy = 0;
    if (ImageList_GetIconSize(images_, &cx, &cy) && cx == size) return;
    ImageList_Destroy(images_);
  }
  images_ = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(std::size(kImageNames)), 0);
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (const wchar_t* name : kImageNames) {
    // The icons hold a picture per scale; the system picks the one of this size.
    orv::win::UniqueIcon icon(static_cast<HICON>(::LoadImageW(instance, name, IMAGE_ICON, size, size, 0)));
    ImageList_ReplaceIcon(images_, -1, icon.get());
  }
  if (cool_) cool_->Images = images_;
}

void ResidentTray::SetupCoolMenu(bool showImages) {
  showImages_ = showImages;
  if (cool_) return;
  LoadImages();
  cool_ = &form_.Own<orv::components::TPopupCool>(form_);
  cool_->Images = images_;
  cool_->MenuStyle = orv::components::TMenuStyle::msWindows;
  cool_->OnDrawItem = [this](orv::components::TPopupCool& menu, int item, const RECT& rect,
                             UINT state) { PopupCoolDrawItem(menu, item, rect, state); };
  cool_->OnMeasureItem = [this](orv::components::TPopupCool&, int item, int& height) {
    PopupCoolMeasureItem(item, height);
  };
  cool_->SetMenu(&menu_);
  // Each popup first lays the menu out for the monitor it opens on: at the pointer.
  menu_.onPopup = [this, drawPopup = std::move(menu_.onPopup)] {
    POINT at{};
    ::GetCursorPos(&at);
    LayOutMenuFor(orv::forms::DpiOfPoint(at));
    if (drawPopup) drawPopup();
  };
  for (int i = 0; i < menu_.Count(); ++i) {
    const orv::forms::MenuItem& item = menu_.Item(i);
    int image = item.hint == L"NoIcon" ? -1 : item.tag;
    if (i == IndexOfTag(kTagPause) && item.checked && item.enabled) image = kPausedImage;
    cool_->ItemImages.push_back({item.hint, i, image});
  }
  LayOutMenuFor(menuDpi_);
}

void ResidentTray::LayOutMenuFor(int dpi) {
  if (!cool_) return;
  const bool changed = dpi != menuDpi_ || textHeight_ == 0;
  menuDpi_ = dpi;
  cool_->SetDpi(dpi);
  LoadImages();
  TEXTMETRICW metrics{};
  orv::win::WindowDc screen(nullptr);
  {
    orv::win::SelectedObject font(screen.get(), cool_->ItemFont(false, true));
    ::GetTextMetricsW(screen.get(), &metrics);
  }
  const bool heightChanged = metrics.tmHeight != textHeight_;
  textHeight_ = metrics.tmHeight;
  if (showEmblem_ && (changed || heightChanged)) CutEmblemSlices();
}

void ResidentTray::SetupMenuEmblem() {
  showEmblem_ = true;
  CutEmblemSlices();
}

void ResidentTray::CutEmblemSlices() {
  emblemSlices_.clear();
  orv::win::UniqueBitmap picture = orv::win::LoadScaledBitmap(L"MENUEMBLEM", menuDpi_);
  BITMAP info{};
  if (!picture || !::GetObjectW(picture.get(), sizeof info, &info)) return;
  orv::win::WindowDc screen(nullptr);
  orv::win::UniqueMemoryDc source(::CreateCompatibleDC(screen.get()));
  orv::win::UniqueMemoryDc target(::CreateCompatibleDC(screen.get()));
  orv::win::SelectedObject sourceBitmap(source.get(), picture.get());
  // From the last item up: each slice ends where the one below it starts; above the
  // picture's top the slices are black.
  int bottom = info.bmHeight;
  for (int i = menu_.Count() - 1; i >= 0; --i) {
    const int height = RowHeight(i);
    const int top = bottom - height;
    orv::win::UniqueBitmap slice(::CreateCompatibleBitmap(screen.get(), info.bmWidth, height));
    orv::win::SelectedObject targetBitmap(target.get(), slice.get());
    RECT all{0, 0, info.bmWidth, height};
    ::FillRect(target.get(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    if (bottom > 0) {
      const int from = top < 0 ? 0 : top;
      ::BitBlt(target.get(), 0, from - top, info.bmWidth, bottom - from, source.get(), 0, from, SRCCOPY);
    }
    emblemSlices_.push_back(std::move(slice));
    bottom = top;
  }
}

HBITMAP ResidentTray::EmblemSliceOf(int item) const {
  const size_t slice = emblemSlices_.size() - static_cast<size_t>(item) - 1;
  return slice < emblemSlices_.size() ? emblemSlices_[slice].get() : nullptr;
}

int ResidentTray::RowHeight(int item) const {
  if (menu_.Item(item).IsSeparator()) return orv::forms::ScaleFor(kSeparatorHeight, menuDpi_);
  // The designed height, or more where the menu font is larger than it was designed for.
  const int designed = orv::forms::ScaleFor(kItemHeight, menuDpi_);
  const int fitting = textHeight_ + 2 * orv::forms::ScaleFor(kTextMargin / 2, menuDpi_);
  return designed > fitting ? designed : fitting;
}

void ResidentTray::PopupCoolMeasureItem(int item, int& height) const { height = RowHeight(item); }

void ResidentTray::PopupCoolDrawItem(orv::components::TPopupCool& menu, int item,
                                     const RECT& rect, UINT state) const {
  HDC dc = menu.Canvas();
  RECT rest = rect;
  // 1. The emblem's slice for this item, as wide as the emblem drawn for this scale.
  if (HBITMAP slice = EmblemSliceOf(item)) {
    BITMAP info{};
    ::GetObjectW(slice, sizeof info, &info);
    orv::win::UniqueMemoryDc source(::CreateCompatibleDC(dc));
    orv::win::SelectedObject bitmap(source.get(), slice);
    ::BitBlt(dc, rect.left, rect.top, info.bmWidth, rect.bottom - rect.top, source.get(), 0, 0, SRCCOPY);
    rest.left = rect.left + info.bmWidth;
  }
  // 2. The rest in the state's brush.
  ::FillRect(dc, &rest, static_cast<HBRUSH>(::GetCurrentObject(dc, OBJ_BRUSH)));
  const orv::forms::MenuItem& source = menu_.Item(item);
  if (source.IsSeparator()) {
    menu.DrawSeparator(rest);
    return;
  }
  // 3. The image, a little in from the emblem, centred in the row's height.
  RECT text = rest;
  const int inset = orv::forms::ScaleFor(kImageInset, menuDpi_);
  if (showImages_) {
    const int size = orv::forms::ScaleFor(kImageSize, menuDpi_);
    const int left = rest.left + inset;
    const int top = rect.top + (rect.bottom - rect.top - size) / 2;
    const int image = menu.ItemImageIndex(item);
    const bool enabled = !(state & (ODS_DISABLED | ODS_GRAYED));
    if (image >= 0) {
      ImageList_DrawEx(images_, image, dc, left, top, size, size, CLR_NONE, CLR_NONE,
                       enabled ? ILD_TRANSPARENT : (ILD_TRANSPARENT | ILD_BLEND50));
    }
    text.left = left + size;
  }
  // 4. The caption, bold for the default item; a disabled item's in the gray-text colour.
  text.left += inset;
  text.right = rect.right;
  orv::win::SelectedObject selected(dc, menu.ItemFont((state & ODS_SELECTED) != 0, source.isDefault));
  if (state & (ODS_DISABLED | ODS_GRAYED)) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
  ::SetBkMode(dc, TRANSPARENT);
  ::DrawTextW(dc, source.caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}

}  // namespace orv::resident
