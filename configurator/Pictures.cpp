#include "configurator/Pictures.h"

#include "forms/Dpi.h"
#include "win/base/Handles.h"
#include "win/base/ScaledBitmap.h"

namespace orv::configurator {
namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);

// The picture drawn for the scale the windows are laid out with.
orv::win::UniqueBitmap LoadEdition(const wchar_t* resourceName) {
  return orv::win::LoadScaledBitmap(resourceName, orv::forms::UiDpi());
}

}  // namespace

bool LoadPictureStrip(orv::forms::ImageList& list, const wchar_t* resourceName) {
  orv::win::UniqueBitmap strip = LoadEdition(resourceName);
  if (!strip) return false;
  BITMAP info{};
  ::GetObjectW(strip.get(), sizeof info, &info);
  list.Reset(info.bmHeight, info.bmHeight);  // square pictures, as high as the strip
  return list.AddStrip(strip.get(), kTransparent) >= 0;
}

bool LoadTitlePicture(orv::forms::ImageList& list) {
  orv::win::UniqueBitmap picture = LoadEdition(kTitlePictureName);
  if (!picture) return false;
  BITMAP info{};
  ::GetObjectW(picture.get(), sizeof info, &info);
  list.Reset(info.bmWidth, info.bmHeight, 1);
  return list.AddStrip(picture.get(), kTransparent) >= 0;
}

}  // namespace orv::configurator
