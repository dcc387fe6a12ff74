/*
 * Rasterises a picture description into an Image of straight-alpha RGBA bytes. RenderAt keeps one
 * premultiplied Paint per output pixel and draws the shapes in order with Over, so later shapes
 * cover earlier ones. Vector shapes are sampled on a 4x4 grid per pixel, with Sample testing each
 * point against the shape's geometry in view units. Pixel blocks are copied one for one, or by
 * area coverage when the output size differs from the designed size. At the end, each pixel is
 * divided by its alpha and rounded to bytes.
 */
#include "tools/picgen/PictureRaster.h"

#include <algorithm>
#include <cmath>

namespace orv::picgen {
namespace {

// 16 samples per pixel, so coverage comes in steps of 1/16.
constexpr int kSamples = 4;  // per pixel and axis

// Premultiplied colour in 0..1.
struct Paint {
  double r = 0, g = 0, b = 0, a = 0;
};

// For example, (255,0,0,128) becomes about (0.502,0,0,0.502).
Paint Premultiplied(const Rgba& c) {
  double a = c.a / 255.0;
  return {c.r / 255.0 * a, c.g / 255.0 * a, c.b / 255.0 * a, a};
}

// Mixing premultiplied values keeps a transparent end from tinting the result: halfway from clear
// to opaque red gives (0.5,0,0,0.5), which is red at half alpha.
Paint Mix(const Rgba& from, const Rgba& to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  Paint p = Premultiplied(from), q = Premultiplied(to);
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
          p.a + (q.a - p.a) * t};
}

// Half-open: the left and top edges are inside, the right and bottom edges are not, so
// neighbouring rectangles never share a sample.
bool InRect(double X, double Y, double x, double y, double w, double h) {
  return X >= x && X < x + w && Y >= y && Y < y + h;
}

// Measures the distance from the centre in units of the half-axes; an empty or negative size
// contains nothing.
bool InEllipse(double X, double Y, double x, double y, double w, double h) {
  if (w <= 0 || h <= 0) return false;
  double dx = (X - (x + w / 2)) / (w / 2), dy = (Y - (y + h / 2)) / (h / 2);
  return dx * dx + dy * dy <= 1.0;
}

// Clamping the point into the rectangle inset by r finds the nearest point of that rectangle; a
// point within r of it is inside. The radius is capped at half the shorter side, so r = 100 on a
// 10x20 rectangle becomes 5.
bool InRoundRect(double X, double Y, double x, double y, double w, double h, double r) {
  if (!InRect(X, Y, x, y, w, h)) return false;
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  double cx = std::clamp(X, x + r, x + w - r), cy = std::clamp(Y, y + r, y + h - r);
  double dx = X - cx, dy = Y - cy;
  return dx * dx + dy * dy <= r * r;
}

// t is the position of the point's projection along the segment, so there are no caps past the
// ends; cross squared over length2 is the squared perpendicular distance, compared with half the
// width squared.
bool OnLine(double X, double Y, double x1, double y1, double x2, double y2, double width) {
  double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
  if (length2 == 0) return false;
  double t = ((X - x1) * dx + (Y - y1) * dy) / length2;
  if (t < 0 || t > 1) return false;
  double cross = (X - x1) * dy - (Y - y1) * dx;
  return cross * cross / length2 <= width * width / 4;
}

// Nonzero winding over (x,y) pairs, with the last vertex joined back to the first: an upward edge
// with the point on its left adds one, and a downward edge with the point on its right subtracts
// one.
bool InPolygon(double X, double Y, const std::vector<double>& n) {
  int winding = 0;
  const size_t count = n.size() / 2;
  for (size_t i = 0; i < count; ++i) {
    double x1 = n[2 * i], y1 = n[2 * i + 1];
    double x2 = n[2 * ((i + 1) % count)], y2 = n[2 * ((i + 1) % count) + 1];
    double side = (x2 - x1) * (Y - y1) - (X - x1) * (y2 - y1);
    if (y1 <= Y) {
      if (y2 > Y && side > 0) ++winding;
    } else if (y2 <= Y && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

// The shape's paint at one point of the drawing area; alpha 0 outside it.
Paint Sample(const Shape& s, double X, double Y) {
  // The numbers start with x, y, w, h; n[4] is the radius or the thickness, RoundFrame's thickness
  // is n[5], and a line uses x1, y1, x2, y2, width.
  const std::vector<double>& n = s.numbers;
  bool inside = false;
  switch (s.kind) {
    case ShapeKind::Rect:
      inside = InRect(X, Y, n[0], n[1], n[2], n[3]);
      break;
    case ShapeKind::RoundRect:
      inside = InRoundRect(X, Y, n[0], n[1], n[2], n[3], n[4]);
      break;
    case ShapeKind::Ellipse:
      inside = InEllipse(X, Y, n[0], n[1], n[2], n[3]);
      break;
    case ShapeKind::Frame:
      inside = InRect(X, Y, n[0], n[1], n[2], n[3]) &&
               !InRect(X, Y, n[0] + n[4], n[1] + n[4], n[2] - 2 * n[4], n[3] - 2 * n[4]);
      break;
    case ShapeKind::RoundFrame:
      // The inner rounded rectangle's radius shrinks by the thickness, so the border keeps an even
      // width around the corners.
      inside = InRoundRect(X, Y, n[0], n[1], n[2], n[3], n[4]) &&
               !InRoundRect(X, Y, n[0] + n[5], n[1] + n[5], n[2] - 2 * n[5], n[3] - 2 * n[5],
                            std::max(0.0, n[4] - n[5]));
      break;
    case ShapeKind::Ring:
      inside = InEllipse(X, Y, n[0], n[1], n[2], n[3]) &&
               !InEllipse(X, Y, n[0] + n[4], n[1] + n[4], n[2] - 2 * n[4], n[3] - 2 * n[4]);
      break;
    case ShapeKind::Line:
      inside = OnLine(X, Y, n[0], n[1], n[2], n[3], n[4]);
      break;
    case ShapeKind::Polygon:
      inside = InPolygon(X, Y, n);
      break;
    case ShapeKind::Gradient:
      // Vertical gradient: t runs from 0 at the top edge toward 1 at the bottom.
      if (InRect(X, Y, n[0], n[1], n[2], n[3])) return Mix(s.colour, s.colour2, (Y - n[1]) / n[3]);
      return {};
    case ShapeKind::HGradient:
      if (InRect(X, Y, n[0], n[1], n[2], n[3])) return Mix(s.colour, s.colour2, (X - n[0]) / n[2]);
      return {};
    case ShapeKind::Pixels:
      // Pixel blocks are drawn by DrawPixels or DrawScaledPixels, never sampled.
      return {};
  }
  if (!inside) return {};
  // An erasing shape reports full coverage; DrawShape uses only its alpha.
  return s.erase ? Paint{0, 0, 0, 1} : Premultiplied(s.colour);
}

// Source-over on premultiplied values: every channel becomes src + dst * (1 - src.a).
void Over(Paint& dst, const Paint& src) {
  double keep = 1 - src.a;
  dst.r = src.r + dst.r * keep;
  dst.g = src.g + dst.g * keep;
  dst.b = src.b + dst.b * keep;
  dst.a = src.a + dst.a * keep;
}

void DrawPixels(const Shape& s, int width, int height, std::vector<Paint>& canvas) {
  for (size_t row = 0; row < s.rows.size(); ++row) {
    for (size_t col = 0; col < s.rows[row].size(); ++col) {
      char c = s.rows[row][col];
      if (c == '.') continue;
      // The block's offset is truncated to whole pixels; cells outside the canvas are skipped.
      int x = static_cast<int>(s.numbers[0]) + static_cast<int>(col);
      int y = static_cast<int>(s.numbers[1]) + static_cast<int>(row);
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      // Every key entry whose character matches is composited, so a repeated key draws twice.
      for (const auto& key : s.keys) {
        if (key.first == c) Over(canvas[static_cast<size_t>(y) * width + x], Premultiplied(key.second));
      }
    }
  }
}

// "pixels" blocks of a bitmap drawn larger than designed: each designed pixel is the square
// [x*scale, (x+1)*scale); an output pixel takes the part of it that the square covers.
void DrawScaledPixels(const Shape& s, double scaleX, double scaleY, int width, int height,
                      std::vector<Paint>& canvas) {
  for (size_t row = 0; row < s.rows.size(); ++row) {
    for (size_t col = 0; col < s.rows[row].size(); ++col) {
      const char c = s.rows[row][col];
      if (c == '.') continue;
      // With a scale of 1.5, column 1 spans 1.5 to 3.0: output pixel 1 gets coverage 0.5 and pixel
      // 2 gets 1.0.
      const double left = (s.numbers[0] + static_cast<double>(col)) * scaleX;
      const double top = (s.numbers[1] + static_cast<double>(row)) * scaleY;
      const double right = left + scaleX, bottom = top + scaleY;
      for (const auto& key : s.keys) {
        if (key.first != c) continue;
        const Paint colour = Premultiplied(key.second);
        // From the floor of the top to the ceiling of the bottom, clipped to the canvas.
        for (int y = std::max(0, static_cast<int>(top)); y < std::min(height, static_cast<int>(std::ceil(bottom))); ++y) {
          for (int x = std::max(0, static_cast<int>(left)); x < std::min(width, static_cast<int>(std::ceil(right))); ++x) {
            const double cover = (std::min<double>(right, x + 1) - std::max<double>(left, x)) *
                                 (std::min<double>(bottom, y + 1) - std::max<double>(top, y));
            if (cover <= 0) continue;
            Over(canvas[static_cast<size_t>(y) * width + x],
                 {colour.r * cover, colour.g * cover, colour.b * cover, colour.a * cover});
          }
        }
      }
    }
  }
}

void DrawShape(const Shape& s, double unitsX, double unitsY, int width, int height,
               std::vector<Paint>& canvas) {
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      Paint sum;
      for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
          // Samples sit at the centres of a 4x4 grid of cells inside the pixel, converted to view
          // units.
          double X = (px + (j + 0.5) / kSamples) * unitsX;
          double Y = (py + (i + 0.5) / kSamples) * unitsY;
          Paint p = Sample(s, X, Y);
          sum.r += p.r;
          sum.g += p.g;
          sum.b += p.b;
          sum.a += p.a;
        }
      }
      constexpr double kCount = kSamples * kSamples;
      // Pixels that no sample touched stay as they were.
      if (sum.a == 0) continue;
      if (s.erase) {
        Paint& dst = canvas[static_cast<size_t>(py) * width + px];
        // Erasing scales all four channels by the uncovered fraction: full coverage clears the
        // pixel and half coverage halves it, which keeps the values premultiplied.
        double keep = 1 - sum.a / kCount;
        dst = {dst.r * keep, dst.g * keep, dst.b * keep, dst.a * keep};
        continue;
      }
      Over(canvas[static_cast<size_t>(py) * width + px],
           {sum.r / kCount, sum.g / kCount, sum.b / kCount, sum.a / kCount});
    }
  }
}

