// TListView in report style: rows of a picture and texts under column headings, each row
// carrying a pointer-sized value, with overlay marks and sorting by that value.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/ImageList.h"

namespace orv::forms {

struct ListColumn {
  std::wstring caption;
  int width = 80;  // designed pixels
};

class ListView : public Control {
 public:
  bool Create(const Placement& at, const std::vector<ListColumn>& columns);
  void SetImages(const ImageList& small);

  int ColumnCount() const;
  int ColumnWidth(int column) const;  // pixels
  void SetColumnWidth(int column, int pixels);

  // Room for this many rows, before many are added.
  void Reserve(int rows);
  // Adds a row at the end; returns its index.
  int Add(const std::vector<std::wstring>& texts, LPARAM data, int image);
  void SetTexts(int row, const std::vector<std::wstring>& texts);
  void SetImage(int row, int image);
  int Image(int row) const;
  std::wstring Text(int row, int column) const;
  void Delete(int row);
  void Clear();
  int Count() const;
  LPARAM Data(int row) const;
  int Find(LPARAM data) const;  // the row carrying data, or -1
  int Selected() const;  // the focused-and-selected row, or -1
  void Select(int row);
  // overlay: 0-based overlay image, -1 for none.
  void SetOverlay(int row, int overlay);
  int Overlay(int row) const;

  // Sorts the rows by their values; compare gets two values and answers <0, 0, >0. (Only
  // the sort by item value works under every system this runs on.)
  void Sort(const std::function<int(LPARAM, LPARAM)>& compare);

  std::function<void(int row)> onSelect;   // another row became selected (-1: none)
  std::function<void(int column)> onColumnClick;

 protected:
  Reply Reflected(const Message& msg) override;
  // The columns keep their widths in design units: each is scaled to the new scale.
  void DpiChanged(int oldDpi) override;
};

}  // namespace orv::forms
