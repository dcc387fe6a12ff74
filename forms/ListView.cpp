/*
 * Drives a report-style Win32 list view through its messages. Create inserts the columns at scaled
 * widths, and rows are appended with texts, an image and an LPARAM value by which they are later
 * found, changed or sorted. Selection and overlays go through item state bits. Reflected turns the
 * parent's WM_NOTIFY for item changes, column clicks and double clicks into the public callbacks.
 */
#include "forms/ListView.h"

#include "forms/Dpi.h"

namespace orv::forms {
namespace {

// The third argument is the address of the std::function passed to Sort, alive only while that
// sort runs; it is called with the two rows' lParam values.
int CALLBACK CompareByData(LPARAM a, LPARAM b, LPARAM compare) {
  return (*reinterpret_cast<const std::function<int(LPARAM, LPARAM)>*>(compare))(a, b);
}

}  // namespace

bool ListView::Create(const Placement& at, const std::vector<ListColumn>& columns) {
  WindowParams params;
  params.exStyle = WS_EX_CLIENTEDGE;
  params.style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP;
  if (!CreateControl(WC_LISTVIEWW, params, at)) return false;
  ListView_SetExtendedListViewStyle(Handle(), LVS_EX_FULLROWSELECT);
  for (size_t i = 0; i < columns.size(); ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(columns[i].caption.c_str());
    // Scale turns the design width into pixels at the current DPI.
    column.cx = Scale(columns[i].width);
    Send(LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  return true;
}

void ListView::DpiChanged(int oldDpi) {
  for (int i = 0, n = ColumnCount(); i < n; ++i) {
    // Rescales the present width, so widths the user dragged keep their proportion: 100 pixels at
    // 96 DPI become 150 when UiDpi() is 144. An old DPI of 0 or less counts as 96.
    SetColumnWidth(i, ::MulDiv(ColumnWidth(i), UiDpi(), oldDpi > 0 ? oldDpi : 96));
  }
}

void ListView::SetImages(const ImageList& small) {
  ListView_SetImageList(Handle(), small.Handle(), LVSIL_SMALL);
}

int ListView::ColumnCount() const {
  HWND header = ListView_GetHeader(Handle());
  return header ? Header_GetItemCount(header) : 0;
}

int ListView::ColumnWidth(int column) const { return ListView_GetColumnWidth(Handle(), column); }

void ListView::SetColumnWidth(int column, int pixels) {
  ListView_SetColumnWidth(Handle(), column, pixels);
}

// On a list view that is not virtual this only preallocates memory; no rows are added.
void ListView::Reserve(int rows) { Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), 0); }

int ListView::Add(const std::vector<std::wstring>& texts, LPARAM data, int image) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
  // Inserting at the current count appends the row at the end.
  item.iItem = Count();
  // An empty texts vector still inserts a row, with an empty first column.
  item.pszText = const_cast<wchar_t*>(texts.empty() ? L"" : texts[0].c_str());
  item.lParam = data;
  item.iImage = image;
  int row = static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // Sub-item texts are set only when the insert succeeded; texts[0] was the item itself, so
  // columns start at 1.
  for (size_t i = 1; row >= 0 && i < texts.size(); ++i) {
    LVITEMW sub{};
    sub.iSubItem = static_cast<int>(i);
    sub.pszText = const_cast<wchar_t*>(texts[i].c_str());
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
  }
  return row;
}

void ListView::SetTexts(int row, const std::vector<std::wstring>& texts) {
  // Index 0 sets the item's own text; LVM_SETITEMTEXT reads only iSubItem and pszText, so no mask
  // is needed.
  for (size_t i = 0; i < texts.size(); ++i) {
    LVITEMW item{};
    item.iSubItem = static_cast<int>(i);
    item.pszText = const_cast<wchar_t*>(texts[i].c_str());
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
}

void ListView::SetImage(int row, int image) {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  item.iImage = image;
  Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

int ListView::Image(int row) const {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return item.iImage;
}

std::wstring ListView::Text(int row, int column) const {
  // Longer texts are cut to 519 characters; for a missing row the buffer stays zeroed and the
  // result is empty.
  wchar_t buffer[520] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = 520;
  Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return buffer;
}

void ListView::Delete(int row) { ListView_DeleteItem(Handle(), row); }
void ListView::Clear() { ListView_DeleteAllItems(Handle()); }
int ListView::Count() const { return ListView_GetItemCount(Handle()); }

LPARAM ListView::Data(int row) const {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return item.lParam;
}

int ListView::Find(LPARAM data) const {
  LVFINDINFOW find{};
  find.flags = LVFI_PARAM;
  find.lParam = data;
  // The start index -1 searches from the first row.
  return static_cast<int>(Send(LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

int ListView::Selected() const { return ListView_GetNextItem(Handle(), -1, LVNI_SELECTED); }

void ListView::Select(int row) {
  // Clears selection and focus from every row (index -1) first, so only the new row ends up
  // selected; a negative row just deselects all.
  ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (row < 0) return;
  ListView_SetItemState(Handle(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(Handle(), row, FALSE);
}

void ListView::SetOverlay(int row, int overlay) {
  // The overlay bits hold a 1-based index shifted left by 8: overlay 0 stores 0x100, and -1 clears
  // the bits.
  UINT state = overlay < 0 ? 0 : INDEXTOOVERLAYMASK(overlay + 1);
  ListView_SetItemState(Handle(), row, state, LVIS_OVERLAYMASK);
}

int ListView::Overlay(int row) const {
  UINT state = ListView_GetItemState(Handle(), row, LVIS_OVERLAYMASK);
  // The inverse of SetOverlay: 0x100 gives 0, and no overlay gives -1.
  return static_cast<int>((state & LVIS_OVERLAYMASK) >> 8) - 1;
}

void ListView::Sort(const std::function<int(LPARAM, LPARAM)>& compare) {
  ListView_SortItems(Handle(), &CompareByData, reinterpret_cast<LPARAM>(&compare));
}

Reply ListView::Reflected(const Message& msg) {
  // Only notifications reflected from the parent are taken; any other message goes on.
  if (msg.id != WM_NOTIFY) return NotHandled();
  const auto* hdr = reinterpret_cast<const NMHDR*>(msg.lParam);
  if (hdr->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(hdr);
    // LVN_ITEMCHANGED also comes for focus and other state changes; only a flip of the selected
    // bit calls onSelect, with the row selected now.
    bool selection = (change->uChanged & LVIF_STATE) &&
                     ((change->uNewState ^ change->uOldState) & LVIS_SELECTED);
    if (selection && onSelect) onSelect(Selected());
    return Handled();
  }
  if (hdr->code == LVN_COLUMNCLICK) {
    if (onColumnClick) onColumnClick(reinterpret_cast<const NMLISTVIEW*>(hdr)->iSubItem);
    return Handled();
  }
  // NM_DBLCLK is a negative code, so it is cast to compare with the unsigned code.
  if (hdr->code == static_cast<UINT>(NM_DBLCLK)) {
    if (onDblClick) onDblClick();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