// Clamps to 0..1 and rounds halves away from zero: 0.5 gives 127.5, which becomes 128.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

namespace {

Image RenderAt(const PictureSource& picture, int size, int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  std::vector<Paint> canvas(static_cast<size_t>(image.width) * image.height);
  // View units per output pixel: a view width of 32 drawn at 16 pixels gives 2.
  const double unitsX = picture.viewWidth / image.width;
  const double unitsY = picture.viewHeight / image.height;
  // "pixels" blocks are given in the pixels of the designed size.
  const double pixelScaleX = static_cast<double>(width) / size;
  const double pixelScaleY =
      static_cast<double>(height) / (picture.kind == PictureKind::Icon ? size : picture.bitmapHeight);
  for (const Shape& shape : picture.shapes) {
    // A shape with a size list draws only at those designed sizes. RenderScaled passes the
    // designed width as the size, so a scaled bitmap gets the same shapes as at 100%.
    if (!shape.onlySizes.empty() &&
        std::find(shape.onlySizes.begin(), shape.onlySizes.end(), size) == shape.onlySizes.end()) {
      continue;
    }
    if (shape.kind == ShapeKind::Pixels) {
      // Only the width is compared with the designed size when choosing the one-for-one copy.
      if (width == size) {
        DrawPixels(shape, image.width, image.height, canvas);
      } else {
        DrawScaledPixels(shape, pixelScaleX, pixelScaleY, image.width, image.height, canvas);
      }
    } else {
      DrawShape(shape, unitsX, unitsY, image.width, image.height, canvas);
    }
  }
  image.pixels.reserve(canvas.size());
  for (const Paint& p : canvas) {
    // Fully clear pixels become all-zero Rgba; the rest are divided by alpha to give straight
    // colour.
    if (p.a <= 0) {
      image.pixels.push_back(Rgba{});
      continue;
    }
    image.pixels.push_back(Rgba{Byte(p.r / p.a), Byte(p.g / p.a), Byte(p.b / p.a), Byte(p.a)});
  }
  return image;
}

}  // namespace

Image Render(const PictureSource& picture, int size) {
  // Icons are square; a bitmap uses the size as its width and bitmapHeight as its height.
  return RenderAt(picture, size, size, picture.kind == PictureKind::Icon ? size : picture.bitmapHeight);
}

Image RenderScaled(const PictureSource& picture, int percent) {
  const int width = picture.sizes.front();
  // Width 16 and bitmapHeight 15 at 150% give 24x23, since 22.5 rounds up.
  return RenderAt(picture, width, static_cast<int>(std::lround(width * percent / 100.0)),
                  static_cast<int>(std::lround(picture.bitmapHeight * percent / 100.0)));
}

}  // namespace orv::picgen
