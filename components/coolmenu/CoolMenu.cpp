/*
 * Handles the menu messages that the owner window receives for the bound popup menu, and does the
 * owner-drawn measuring and drawing. Items are marked owner-drawn with this object as their item
 * data, so Measure and Draw handle only items that carry that pointer; WM_MENUCHAR and
 * WM_MENUSELECT are matched by menu handle. Each popup first rebuilds the fonts for dpi_ and the
 * banner bitmap, then marks the items again. Draw prepares the item's DC and exposes it through
 * canvas_ while OnDrawItem or the default DrawItem runs.
 */
#include "components/coolmenu/CoolMenu.h"

#include <algorithm>
#include <cwctype>

#include "components/coolmenu/BannerColours.h"
#include "forms/Dpi.h"

namespace orv::components {
namespace {

using orv::forms::Handled;
using orv::forms::Message;
using orv::forms::NotHandled;
using orv::forms::Reply;

// Designed pixels, always passed through Scaled() before use.
constexpr int kSeparatorHeight = 10;
constexpr int kMinItemHeight = 18;
constexpr int kMinLargeItemHeight = 34;

LOGFONTW MenuFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMenuFont;
}

// The character after "&" in a caption, or 0.
wchar_t MenuCharacter(const std::wstring& caption) {
  // A doubled "&&" is a literal ampersand and is skipped: in "Save && &Quit" the result is 'Q'. A
  // trailing lone "&" gives 0 because the loop needs a following character.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == L'&') {
      if (caption[i + 1] != L'&') return caption[i + 1];
      ++i;
    }
  }
  return 0;
}

}  // namespace

COLORREF ColorToRgb(TColor colour) {
  // With the top bit set, the low byte is a COLOR_xxx index resolved at call time, so system
  // colour changes show at the next draw; otherwise the top byte is dropped.
  if (colour & 0x80000000u) return ::GetSysColor(static_cast<int>(colour & 0xFF));
  return static_cast<COLORREF>(colour & 0x00FFFFFF);
}

TPopupCool::TPopupCool(orv::forms::Window& owner) : owner_(owner), dpi_(orv::forms::ScreenDpi()) {
  const LOGFONTW menuFont = MenuFont();
  ActiveFont = {menuFont, 0x80000000u | COLOR_HIGHLIGHTTEXT};
  InActiveFont = {menuFont, 0x80000000u | COLOR_MENUTEXT};
  Banner.Font = menuFont;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  // If the CHECK or CHECKMONO resource is absent, the handle stays null and DrawCheck draws only
  // the sunken frame.
  check_.reset(static_cast<HBITMAP>(::LoadImageW(instance, L"CHECK", IMAGE_BITMAP, 0, 0, 0)));
  checkMono_.reset(
      static_cast<HBITMAP>(::LoadImageW(instance, L"CHECKMONO", IMAGE_BITMAP, 0, 0, 0)));
  // The menu's messages come to the window that owns the popup: the one we were given.
  auto bind = [this](UINT message, Reply (TPopupCool::*handler)(const Message&)) {
    bindings_.emplace_back(
        owner_.On(message, [this, handler](const Message& msg) { return (this->*handler)(msg); }));
  };
  bind(WM_MEASUREITEM, &TPopupCool::Measure);
  bind(WM_DRAWITEM, &TPopupCool::Draw);
  bind(WM_MENUCHAR, &TPopupCool::MenuChar);
  bind(WM_MENUSELECT, &TPopupCool::MenuSelect);
  // Restates the owner-draw type and state for this menu just before it opens, so that later item
  // changes still reach the Win32 menu as owner-drawn.
  bindings_.emplace_back(owner_.On(WM_INITMENUPOPUP, [this](const Message& msg) -> Reply {
    if (!menu_ || reinterpret_cast<HMENU>(msg.wParam) != menu_->Handle()) return NotHandled();
    OwnerDrawAll();
    return Handled();
  }));
}

TPopupCool::~TPopupCool() = default;

