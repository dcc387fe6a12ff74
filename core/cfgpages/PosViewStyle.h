// The four looks of the position display: the bevels of its frame. The resident's display
// and the configurator's preview both take them from this one table.
#pragma once

#include <cstdint>

namespace orv::cfgpages {

enum class Bevel : uint8_t { None, Lowered, Raised };

struct PosViewLook {
  const char* caption;  // the item text of the style list (code page 932)
  Bevel inner;
  Bevel outer;
  int bevelWidth;
};

constexpr int kPosViewStyleCount = 4;

// The look of a stored PosViewStyle; a value outside 0..3 gives the look of style 0.
const PosViewLook& LookOfStyle(int style);

}  // namespace orv::cfgpages
