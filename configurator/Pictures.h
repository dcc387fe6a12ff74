// The configurator's pictures, from its resources: the five 40×40 page icons, the 16×16
// pictures of the group tree and the entry list (image 7 is the modified mark), and the
// title picture. Each is carried drawn for 100, 125, 150 and 200 % ("SMALLIMAGES",
// "SMALLIMAGES_125", ...); the one nearest the scale the windows are laid out with
// (forms::UiDpi) is loaded, so that a 16-pixel picture is 16, 20, 24 or 32 pixels and never
// a small one stretched. A missing resource leaves the list empty; the window works
// without it.
#pragma once

#include "forms/ImageList.h"

namespace orv::configurator {

inline constexpr wchar_t kPagePicturesName[] = L"PAGEICONS";
inline constexpr wchar_t kSmallPicturesName[] = L"SMALLIMAGES";
inline constexpr wchar_t kTitlePictureName[] = L"TITLE";

// Starts `list` anew with the pictures of a bitmap strip resource (square images side by
// side, as high as the strip, magenta transparent) in its edition for forms::UiDpi();
// false when the resource is missing. Loading again after the scale changed remakes the
// list at the new size.
bool LoadPictureStrip(orv::forms::ImageList& list, const wchar_t* resourceName);

// Makes `list` one picture of the title's own size at forms::UiDpi(); false when missing.
bool LoadTitlePicture(orv::forms::ImageList& list);

}  // namespace orv::configurator