void TPopupCool::SetMenu(orv::forms::PopupMenu* menu) {
  // Clears the old menu's hook only when switching menus, so that menu no longer calls into this
  // component.
  if (menu_ && menu_ != menu) menu_->onPopup = nullptr;
  menu_ = menu;
  // Image entries refer to item indices of the previous menu.
  ItemImages.clear();
  if (!menu_) return;
  // Each popup rebuilds the banner and marks the items again, as the form library may
  // have rebuilt them since.
  menu_->onPopup = [this] {
    BuildFonts();
    BuildBanner();
    OwnerDrawAll();
  };
  OwnerDrawAll();
}

void TPopupCool::SetItemHeight(int height) {
  // A height below the minimum is ignored and the old height is kept.
  if (height < (largeImage_ ? kMinLargeItemHeight : kMinItemHeight)) return;
  itemHeight_ = height;
  OwnerDrawAll();
}

void TPopupCool::SetDpi(int dpi) {
  // A null fonts_[0][0] means the fonts were never built, so even the same dpi builds them the
  // first time.
  if (dpi <= 0 || (dpi == dpi_ && fonts_[0][0])) return;
  dpi_ = dpi;
  BuildFonts();
}

int TPopupCool::Scaled(int designPixels) const { return orv::forms::ScaleFor(designPixels, dpi_); }

void TPopupCool::SetLargeImage(bool large) {
  largeImage_ = large;
  // Turning large images off leaves the raised height as it is.
  if (large) itemHeight_ = std::max(itemHeight_, kMinLargeItemHeight);
  OwnerDrawAll();
}

void TPopupCool::OwnerDrawItem(int item) {
  if (!menu_ || item < 0 || item >= menu_->Count()) return;
  const orv::forms::MenuItem& source = menu_->Item(item);
  if (!source.visible) return;  // not in the Win32 menu
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA;
  // MIIM_STATE is in the mask, so the check, disabled and default flags are restated from the
  // source item; otherwise they would be cleared.
  info.fType = MFT_OWNERDRAW | (source.IsSeparator() ? MFT_SEPARATOR : 0);
  info.fState = (source.checked ? MFS_CHECKED : 0) | (source.enabled ? 0 : MFS_DISABLED) |
                (source.isDefault ? MFS_DEFAULT : 0);
  info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
  if (!::SetMenuItemInfoW(menu_->Handle(), orv::forms::PopupMenu::CommandOf(item), FALSE, &info)) {
    ::OutputDebugStringW((source.caption + L" のオーナードローに失敗しました").c_str());
  }
}

void TPopupCool::OwnerDrawAll() {
  if (!menu_) return;
  for (int i = 0; i < menu_->Count(); ++i) OwnerDrawItem(i);
}

int TPopupCool::ItemImageIndex(int item) const {
  if (!Images) return -1;
  for (const TItemImage& image : ItemImages) {
    if (image.MenuItem == item) {
      // The first entry for the item wins; an index at or past the image list's count counts as no
      // image.
      return image.ImageIndex < ImageList_GetImageCount(Images) ? image.ImageIndex : -1;
    }
  }
  return -1;
}

std::wstring TPopupCool::ItemHint(int item) const {
  for (const TItemImage& image : ItemImages) {
    if (image.MenuItem == item) return image.Hint;
  }
  return {};
}

int TPopupCool::MeasureHeight(int item) {
  int height = Scaled(menu_->Item(item).IsSeparator() ? kSeparatorHeight : itemHeight_);
  // With DefaultFont, the row follows the system menu font instead: an lfHeight of -12 at dpi 144
  // on a 96-dpi screen gives 18 pixels plus Scaled(5). OnMeasureItem can still change the result.
  if (DefaultFont && !menu_->Item(item).IsSeparator()) {
    height = ::MulDiv(std::abs(static_cast<int>(MenuFont().lfHeight)), dpi_, orv::forms::ScreenDpi()) +
             Scaled(5);
  }
  if (OnMeasureItem) OnMeasureItem(*this, item, height);
  return height;
}

