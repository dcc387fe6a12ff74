// The arithmetic of an imitation window and of the desktop viewer that holds them: a real
// window's rectangle scaled down (every coordinate cut toward zero, as the desktop viewer
// has always drawn it), the viewer's scale from its client area and the screen, and the
// one-line band in which an imitation draws its caption.
#pragma once

namespace orv::imitation {

struct Scale {
  float x = 1.0f;
  float y = 1.0f;
};

struct Size {
  int width = 0;
  int height = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

// value × scale, cut toward zero (negative coordinates of windows left of or above the
// main screen stay on their side of 0) and held inside the range of int.
int ScaleTrunc(int value, float scale);

// The size of an imitation of a window of width × height.
Size ScaledSize(int width, int height, Scale scale);

// Where the imitation of a window whose top-left corner is at `screen` sits in the viewer.
Point ScaledOrigin(Point screen, Scale scale);

// The viewer's factors: its client size over the screen size. A screen size of 0 or less
// gives a factor of 0 (nothing to draw) rather than a division by zero.
Scale ViewerScale(int clientWidth, int clientHeight, int screenWidth, int screenHeight);

// The band of one text line of height `textHeight` centred vertically in top..bottom:
// its top is (top + bottom − textHeight) / 2 cut toward zero; the band may stick out of a
// rectangle lower than the line.
struct Band {
  int top = 0;
  int bottom = 0;
};
Band TextBand(int top, int bottom, int textHeight);

}  // namespace orv::imitation
