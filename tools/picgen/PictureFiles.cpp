/*
 * Turns rendered Images into the bytes of .ico and .bmp files. Every multi-byte field goes through
 * Put16 and Put32 in little-endian order. IcoFile builds each image body first, so the directory
 * can record each body's size and offset, and then appends the bodies in the same order. BmpFile
 * writes the 14-byte file header and the 40-byte info header, then bottom-up rows padded to 4
 * bytes. PictureFile renders through Render or RenderScaled and picks the format by the picture's
 * kind.
 */
#include "tools/picgen/PictureFiles.h"

namespace orv::picgen {
namespace {

// Low byte first; bits above 16 are dropped, which is why Put32 splits the value before calling
// this.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// BITMAPINFOHEADER.
void PutInfoHeader(std::vector<uint8_t>& out, int width, int height, int bits, uint32_t imageSize) {
  // The header records its own size, 40 bytes, and that size is what marks it as a
  // BITMAPINFOHEADER.
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
}

// Mask rows use one bit per pixel, padded to 4 bytes: a width of 20 takes 4 bytes per row, and a
// width of 33 takes 8.
size_t MaskStride(int width) { return static_cast<size_t>((width + 31) / 32) * 4; }

// Colour rows bottom-up, BGRA, then the AND mask (1 = transparent), bottom-up.
std::vector<uint8_t> IconImage(const Image& image) {
  std::vector<uint8_t> out;
  const size_t colourBytes = static_cast<size_t>(image.width) * image.height * 4;
  const size_t maskBytes = MaskStride(image.width) * image.height;
  // In an icon, the header height counts the colour rows and the mask rows together; a 16x16 image
  // gives height 32 and a size of 1024 + 64 = 1088 bytes.
  PutInfoHeader(out, image.width, image.height * 2, 32,
                static_cast<uint32_t>(colourBytes + maskBytes));
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.At(x, y);
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(MaskStride(image.width), 0);
    for (int x = 0; x < image.width; ++x) {
      // The leftmost pixel is the high bit, so x = 9 sets 0x40 in byte 1; pixels with any alpha
      // leave their bit clear.
      if (image.At(x, y).a == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<uint8_t> IcoFile(const std::vector<Image>& images) {
  std::vector<std::vector<uint8_t>> bodies;
  for (const Image& image : images) bodies.push_back(IconImage(image));
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, static_cast<uint32_t>(images.size()));
  // The first body follows the 6-byte header and one 16-byte entry per image; with two images it
  // starts at 38.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    // The width and height fields are one byte each, so a size of 256 is written as 0.
    out.push_back(static_cast<uint8_t>(images[i].width == 256 ? 0 : images[i].width));
    out.push_back(static_cast<uint8_t>(images[i].height == 256 ? 0 : images[i].height));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, static_cast<uint32_t>(bodies[i].size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(bodies[i].size());
  }
  for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<uint8_t> BmpFile(const Image& image, bool keyed, const Rgba& key) {
  const int bits = keyed ? 24 : 32;
  // Rows are padded to 4 bytes: at 24 bits, a width of 15 needs 45 bytes and gets 48, while 32-bit
  // rows never need padding.
  const size_t stride = (static_cast<size_t>(image.width) * bits / 8 + 3) / 4 * 4;
  const uint32_t imageSize = static_cast<uint32_t>(stride * image.height);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 14 + 40 + imageSize);
  Put32(out, 0);
  // The pixels start right after the two headers, at byte 54.
  Put32(out, 14 + 40);
  PutInfoHeader(out, image.width, image.height, bits, imageSize);
  for (int y = image.height - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < image.width; ++x) {
      Rgba p = image.At(x, y);
      if (keyed) {
        // Half-covered edge pixels are blended onto white, the usual menu and window
        // background, so that only fully clear pixels take the key colour.
        if (p.a == 0) {
          p = key;
        } else if (p.a < 255) {
          auto blend = [&](uint8_t c) {
            // Integer arithmetic: channel 0 at alpha 128 gives (0 + 255 * 127) / 255 = 127.
            return static_cast<uint8_t>((c * p.a + 255 * (255 - p.a)) / 255);
          };
          p = Rgba{blend(p.r), blend(p.g), blend(p.b), 255};
        }
        out.insert(out.end(), {p.b, p.g, p.r});
      } else {
        out.insert(out.end(), {p.b, p.g, p.r, p.a});
      }
    }
    // Fills the row's tail with zeros up to the stride; a row of pixels never exceeds the stride,
    // so this only grows the buffer.
    out.resize(start + stride, 0);
  }
  return out;
}

std::vector<uint8_t> PictureFile(const PictureSource& picture, int percent) {
  if (picture.kind == PictureKind::Bitmap) {
    // Bitmaps draw at their first listed size, so sizes must not be empty here.
    const Image image = percent == 100 ? Render(picture, picture.sizes.front()) : RenderScaled(picture, percent);
    return BmpFile(image, picture.keyed, picture.keyColour);
  }
  std::vector<Image> images;
  // Icons ignore percent and get one image per listed size, in the listed order.
  for (int size : picture.sizes) images.push_back(Render(picture, size));
  return IcoFile(images);
}

}  // namespace orv::picgen
