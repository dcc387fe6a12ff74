// TImageList: pictures of one size for tree views, list views and picture controls.
// Made with a 24-bit colour and a mask: overlay images draw only from such lists.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <vector>

namespace orv::forms {

class ImageList;

// A user's link to an image list: told when its pictures change, and dropped (Images()
// becomes nullptr) when the list is destroyed first.
class ImageChangeLink {
 public:
  explicit ImageChangeLink(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
  ~ImageChangeLink();
  ImageChangeLink(const ImageChangeLink&) = delete;
  ImageChangeLink& operator=(const ImageChangeLink&) = delete;

  void SetImages(ImageList* images);
  ImageList* Images() const { return images_; }

 private:
  friend class ImageList;
  ImageList* images_ = nullptr;
  std::function<void()> onChange_;
};

class ImageList {
 public:
  ImageList() = default;
  ImageList(int width, int height, int initial = 8);
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  // Starts the list anew with pictures of another size (its users are told).
  void Reset(int width, int height, int initial = 8);

  HIMAGELIST Handle() const { return list_; }
  explicit operator bool() const { return list_ != nullptr; }
  int Width() const;
  int Height() const;
  int Count() const;

  // Adds the pictures of a bitmap strip (images side by side); `maskColour` marks the
  // transparent pixels. Returns the index of the first added image, -1 on failure. The
  // bitmap stays the caller's.
  int AddStrip(HBITMAP strip, COLORREF maskColour);
  int AddIcon(HICON icon);
  // Image `image` becomes overlay number `overlay` (0-based; drawn with INDEXTOOVERLAYMASK
  // of overlay + 1).
  bool SetOverlay(int image, int overlay);

 private:
  friend class ImageChangeLink;
  void Changed();

  HIMAGELIST list_ = nullptr;
  std::vector<ImageChangeLink*> links_;
};

}  // namespace orv::forms
