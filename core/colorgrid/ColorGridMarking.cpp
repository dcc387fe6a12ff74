/*
 * Tracks the grid's foreground and selection marks and reports each change as a MarkChange that
 * names the cells to redraw. The event handlers build their results from SetForegroundIndex,
 * SetSelection and EnableByClick. Merge folds those partial results together, keeping the first
 * old cell recorded for each mark.
 */
#include "core/colorgrid/ColorGridMarking.h"

namespace orv::colorgrid {

MarkChange ColorGridMarking::SetForegroundIndex(int cell) {
  MarkChange change;
  // A disabled marking, or the same cell again, returns an empty change: nothing to redraw and no
  // OnChange.
  if (!foregroundEnabled_ || cell == foreground_) return change;
  change.oldForeground = foreground_;
  change.foregroundChanged = true;
  foreground_ = cell;
  return change;
}

MarkChange ColorGridMarking::SetSelection(int cell) {
  MarkChange change;
  if (cell == selection_) return change;
  change.oldSelection = selection_;
  change.selectionChanged = true;
  selection_ = cell;
  return change;
}

MarkChange ColorGridMarking::MouseMove(int cell) {
  MarkChange change = SetForegroundIndex(cell);
  Merge(change, SetSelection(cell));
  return change;
}

MarkChange ColorGridMarking::ButtonDown(int cell, bool left) {
  MarkChange change;
  if (left) {
    // Enabling must come first. It sets the foreground to -1, so SetForegroundIndex to any real
    // cell then reports a change.
    EnableByClick(change);
    Merge(change, SetForegroundIndex(cell));
  }
  Merge(change, SetSelection(cell));
  return change;
}

MarkChange ColorGridMarking::PickSelection() {
  MarkChange change;
  EnableByClick(change);
  Merge(change, SetForegroundIndex(selection_));
  // The click is reported even when the foreground cell stayed the same.
  change.click = true;
  return change;
}

void ColorGridMarking::EnableByClick(MarkChange& change) {
  if (foregroundEnabled_ || !clickEnablesColor_) return;
  foregroundEnabled_ = true;
  // The old cell is recorded for a redraw while foregroundChanged stays false. The
  // SetForegroundIndex call merged after this sets the flag.
  change.oldForeground = foreground_;
  foreground_ = -1;
}

void ColorGridMarking::Merge(MarkChange& into, const MarkChange& from) const {
  // Only the first non-negative old cell is kept, so EnableByClick's old cell survives the -1 that
  // the later SetForegroundIndex reports.
  if (from.oldForeground >= 0 && into.oldForeground < 0) into.oldForeground = from.oldForeground;
  if (from.oldSelection >= 0 && into.oldSelection < 0) into.oldSelection = from.oldSelection;
  into.foregroundChanged = into.foregroundChanged || from.foregroundChanged;
  into.selectionChanged = into.selectionChanged || from.selectionChanged;
  into.click = into.click || from.click;
}

}  // namespace orv::colorgrid
