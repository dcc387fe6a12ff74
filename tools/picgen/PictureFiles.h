// The files the resource compiler takes: an .ico with one 32-bit image (with alpha and the
// AND mask) per size, or a .bmp, 32-bit with straight alpha, or 24-bit with the transparent
// pixels in the picture's key colour (for masked image lists).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/picgen/PictureRaster.h"
#include "tools/picgen/PictureSource.h"

namespace orv::picgen {

std::vector<uint8_t> IcoFile(const std::vector<Image>& images);
std::vector<uint8_t> BmpFile(const Image& image, bool keyed, const Rgba& key);

// The whole file for a picture: every size of an icon, or the bitmap (at a display scale,
// percent, other than 100 when asked).
std::vector<uint8_t> PictureFile(const PictureSource& picture, int percent = 100);

}  // namespace orv::picgen
