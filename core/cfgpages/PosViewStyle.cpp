/*
 * Maps a stored style number to one of four fixed looks. ItemIndexOrFirst sends any value outside
 * the table to the first row.
 */
#include "core/cfgpages/PosViewStyle.h"

#include "core/cfgpages/PageValues.h"

namespace orv::cfgpages {

namespace {
const PosViewLook kLooks[kPosViewStyleCount] = {
    {"もっこり", Bevel::None, Bevel::Raised, 2},
    {"べっこり", Bevel::None, Bevel::Lowered, 2},
    {"わくわく", Bevel::Lowered, Bevel::Raised, 1},
    {"のっぺり", Bevel::None, Bevel::None, 0},
};
}  // namespace

const PosViewLook& LookOfStyle(int style) {
  return kLooks[ItemIndexOrFirst(style, kPosViewStyleCount)];
}

}  // namespace orv::cfgpages
