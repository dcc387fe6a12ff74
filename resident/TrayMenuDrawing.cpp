// The owner-drawn look of the tray menu: item images, the emblem strip at the left edge,
// the bold default item.
#include "resident/ResidentTray.h"

namespace orv::resident {
namespace {

constexpr const wchar_t* kImageNames[] = {
    L"MENU_PAUSE",   L"MENU_SNAPPOS",  L"MENU_SNAPSIZE", L"MENU_REFLECT",
    L"MENU_REFRESH", L"MENU_PROPERTY", L"MENU_HELP",     L"MENU_RESUME",
};

constexpr int kEmblemWidth = 20;
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 10;
constexpr int kImageSize = 16;

}  // namespace

void ResidentTray::LoadImages() {
  if (images_) return;
  images_ = ImageList_Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK,
                             static_cast<int>(std::size(kImageNames)), 0);
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (const wchar_t* name : kImageNames) {
    orv::win::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(instance, name, IMAGE_ICON, kImageSize, kImageSize, 0)));
    ImageList_ReplaceIcon(images_, -1, icon.get());
  }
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
  for (int i = 0; i < menu_.Count(); ++i) {
    const orv::forms::MenuItem& item = menu_.Item(i);
    int image = item.hint == L"NoIcon" ? -1 : item.tag;
    if (i == IndexOfTag(kTagPause) && item.checked && item.enabled) image = kPausedImage;
    cool_->ItemImages.push_back({item.hint, i, image});
  }
}

void ResidentTray::SetupMenuEmblem() {
  orv::win::UniqueBitmap picture(static_cast<HBITMAP>(::LoadImageW(
      ::GetModuleHandleW(nullptr), L"MENUEMBLEM", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  BITMAP info{};
  if (!picture || !::GetObjectW(picture.get(), sizeof info, &info)) return;
  orv::win::WindowDc screen(nullptr);
  orv::win::UniqueMemoryDc source(::CreateCompatibleDC(screen.get()));
  orv::win::UniqueMemoryDc target(::CreateCompatibleDC(screen.get()));
  orv::win::SelectedObject sourceBitmap(source.get(), picture.get());
  // From the last item up: each slice ends where the one below it starts; above the
  // picture's top the slices are black.
  int bottom = info.bmHeight;
  emblemSlices_.clear();
  for (int i = menu_.Count() - 1; i >= 0; --i) {
    const int height = menu_.Item(i).IsSeparator() ? kSeparatorHeight : kItemHeight;
    const int top = bottom - height;
    orv::win::UniqueBitmap slice(::CreateCompatibleBitmap(screen.get(), info.bmWidth, height));
    orv::win::SelectedObject targetBitmap(target.get(), slice.get());
    if (top < 0) {
      RECT all{0, 0, info.bmWidth, height};
      ::FillRect(target.get(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    } else {
      ::BitBlt(target.get(), 0, 0, info.bmWidth, height, source.get(), 0, top, SRCCOPY);
    }
    emblemSlices_.push_back(std::move(slice));
    bottom = top;
  }
}

void ResidentTray::PopupCoolMeasureItem(int item, int& height) const {
  height = menu_.Item(item).IsSeparator() ? kSeparatorHeight : kItemHeight;
}

void ResidentTray::PopupCoolDrawItem(orv::components::TPopupCool& menu, int item,
                                     const RECT& rect, UINT state) const {
  HDC dc = menu.Canvas();
  RECT rest = rect;
  // 1. The emblem's slice for this item, up to x = 20.
  if (!emblemSlices_.empty()) {
    const size_t slice = emblemSlices_.size() - static_cast<size_t>(item) - 1;
    if (slice < emblemSlices_.size()) {
      orv::win::UniqueMemoryDc source(::CreateCompatibleDC(dc));
      orv::win::SelectedObject bitmap(source.get(), emblemSlices_[slice].get());
      ::BitBlt(dc, rect.left, rect.top, kEmblemWidth, rect.bottom - rect.top, source.get(), 0, 0,
               SRCCOPY);
    }
    rest.left = rect.left + kEmblemWidth;
  }
  // 2. The rest in the state's brush.
  ::FillRect(dc, &rest, static_cast<HBRUSH>(::GetCurrentObject(dc, OBJ_BRUSH)));
  const orv::forms::MenuItem& source = menu_.Item(item);
  if (source.IsSeparator()) {
    menu.DrawSeparator(rest);
    return;
  }
  // 3. The image in a 16 x 16 box 5 pixels in.
  RECT text = rest;
  if (showImages_) {
    const RECT box{rest.left + 5, rect.top + 2, rest.left + 21, rect.top + 18};
    const int image = menu.ItemImageIndex(item);
    const bool enabled = !(state & (ODS_DISABLED | ODS_GRAYED));
    if (image >= 0) {
      ImageList_DrawEx(images_, image, dc, box.left, box.top, kImageSize, kImageSize, CLR_NONE,
                       CLR_NONE, enabled ? ILD_TRANSPARENT : (ILD_TRANSPARENT | ILD_BLEND50));
    }
    text.left = box.right;
  }
  // 4. The caption, bold for the default item; a disabled item's in the gray-text colour.
  text.left += 5;
  text.right = rect.right;
  LOGFONTW lf{};
  ::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof lf, &lf);
  lf.lfWeight = source.isDefault ? FW_BOLD : FW_NORMAL;
  orv::win::UniqueFont font(::CreateFontIndirectW(&lf));
  orv::win::SelectedObject selected(dc, font.get());
  if (state & (ODS_DISABLED | ODS_GRAYED)) ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
  ::SetBkMode(dc, TRANSPARENT);
  ::DrawTextW(dc, source.caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}

}  // namespace orv::resident
