// Pictures are drawn for several display scales, each a picture of its own size (never a
// small one stretched): "NAME" at 100 % and "NAME_<percent>" at each other scale the
// picture names. A program takes the one drawn nearest the scale it lays out at.
#pragma once

#include <vector>

namespace orv::layout {

// The display scales (percent) a picture may be drawn at, nearest to `dpi`'s first; of two
// equally near, the larger first (a sharper picture rather than a blurred one).
std::vector<int> PictureScalesByNearness(int dpi);

}  // namespace orv::layout
