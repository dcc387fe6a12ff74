// The text form of a picture: what it is (an icon with its sizes, or a bitmap), its
// drawing area, named colours, and a list of shapes drawn one over the other. Shapes are
// given in drawing-area units and scaled to each output size, so one description gives the
// 16, 32 and 48 pixel images; commands after "at 16" apply to the 16 pixel image only
// ("at 32 48" to those two, "at all" to every size again), so a small size can get its
// own pixel-exact drawing. The full language is in docs/pictures.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv::picgen {

// Straight (not premultiplied) colour, 0-255 per channel.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

enum class ShapeKind {
  Rect,         // x y w h
  RoundRect,    // x y w h radius
  Ellipse,      // x y w h
  Frame,        // x y w h width          (outline inside the rectangle)
  RoundFrame,   // x y w h radius width
  Ring,         // x y w h width          (outline inside the ellipse)
  Line,         // x1 y1 x2 y2 width      (butt ends)
  Polygon,      // x1 y1 x2 y2 x3 y3 ...  (non-zero winding)
  Gradient,     // x y w h                (fill from colour to colour2, top to bottom)
  HGradient,    // x y w h                (left to right)
  Pixels,       // x y in output pixels; rows of palette characters
};

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  std::vector<double> numbers;
  Rgba colour;
  Rgba colour2;                   // second colour of a gradient
  bool erase = false;             // colour "clear": the shape cuts a hole into what is below
  std::vector<int> onlySizes;     // empty: every size; otherwise the output sizes it is drawn at
  std::vector<std::string> rows;  // Pixels: one string per pixel row
  std::vector<std::pair<char, Rgba>> keys;  // Pixels: the palette in force
  int line = 0;                   // source line, for messages
};

enum class PictureKind { Icon, Bitmap };

struct PictureSource {
  PictureKind kind = PictureKind::Icon;
  std::vector<int> sizes;  // icon: the square sizes; bitmap: one entry, the width
  int bitmapHeight = 0;
  // bitmap: the display scales (percent, above 100) it is also drawn at, each a resource
  // of its own, so a scaled display never stretches the 100 % one ("scales 125 150 200").
  std::vector<int> scales;
  bool keyed = false;  // bitmap: 24-bit, transparent pixels written as keyColour
  Rgba keyColour;
  double viewWidth = 0, viewHeight = 0;
  std::vector<Shape> shapes;
};

// A problem in the text, with its 1-based line.
struct SourceError {
  int line = 0;
  std::string message;
};

// Reads the text; false with *error filled when it is not a valid picture.
bool ParsePicture(const std::string& text, PictureSource* picture, SourceError* error);

}  // namespace orv::picgen
