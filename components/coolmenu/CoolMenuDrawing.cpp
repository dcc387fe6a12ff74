// The default drawing of an owner-drawn menu item: background (whole row, or in the
// office style without the image column of a selected item), banner slice, image or check
// picture, caption and shortcut text, separator.
#include <algorithm>

#include "components/coolmenu/CoolMenu.h"

namespace orv::components {
namespace {

constexpr COLORREF kCheckKey = RGB(255, 0, 255);

// Draws the caption twice for a disabled item: highlight offset by (1,1), then gray text.
void EmbossedText(HDC dc, const std::wstring& text, RECT rect, UINT format) {
  RECT shifted = rect;
  ::OffsetRect(&shifted, 1, 1);
  ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  ::DrawTextW(dc, text.c_str(), -1, &shifted, format);
  ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
  ::DrawTextW(dc, text.c_str(), -1, &rect, format);
}

}  // namespace

void TPopupCool::DrawSeparator(const RECT& rect) const {
  const int middle = (rect.top + rect.bottom) / 2;
  orv::win::UniquePen shadow(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_GRAYTEXT)));
  orv::win::UniquePen light(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT)));
  orv::win::SelectedObject pen(canvas_, shadow.get());
  ::MoveToEx(canvas_, rect.left + 1, middle, nullptr);
  ::LineTo(canvas_, rect.right - 1, middle);
  ::SelectObject(canvas_, light.get());
  ::MoveToEx(canvas_, rect.left + 1, middle + 1, nullptr);
  ::LineTo(canvas_, rect.right - 1, middle + 1);
}

