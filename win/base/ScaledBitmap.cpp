/*
 * Loads a bitmap resource of the running program by trying its scale editions in the order
 * PictureScalesByNearness gives for dpi, and taking the first one the program actually carries.
 */
#include "win/base/ScaledBitmap.h"

#include <string>

#include "core/layout/PictureScale.h"

namespace orv::win {

UniqueBitmap LoadScaledBitmap(const wchar_t* name, int dpi) {
  HINSTANCE self = ::GetModuleHandleW(nullptr);
  for (int percent : orv::layout::PictureScalesByNearness(dpi)) {
    // At 150 percent "NAME" is looked up as "NAME_150"; the 100 percent edition is the bare name.
    const std::wstring edition = percent == 100 ? std::wstring(name) : name + (L"_" + std::to_wstring(percent));
    if (!::FindResourceW(self, edition.c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */)) continue;
    return UniqueBitmap(static_cast<HBITMAP>(
        ::LoadImageW(self, edition.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  }
  return UniqueBitmap();
}

}  // namespace orv::win
