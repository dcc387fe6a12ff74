#include "configurator/Pictures.h"

#include <cstdlib>
#include <string>

#include "forms/Dpi.h"
#include "win/base/Handles.h"

namespace orv::configurator {
namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);

orv::win::UniqueBitmap LoadBitmapResource(const wchar_t* name) {
  return orv::win::UniqueBitmap(static_cast<HBITMAP>(::LoadImageW(
      ::GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

// The edition for the scale the windows are laid out with; the 96-DPI picture when the
// program carries no other.
orv::win::UniqueBitmap LoadEdition(const wchar_t* resourceName) {
  const int dpi = PictureEditionDpi(orv::forms::UiDpi());
  if (dpi != 96) {
    const std::wstring edition = std::wstring(resourceName) + L"_" + std::to_wstring(dpi);
    if (orv::win::UniqueBitmap picture = LoadBitmapResource(edition.c_str())) return picture;
  }
  return LoadBitmapResource(resourceName);
}

}  // namespace

int PictureEditionDpi(int dpi) {
  int best = kPictureEditionDpis[0];
  for (int edition : kPictureEditionDpis) {
    if (std::abs(edition - dpi) < std::abs(best - dpi)) best = edition;
  }
  return best;
}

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
