#include "configurator/Pictures.h"

#include "win/base/Handles.h"

namespace orv::configurator {
namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);

orv::win::UniqueBitmap LoadBitmapResource(const wchar_t* name) {
  return orv::win::UniqueBitmap(static_cast<HBITMAP>(::LoadImageW(
      ::GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace

bool LoadPictureStrip(orv::forms::ImageList& list, const wchar_t* resourceName) {
  orv::win::UniqueBitmap strip = LoadBitmapResource(resourceName);
  return strip && list.AddStrip(strip.get(), kTransparent) >= 0;
}

bool LoadTitlePicture(orv::forms::ImageList& list) {
  orv::win::UniqueBitmap picture = LoadBitmapResource(kTitlePictureName);
  if (!picture) return false;
  BITMAP info{};
  ::GetObjectW(picture.get(), sizeof info, &info);
  list.Reset(info.bmWidth, info.bmHeight, 1);
  return list.AddStrip(picture.get(), kTransparent) >= 0;
}

}  // namespace orv::configurator
