// The picture generator: what the text form is allowed to say, what it draws, and the
// bytes of the files windres takes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/picgen/PictureFiles.h"
#include "tools/picgen/PictureRaster.h"
#include "tools/picgen/PictureSource.h"

namespace orv::picgen {
namespace {

PictureSource Parse(const std::string& text) {
  PictureSource picture;
  SourceError error;
  EXPECT_TRUE(ParsePicture(text, &picture, &error)) << error.line << ": " << error.message;
  return picture;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

struct BadCase {
  const char* text;
  int line;
  const char* messagePart;
};

TEST(PicgenSource, BadTextNamesItsLine) {
  const BadCase cases[] = {
      {"", 0, "no \"icon\" or \"bitmap\""},
      {"rect 0 0 1 1 #000000\n", 1, "first command"},
      {"icon 16\nicon 32\n", 2, "second"},
      {"icon 0\n", 1, "not 1..256"},
      {"icon 16 16\n", 1, "twice"},
      {"bitmap 20\n", 1, "usage: bitmap"},
      {"icon 16\n\nrect 0 0 1 #000000\n", 3, "usage: rect"},
      {"icon 16\nrect 0 0 x 1 #000000\n", 2, "not a number"},
      {"icon 16\nrect 0 0 1 1 #00000\n", 2, "#RRGGBB"},
      {"icon 16\nrect 0 0 1 1 #GG0000\n", 2, "#RRGGBB"},
      {"icon 16\nrect 0 0 1 1 blue\n", 2, "unknown colour"},
      {"icon 16\npolygon #000000 0 0 1 1\n", 2, "usage: polygon"},
      {"icon 16\npolygon #000000 0 0 1 1 2 2 3\n", 2, "usage: polygon"},
      {"icon 16\nat 32\n", 2, "names no size"},
      {"icon 16 32\npixels 0 0\nend\n", 2, "needs \"at SIZE\""},
      {"icon 16\nkey a #000000\npixels 0 0\nab\nend\n", 4, "'b' has no \"key\""},
      {"icon 16\nkey a #000000\npixels 10 0\naaaaaaa\nend\n", 4, "outside the 16x16"},
      {"icon 16\nkey a #000000\npixels 0 0\na\n", 4, "without \"end\""},
      {"icon 16\nsquiggle 1\n", 2, "unknown command"},
      {"icon 16\ncolour clear #000000\n", 2, "cannot be a colour name"},
      {"icon 16\nscales 150\n", 2, "for bitmaps"},
      {"bitmap 4 4\nscales 100\n", 2, "not 101..400"},
      {"bitmap 4 4\nscales 150 150\n", 2, "twice"},
  };
  for (const BadCase& c : cases) {
    PictureSource picture;
    SourceError error;
    EXPECT_FALSE(ParsePicture(c.text, &picture, &error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos)
        << c.text << " gave: " << error.message;
  }
}

TEST(PicgenSource, CommentsNamedColoursAndDefaults) {
  PictureSource p = Parse(
      "# a comment line\n"
      "bitmap 20 10   # trailing comment\n"
      "colour ink #102030\n"
      "rect 0 0 1 1 ink\n");
  EXPECT_EQ(p.kind, PictureKind::Bitmap);
  EXPECT_EQ(p.viewWidth, 20);
  EXPECT_EQ(p.viewHeight, 10);
  ASSERT_EQ(p.shapes.size(), 1u);
  EXPECT_EQ(p.shapes[0].colour, (Rgba{0x10, 0x20, 0x30, 255}));
}

TEST(PicgenRaster, WholePixelShapesAreExactAndEdgesAreBlended) {
  // A view twice the output size: the rectangle covers pixels 1..2 fully; the one from
  // 9 to 11 units covers pixel 4 half and pixel 5 fully.
  PictureSource p = Parse(
      "icon 8\nview 16 16\n"
      "rect 2 2 4 4 #FF0000\n"
      "rect 9 0 3 2 #0000FF\n");
  Image image = Render(p, 8);
  EXPECT_EQ(image.At(1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image.At(2, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image.At(3, 3).a, 0);
  EXPECT_EQ(image.At(0, 0).a, 0);
  EXPECT_EQ(image.At(5, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_NEAR(image.At(4, 0).a, 128, 1);
  EXPECT_EQ(image.At(4, 0).b, 255);  // straight alpha: the colour itself stays pure
}

TEST(PicgenRaster, LaterShapesCoverEarlierOnesAndClearCutsHoles) {
  PictureSource p = Parse(
      "icon 4\n"
      "rect 0 0 4 4 #FF0000\n"
      "rect 0 0 2 4 #00FF0080\n"
      "rect 3 0 1 4 clear\n");
  Image image = Render(p, 4);
  Rgba mixed = image.At(0, 0);
  EXPECT_EQ(mixed.a, 255);
  EXPECT_NEAR(mixed.r, 127, 1);
  EXPECT_NEAR(mixed.g, 128, 1);
  EXPECT_EQ(image.At(2, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image.At(3, 0).a, 0);
}

TEST(PicgenRaster, SizeSectionsAndPixelRows) {
  PictureSource p = Parse(
      "icon 4 8\n"
      "at 8\nrect 0 0 4 4 #00FF00\n"
      "at 4\nkey r #FF0000\npixels 1 2\nr.r\nend\n"
      "at all\nrect 0 3.5 4 0.5 #0000FF\n");
  Image small = Render(p, 4), large = Render(p, 8);
  EXPECT_EQ(small.At(1, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(small.At(2, 2).a, 0);
  EXPECT_EQ(small.At(3, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(small.At(0, 0).a, 0);  // the green square is the 8 pixel image's only
  EXPECT_EQ(large.At(3, 3), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(large.At(0, 7), (Rgba{0, 0, 255, 255}));  // "at all" reaches both
  EXPECT_EQ(small.At(0, 3).a, 128);
}

TEST(PicgenRaster, BitmapAtAScaleIsDrawnAtThatSizeNotStretched) {
  // A 4 x 2 bitmap with a shape and a pixel block, at 150 % (6 x 3) and 200 % (8 x 4).
  PictureSource p = Parse(
      "bitmap 4 2\nscales 150 200\n"
      "rect 0 0 2 2 #FF0000\n"
      "key b #0000FF\npixels 3 0\nb\nend\n");
  EXPECT_EQ(p.scales, (std::vector<int>{150, 200}));
  const Image half = RenderScaled(p, 150), twice = RenderScaled(p, 200);
  EXPECT_EQ(half.width, 6);
  EXPECT_EQ(half.height, 3);
  EXPECT_EQ(twice.width, 8);
  EXPECT_EQ(twice.height, 4);
  // The shape covers the scaled area exactly: 3 of 6 columns, 4 of 8.
  EXPECT_EQ(half.At(2, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(half.At(3, 0).a, 0);
  EXPECT_EQ(twice.At(3, 3), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(twice.At(4, 3).a, 0);
  // The designed pixel (3,0) becomes the square 6..8 x 0..2 at 200 %, and 4.5..6 x 0..1.5
  // at 150 % (pixel 4 half covered, pixel 5 whole).
  EXPECT_EQ(twice.At(6, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(twice.At(7, 1), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(twice.At(5, 1).a, 0);
  EXPECT_EQ(twice.At(6, 2).a, 0);
  EXPECT_EQ(half.At(5, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_NEAR(half.At(4, 0).a, 128, 1);
  EXPECT_NEAR(half.At(5, 1).a, 128, 1);
}

TEST(PicgenFiles, IconHasOneImagePerSizeWithItsMask) {
  PictureSource p = Parse("icon 16 32\nrect 0 0 1 1 #FFFFFF\n");
  std::vector<uint8_t> ico = PictureFile(p);
  ASSERT_GE(ico.size(), 6u + 32);
  EXPECT_EQ(ico[2], 1);  // icon, not cursor
  EXPECT_EQ(ico[4], 2);  // two images
  EXPECT_EQ(ico[6], 16);
  EXPECT_EQ(ico[6 + 16], 32);
  const uint32_t first = Le32(ico, 6 + 12);
  EXPECT_EQ(Le32(ico, first + 4), 16u);   // width
  EXPECT_EQ(Le32(ico, first + 8), 32u);   // height counts colour and mask
  EXPECT_EQ(ico[first + 14], 32);         // bits per pixel
  // The top-left pixel is the last row's first pixel, opaque white; its mask bit is 0
  // while the pixel beside it is clear (mask bit 1).
  const size_t colour = first + 40, mask = colour + 16 * 16 * 4;
  const size_t topRow = colour + 15 * 16 * 4;
  EXPECT_EQ(ico[topRow + 3], 255);
  const uint8_t topMask = ico[mask + 15 * 4];
  EXPECT_EQ(topMask & 0x80, 0);
  EXPECT_EQ(topMask & 0x40, 0x40);
  EXPECT_EQ(Le32(ico, 6 + 8), 40u + 16 * 16 * 4 + 16 * 4);  // bytes of the first image
}

TEST(PicgenFiles, KeyedBitmapPutsTheKeyWhereItIsClear) {
  PictureSource p = Parse("bitmap 3 1 key #FF00FF\nrect 0 0 1 1 #102030\nrect 1 0 1 1 #00000080\n");
  std::vector<uint8_t> bmp = PictureFile(p);
  ASSERT_EQ(bmp.size(), 14u + 40 + 12);  // one row of 9 bytes, padded to 12
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[14 + 14], 24);
  const uint8_t* row = &bmp[54];
  EXPECT_EQ(std::memcmp(row, "\x30\x20\x10", 3), 0);    // BGR
  EXPECT_NEAR(row[3], 127, 1);                          // half black on white: grey
  EXPECT_EQ(std::memcmp(row + 6, "\xFF\x00\xFF", 3), 0);  // the key
}

}  // namespace
}  // namespace orv::picgen
