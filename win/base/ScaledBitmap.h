// A bitmap resource drawn for several display scales (core/layout/PictureScale.h): the
// one of them drawn nearest the scale of `dpi`.
#pragma once

#include <windows.h>

#include "win/base/Handles.h"

namespace orv::win {

// "NAME" or "NAME_<percent>" of this program's resources, whichever is drawn nearest to
// `dpi`'s scale, as a DIB section; nullptr when the program carries none of them.
UniqueBitmap LoadScaledBitmap(const wchar_t* name, int dpi);

}  // namespace orv::win