Reply TPopupCool::Measure(const Message& msg) {
  auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.lParam);
  if (measure->CtlType != ODT_MENU || measure->itemData != reinterpret_cast<ULONG_PTR>(this) ||
      !menu_) {
    return NotHandled();
  }
  // A measure can arrive before any popup has built the fonts.
  if (!fonts_[0][0]) BuildFonts();
  const int item = menu_->IndexOfCommand(measure->itemID);
  if (item < 0) return NotHandled();
  measure->itemHeight = static_cast<UINT>(MeasureHeight(item));
  // Width: " " + caption (tabs give the shortcut text), single line, plus the image
  // column and a margin.
  orv::win::WindowDc screen(nullptr);
  // Measured with the selected, non-bold font.
  orv::win::SelectedObject selected(screen.get(), fonts_[1][0].get());
  std::wstring text = L" " + menu_->Item(item).caption;
  RECT r{0, 0, 0, 0};
  ::DrawTextW(screen.get(), text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  // The extra itemHeight_ + 20 designed pixels cover the image column, which is as wide as a row
  // is high, and the right margin.
  int width = (r.right - r.left) + Scaled(itemHeight_ + 20);
  if (Banner.ShowBanner) width += Scaled(Banner.BannerWidth + 2);
  measure->itemWidth = static_cast<UINT>(width);
  return Handled(TRUE);
}

Reply TPopupCool::Draw(const Message& msg) {
  auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(msg.lParam);
  if (draw->CtlType != ODT_MENU || draw->itemData != reinterpret_cast<ULONG_PTR>(this) || !menu_) {
    return NotHandled();
  }
  const int item = menu_->IndexOfCommand(draw->itemID);
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  // Saving the DC state undoes every selection made here or by OnDrawItem before the DC is
  // returned.
  const int saved = ::SaveDC(draw->hDC);
  orv::win::UniqueBrush brush(::CreateSolidBrush(ColorToRgb(selected ? ActiveColor : InActiveColor)));
  ::SelectObject(draw->hDC, brush.get());
  ::SelectObject(draw->hDC, ItemFont(selected, false));
  ::SetTextColor(draw->hDC, DefaultFont ? ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT)
                                        : ColorToRgb(selected ? ActiveFont.colour : InActiveFont.colour));
  ::SetBkMode(draw->hDC, TRANSPARENT);
  canvas_ = draw->hDC;
  // A command that is not in the menu gets only the background.
  if (item < 0) {
    ::FillRect(draw->hDC, &draw->rcItem, brush.get());
  } else if (OnDrawItem) {
    OnDrawItem(*this, item, draw->rcItem, draw->itemState);
  } else {
    DrawItem(item, draw->rcItem, draw->itemState);
  }
  if (draw->itemState & ODS_FOCUS) ::DrawFocusRect(draw->hDC, &draw->rcItem);
  canvas_ = nullptr;
  ::RestoreDC(draw->hDC, saved);
  return Handled(TRUE);
}

Reply TPopupCool::MenuChar(const Message& msg) {
  if (!menu_ || reinterpret_cast<HMENU>(msg.lParam) != menu_->Handle()) return NotHandled();
  const wchar_t typed = static_cast<wchar_t>(std::towupper(LOWORD(msg.wParam)));
  // Invisible items are not in the Win32 menu, so the position returned for MNC_EXECUTE counts
  // only visible items. The first match wins.
  int position = 0;  // among the visible items
  for (int i = 0; i < menu_->Count(); ++i) {
    const orv::forms::MenuItem& item = menu_->Item(i);
    if (!item.visible) continue;
    wchar_t c = MenuCharacter(item.caption);
    if (c && static_cast<wchar_t>(std::towupper(c)) == typed) {
      return Handled(MAKELRESULT(position, MNC_EXECUTE));
    }
    ++position;
  }
  return Handled(MAKELRESULT(0, MNC_IGNORE));
}

