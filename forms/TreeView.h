// TTreeView: a tree of captioned nodes with pictures, each node carrying a pointer-sized
// value (the program's own object), with an overlay mark per node.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "forms/Control.h"
#include "forms/ImageList.h"

namespace orv::forms {

using TreeNode = HTREEITEM;

class TreeView : public Control {
 public:
  bool Create(const Placement& at);
  void SetImages(const ImageList& images);

  // Adds a node as the last child of `parent` (nullptr: a top-level node).
  TreeNode Add(TreeNode parent, const std::wstring& text, LPARAM data, int image,
               int selectedImage);
  void Delete(TreeNode node);
  void Clear();
  TreeNode Root() const;  // the first top-level node
  TreeNode FirstChild(TreeNode node) const;
  TreeNode Next(TreeNode node) const;
  TreeNode Selected() const;
  void Select(TreeNode node);
  LPARAM Data(TreeNode node) const;
  std::wstring Text(TreeNode node) const;
  void SetText(TreeNode node, const std::wstring& text);
  void Expand(TreeNode node);
  // overlay: 0-based overlay image, -1 for none.
  void SetOverlay(TreeNode node, int overlay);
  int Overlay(TreeNode node) const;
  // Calls visit for every node, parents before their children.
  void ForEach(const std::function<void(TreeNode)>& visit) const;
  int Count() const;

  std::function<void(TreeNode)> onSelect;

 protected:
  Reply Reflected(const Message& msg) override;
};

}  // namespace orv::forms