void TPopupCool::DrawItemImage(int item, const RECT& cell, bool enabled) const {
  const int size = Scaled(largeImage_ ? 32 : 16);
  const int x = cell.left + (cell.right - cell.left - size) / 2;
  const int y = cell.top + (cell.bottom - cell.top - size) / 2;
  const int index = ItemImageIndex(item);
  if (enabled) {
    ImageList_DrawEx(Images, index, canvas_, x, y, size, size, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    return;
  }
  // Embossed: the image's shape in the highlight colour one pixel lower right, then in
  // the shadow colour.
  orv::win::UniqueIcon icon(ImageList_GetIcon(Images, index, ILD_NORMAL));
  for (int pass = 0; pass < 2; ++pass) {
    const int offset = pass == 0 ? 1 : 0;
    const COLORREF colour = ::GetSysColor(pass == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    orv::win::UniqueBrush brush(::CreateSolidBrush(colour));
    ::DrawStateW(canvas_, brush.get(), nullptr, reinterpret_cast<LPARAM>(icon.get()), 0,
                 x + offset, y + offset, size, size, DST_ICON | DSS_MONO);
  }
}

void TPopupCool::DrawCheck(const RECT& cell, bool enabled, bool selected) const {
  if (!selected) {
    // The cell of a checked item: a dither of the menu colour and white.
    WORD pattern[8];
    for (int i = 0; i < 8; ++i) pattern[i] = (i % 2) ? 0x55 : 0xAA;
    orv::win::UniqueBitmap bits(::CreateBitmap(8, 8, 1, 1, pattern));
    orv::win::UniqueBrush dither(::CreatePatternBrush(bits.get()));
    COLORREF oldText = ::SetTextColor(canvas_, ::GetSysColor(COLOR_MENU));
    COLORREF oldBack = ::SetBkColor(canvas_, RGB(255, 255, 255));
    ::FillRect(canvas_, &cell, dither.get());
    ::SetTextColor(canvas_, oldText);
    ::SetBkColor(canvas_, oldBack);
  }
  RECT frame = cell;
  ::InflateRect(&frame, -1, -1);
  ::DrawEdge(canvas_, &frame, BDR_SUNKENOUTER, BF_RECT);
  HBITMAP picture = enabled ? check_.get() : checkMono_.get();
  if (!picture) return;
  orv::win::UniqueMemoryDc dc(::CreateCompatibleDC(canvas_));
  orv::win::SelectedObject selectedBitmap(dc.get(), picture);
  const int x = cell.left + (cell.right - cell.left - 16) / 2;
  const int y = cell.top + (cell.bottom - cell.top - 16) / 2;
  ::TransparentBlt(canvas_, x, y, 16, 16, dc.get(), 0, 0, 16, 16, kCheckKey);
}

void TPopupCool::DrawItemText(int item, RECT rect, bool enabled, bool selected) const {
  const orv::forms::MenuItem& source = menu_->Item(item);
  std::wstring caption = source.caption, shortcut;
  size_t tab = caption.find(L'\t');
  if (tab != std::wstring::npos) {
    shortcut = caption.substr(tab + 1);
    caption.resize(tab);
  }
  caption.insert(0, L" ");
  orv::win::SelectedObject font(canvas_, ItemFont(selected, source.isDefault));
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
  RECT right = rect;
  right.right -= Scaled(15 + (Banner.ShowBanner ? Banner.BannerWidth : 0));
  if (enabled) {
    ::DrawTextW(canvas_, caption.c_str(), -1, &rect, format | DT_LEFT);
    if (!shortcut.empty()) ::DrawTextW(canvas_, shortcut.c_str(), -1, &right, format | DT_RIGHT);
  } else {
    EmbossedText(canvas_, caption, rect, format | DT_LEFT);
    if (!shortcut.empty()) EmbossedText(canvas_, shortcut, right, format | DT_RIGHT);
  }
}

void TPopupCool::DrawItem(int item, const RECT& rect, UINT state) {
  const orv::forms::MenuItem& source = menu_->Item(item);
  const bool selected = (state & ODS_SELECTED) != 0;
  const bool enabled = !(state & (ODS_DISABLED | ODS_GRAYED));
  RECT row = rect;
  if (Banner.ShowBanner && banner_) {
    // This item's slice of the strip: its place among the items from the top.
    int top = 0;
    for (int i = 0; i < item; ++i) {
      if (menu_->Item(i).visible) top += Scaled(menu_->Item(i).IsSeparator() ? 10 : itemHeight_);
    }
    orv::win::UniqueMemoryDc dc(::CreateCompatibleDC(canvas_));
    orv::win::SelectedObject bitmap(dc.get(), banner_.get());
    ::BitBlt(canvas_, rect.left, rect.top, Scaled(Banner.BannerWidth), rect.bottom - rect.top, dc.get(), 0,
             top, SRCCOPY);
    row.left += Scaled(Banner.BannerWidth + 2);
  }
  RECT cell{row.left, row.top, row.left + Scaled(itemHeight_), row.bottom};
  const bool hasImage = ItemImageIndex(item) >= 0;
  // Background: the whole row in the Windows style; in the office style the image column
  // of a selected item with an image keeps the normal colour, and a disabled item is never
  // highlighted.
  const bool highlight = selected && (enabled || MenuStyle == TMenuStyle::msWindows);
  orv::win::UniqueBrush normal(::CreateSolidBrush(ColorToRgb(InActiveColor)));
  orv::win::UniqueBrush active(::CreateSolidBrush(ColorToRgb(ActiveColor)));
  ::FillRect(canvas_, &rect, highlight ? active.get() : normal.get());
  if (source.IsSeparator()) {
    DrawSeparator(row);
    return;
  }
  if (highlight && MenuStyle == TMenuStyle::msOffice && hasImage) {
    ::FillRect(canvas_, &cell, normal.get());
    ::DrawEdge(canvas_, &cell, BDR_RAISEDINNER, BF_RECT);
  }
  if (hasImage) {
    DrawItemImage(item, cell, enabled);
  } else if (source.checked) {
    DrawCheck(cell, enabled, selected);
  }
  RECT text = row;
  text.left += Scaled(itemHeight_ + 1);
  ::SetTextColor(canvas_, ColorToRgb(highlight ? ActiveFont.colour : InActiveFont.colour));
  DrawItemText(item, text, enabled, highlight);
}

}  // namespace orv::components
