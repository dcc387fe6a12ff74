/*
 * Wraps the common tree-view control. Nodes are added, read and changed through item messages, and
 * each carries text, an LPARAM, a normal and a selected image, and an overlay index. ForEach walks
 * the tree depth first using the child and sibling queries. Selection changes and double-clicks
 * reported to the parent come back here and run the matching callback.
 */
#include "forms/TreeView.h"

namespace orv::forms {
namespace {

// Visits node and each later sibling, each followed by its whole subtree, so parents come before
// children. Recursion goes as deep as the tree, and a null node ends the walk at once.
void Walk(const TreeView& tree, TreeNode node, const std::function<void(TreeNode)>& visit) {
  for (; node; node = tree.Next(node)) {
    visit(node);
    Walk(tree, tree.FirstChild(node), visit);
  }
}

}  // namespace

bool TreeView::Create(const Placement& at) {
  WindowParams params;
  params.exStyle = WS_EX_CLIENTEDGE;
  params.style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP;
  return CreateControl(WC_TREEVIEWW, params, at);
}

void TreeView::SetImages(const ImageList& images) {
  TreeView_SetImageList(Handle(), images.Handle(), TVSIL_NORMAL);
}

TreeNode TreeView::Add(TreeNode parent, const std::wstring& text, LPARAM data, int image,
                       int selectedImage) {
  TVINSERTSTRUCTW insert{};
  // A null parent inserts at the top level; TVI_LAST keeps children in the order added.
  insert.hParent = parent ? parent : TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<wchar_t*>(text.c_str());
  insert.item.lParam = data;
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  // The result is the new node's handle, or null if insertion failed.
  return reinterpret_cast<TreeNode>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void TreeView::Delete(TreeNode node) { TreeView_DeleteItem(Handle(), node); }
void TreeView::Clear() { TreeView_DeleteAllItems(Handle()); }
TreeNode TreeView::Root() const { return TreeView_GetRoot(Handle()); }
TreeNode TreeView::FirstChild(TreeNode node) const { return TreeView_GetChild(Handle(), node); }
TreeNode TreeView::Next(TreeNode node) const { return TreeView_GetNextSibling(Handle(), node); }
TreeNode TreeView::Selected() const { return TreeView_GetSelection(Handle()); }
void TreeView::Select(TreeNode node) { TreeView_SelectItem(Handle(), node); }
void TreeView::Expand(TreeNode node) { TreeView_Expand(Handle(), node, TVE_EXPAND); }
int TreeView::Count() const { return static_cast<int>(TreeView_GetCount(Handle())); }

LPARAM TreeView::Data(TreeNode node) const {
  TVITEMW item{};
  // TVIF_HANDLE tells the control that hItem names the node; only lParam is asked for.
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  item.hItem = node;
  Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return item.lParam;
}

std::wstring TreeView::Text(TreeNode node) const {
  // Text longer than 259 characters comes back cut to fit the buffer.
  wchar_t buffer[260] = {};
  TVITEMW item{};
  item.mask = TVIF_TEXT | TVIF_HANDLE;
  item.hItem = node;
  item.pszText = buffer;
  item.cchTextMax = 260;
  Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return buffer;
}

void TreeView::SetText(TreeNode node, const std::wstring& text) {
  TVITEMW item{};
  item.mask = TVIF_TEXT | TVIF_HANDLE;
  item.hItem = node;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TreeView::SetOverlay(TreeNode node, int overlay) {
  TVITEMW item{};
  item.mask = TVIF_STATE | TVIF_HANDLE;
  item.hItem = node;
  item.stateMask = TVIS_OVERLAYMASK;
  // Overlay masks count from 1 with 0 meaning none: overlay 0 is stored as mask index 1, and any
  // negative value clears the mark.
  item.state = overlay < 0 ? 0 : INDEXTOOVERLAYMASK(overlay + 1);
  Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

int TreeView::Overlay(TreeNode node) const {
  UINT state = TreeView_GetItemState(Handle(), node, TVIS_OVERLAYMASK);
  // The overlay index sits in bits 8 to 11; subtracting 1 maps it back, so an unmarked node gives
  // -1 and mask index 1 gives 0.
  return static_cast<int>((state & TVIS_OVERLAYMASK) >> 8) - 1;
}

void TreeView::ForEach(const std::function<void(TreeNode)>& visit) const {
  Walk(*this, Root(), visit);
}

Reply TreeView::Reflected(const Message& msg) {
  if (msg.id != WM_NOTIFY) return NotHandled();
  const auto* hdr = reinterpret_cast<const NMHDR*>(msg.lParam);
  if (hdr->code == TVN_SELCHANGEDW) {
    if (onSelect) onSelect(reinterpret_cast<const NMTREEVIEWW*>(hdr)->itemNew.hItem);
    return Handled();
  }
  if (hdr->code == static_cast<UINT>(NM_DBLCLK)) {
    if (onDblClick) onDblClick();
    return Handled();
  }
  return NotHandled();
}

}  // namespace orv::forms
