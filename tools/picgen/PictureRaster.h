// Draws a picture's shapes into an image of one output size. Every shape is sampled 4x4
// times per pixel, so edges come out smooth (anti-aliased) at any size; "pixels" blocks are
// set exactly.
#pragma once

#include <vector>

#include "tools/picgen/PictureSource.h"

namespace orv::picgen {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // rows top to bottom, straight alpha

  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The image of the given output size: an icon's size, or the bitmap's width.
Image Render(const PictureSource& picture, int size);

// A bitmap drawn at a display scale (percent): its width and height scaled and rounded,
// every shape drawn at that size; "pixels" blocks, given in the 100 % bitmap's pixels, are
// drawn as squares of the scaled size (edges that fall inside a pixel cover part of it).
Image RenderScaled(const PictureSource& picture, int percent);

}  // namespace orv::picgen
