// Where a label draws its text and its drop shadow, and where a dialog goes over its
// owner: plain arithmetic of the display components, tested without a desktop.
#pragma once

namespace orv::layout {

enum class HAlign { kLeft, kRight, kCenter };
enum class VAlign { kTop, kCenter, kBottom };

struct Offset {
  int dx = 0, dy = 0;
};

// The shift of the shadow from the text's rectangle: the full offset where it points
// away from the aligned edge, half of it when centred, none where it would push the
// text out of the box. The text itself is drawn at shadow shift − offset, so text and
// shadow both stay inside the client rectangle whatever the signs of the offsets.
Offset ShadowShift(HAlign h, VAlign v, int offsetLeft, int offsetTop);

// The vertical move of a text block of `textBottom` pixels measured from the top, for
// the layout, within a box of `height` pixels.
int LayoutShift(VAlign v, int height, int textBottom);

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

// The top-left corner of a window of size `width`×`height` centred over `owner` (screen
// coordinates; the halves truncate toward zero, so a larger window extends beyond the
// owner on both sides), then moved, never shrunk, so that it lies on `workArea`. Where it
// is larger than the work area its top-left corner is the work area's, so that its
// caption stays within reach.
Offset CentreOver(const Box& owner, int width, int height, const Box& workArea);

}  // namespace orv::layout
