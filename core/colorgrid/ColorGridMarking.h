// The colour grid's two marks: the foreground cell (the grid's result) and the selection
// (the highlighted cell that the keys move). The control feeds mouse and key events in and
// redraws the cells named in the returned change; it fires OnChange when the foreground
// changed and OnClick when the change says so.
#pragma once

namespace orv::colorgrid {

// What one event changed. Cells are -1 when nothing needs a redraw.
struct MarkChange {
  int oldForeground = -1;  // the cell that stopped being the foreground cell
  int oldSelection = -1;   // the cell that lost the highlight
  bool foregroundChanged = false;
  bool selectionChanged = false;
  bool click = false;  // the F key picks the selected cell, as a click does
};

class ColorGridMarking {
 public:
  int ForegroundIndex() const { return foreground_; }
  bool ForegroundEnabled() const { return foregroundEnabled_; }
  int Selection() const { return selection_; }
  bool ClickEnablesColor() const { return clickEnablesColor_; }

  void SetClickEnablesColor(bool on) { clickEnablesColor_ = on; }
  void SetForegroundEnabled(bool on) { foregroundEnabled_ = on; }

  // The foreground cell moves only while the foreground marking is enabled.
  MarkChange SetForegroundIndex(int cell);
  MarkChange SetSelection(int cell);

  // The pointer moved over cell (with or without a button down): the highlight and the
  // foreground follow it.
  MarkChange MouseMove(int cell);
  // A button went down over cell; left says whether it was the left button.
  MarkChange ButtonDown(int cell, bool left);
  // The F key: picks the selected cell.
  MarkChange PickSelection();

 private:
  // A click (or F) switches a disabled foreground marking on when ClickEnablesColor is set.
  void EnableByClick(MarkChange& change);
  void Merge(MarkChange& into, const MarkChange& from) const;

  int foreground_ = 0;
  bool foregroundEnabled_ = true;
  int selection_ = 0;
  bool clickEnablesColor_ = false;
};

}  // namespace orv::colorgrid
