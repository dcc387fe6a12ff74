// The configurator's pictures, from its resources: the five 40×40 page icons, the 16×16
// pictures of the group tree and the entry list (image 7 is the modified mark), and the
// title picture. A missing resource leaves the list empty; the window works without it.
#pragma once

#include "forms/ImageList.h"

namespace orv::configurator {

inline constexpr wchar_t kPagePicturesName[] = L"PAGEICONS";
inline constexpr wchar_t kSmallPicturesName[] = L"SMALLIMAGES";
inline constexpr wchar_t kTitlePictureName[] = L"TITLE";

// Adds the pictures of a bitmap strip resource (images side by side, magenta transparent);
// false when the resource is missing.
bool LoadPictureStrip(orv::forms::ImageList& list, const wchar_t* resourceName);

// Makes `list` one picture of the title's own size; false when missing.
bool LoadTitlePicture(orv::forms::ImageList& list);

}  // namespace orv::configurator