Reply TPopupCool::MenuSelect(const Message& msg) {
  if (!menu_ || reinterpret_cast<HMENU>(msg.lParam) != menu_->Handle()) return NotHandled();
  // Highlighting a submenu carries no command, so it reports item -1 with an empty hint.
  const int item = (HIWORD(msg.wParam) & MF_POPUP) ? -1 : menu_->IndexOfCommand(LOWORD(msg.wParam));
  currentHint_ = item >= 0 ? ItemHint(item) : std::wstring();
  if (OnMenuSelect) OnMenuSelect(item, currentHint_);
  return Handled();
}

void TPopupCool::BuildFonts() {
  for (int selected = 0; selected < 2; ++selected) {
    for (int bold = 0; bold < 2; ++bold) {
      // With DefaultFont, all four slots use the system menu font, and only the bold flag differs.
      LOGFONTW lf = DefaultFont ? MenuFont() : (selected ? ActiveFont.font : InActiveFont.font);
      if (bold) lf.lfWeight = FW_BOLD;
      // The fonts are given at the system's scale; the menu may open on another monitor.
      lf.lfHeight = ::MulDiv(lf.lfHeight, dpi_, orv::forms::ScreenDpi());
      fonts_[selected][bold].reset(::CreateFontIndirectW(&lf));
    }
  }
}

HFONT TPopupCool::ItemFont(bool selected, bool bold) const {
  return fonts_[selected ? 1 : 0][bold ? 1 : 0].get();
}

void TPopupCool::BuildBanner() {
  banner_.reset();
  if (!Banner.ShowBanner || !menu_) return;
  bannerHeight_ = 0;
  const int bannerWidth = Scaled(Banner.BannerWidth);
  // Sums the same scaled row heights that DrawItem adds up to find each item's slice offset, so
  // the strip spans exactly the visible items.
  for (int i = 0; i < menu_->Count(); ++i) {
    if (menu_->Item(i).visible) bannerHeight_ += Scaled(menu_->Item(i).IsSeparator() ? kSeparatorHeight : itemHeight_);
  }
  // Colours are resolved here, so the strip keeps the system colours of the moment it was built.
  bannerColours_ = BannerColourTable(ColorToRgb(Banner.TopColor), ColorToRgb(Banner.BottomColor));
  orv::win::WindowDc screen(nullptr);
  orv::win::UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  banner_.reset(::CreateCompatibleBitmap(screen.get(), bannerWidth, bannerHeight_));
  orv::win::SelectedObject bitmap(dc.get(), banner_.get());
  for (int band = 0; band < 256; ++band) {
    // The integer bounds end exactly at bannerHeight_. With a strip under 256 pixels, some bands
    // are empty: at height 100, band 0 spans rows 0 to 0.
    RECT r{0, bannerHeight_ * band / 256, bannerWidth, bannerHeight_ * (band + 1) / 256};
    orv::win::UniqueBrush brush(::CreateSolidBrush(bannerColours_[static_cast<size_t>(band)]));
    ::FillRect(dc.get(), &r, brush.get());
  }
  if (!Banner.Caption.empty()) {
    LOGFONTW lf = Banner.Font;
    lf.lfHeight = ::MulDiv(lf.lfHeight, dpi_, orv::forms::ScreenDpi());
    // 900 tenths of a degree turn the caption to run upwards, starting Scaled(5) above the strip's
    // bottom.
    lf.lfEscapement = lf.lfOrientation = 900;
    orv::win::UniqueFont font(::CreateFontIndirectW(&lf));
    orv::win::SelectedObject selected(dc.get(), font.get());
    ::SetBkMode(dc.get(), TRANSPARENT);
    const int fontHeight = std::abs(static_cast<int>(lf.lfHeight));
    // Centres the rotated text's height across the strip's width, or uses the left edge when the
    // font is taller than the strip is wide.
    const int x = fontHeight > bannerWidth ? 0 : (bannerWidth - fontHeight) / 2;
    ::TextOutW(dc.get(), x, bannerHeight_ - Scaled(5), Banner.Caption.c_str(),
               static_cast<int>(Banner.Caption.size()));
  }
}

}  // namespace orv::components
