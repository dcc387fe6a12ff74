// Reading the tree, list and status bar of another process: their messages carry pointers,
// so the structures travel through memory allocated in that process.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace orv::test {

struct RemoteNode {
  HTREEITEM item;
  std::wstring text;
  int overlay;  // -1 none
  int depth;
};

// Every node of the tree, parents before children, with its depth (0 = top level).
std::vector<RemoteNode> TreeNodes(HWND tree);
HTREEITEM TreeSelected(HWND tree);
// The node's label rectangle in screen coordinates.
RECT TreeItemRect(HWND tree, HTREEITEM item);
std::wstring StatusText(HWND statusBar, int part);
// A list row's rectangle (its label) in screen coordinates.
RECT ListItemRect(HWND list, int row);
std::wstring ListText(HWND list, int row, int column);
// Every row's text of one column, in list order.
std::vector<std::wstring> ListColumnTexts(HWND list, int column);
int ListSelectedRow(HWND list);  // -1 when none
// A column header's rectangle in screen coordinates.
RECT ListHeaderRect(HWND list, int column);

}  // namespace orv::test
