/*
 * Wraps a Win32 image list handle and tells its users, each holding an ImageChangeLink, whenever
 * the pictures change. A link registers itself through SetImages; Reset, AddStrip and AddIcon call
 * Changed only after they succeed. The destructor detaches every link before the handle is
 * destroyed, so no link keeps a pointer to a dead list.
 */
#include "forms/ImageList.h"

#include <algorithm>

namespace orv::forms {

// The list grows by 4 images whenever the initial room is used up.
ImageList::ImageList(int width, int height, int initial)
    : list_(::ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, initial, 4)) {}

ImageChangeLink::~ImageChangeLink() { SetImages(nullptr); }

void ImageChangeLink::SetImages(ImageList* images) {
  // Setting the same list again changes nothing and fires no callback.
  if (images_ == images) return;
  if (images_) {
    auto& links = images_->links_;
    // The erase-remove idiom drops this link from the old list's users.
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
  }
  images_ = images;
  if (images_) images_->links_.push_back(this);
  // Fires on attaching and on detaching alike.
  if (onChange_) onChange_();
}

ImageList::~ImageList() {
  // Users drop their reference before the pictures go.
  std::vector<ImageChangeLink*> links = std::move(links_);
  // links_ was moved out first, so callbacks that call SetImages do not touch the vector being
  // walked.
  for (ImageChangeLink* link : links) {
    link->images_ = nullptr;
    if (link->onChange_) link->onChange_();
  }
  if (list_) ::ImageList_Destroy(list_);
}

void ImageList::Changed() {
  // Walks a copy, because a callback may call SetImages and so change links_ during the loop.
  std::vector<ImageChangeLink*> links = links_;
  for (ImageChangeLink* link : links) {
    if (link->onChange_) link->onChange_();
  }
}

void ImageList::Reset(int width, int height, int initial) {
  if (list_) ::ImageList_Destroy(list_);
  list_ = ::ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, initial, 4);
  Changed();
}

int ImageList::Width() const {
  int w = 0, h = 0;
  // Gives 0 when there is no handle or the size query fails.
  return list_ && ::ImageList_GetIconSize(list_, &w, &h) ? w : 0;
}

int ImageList::Height() const {
  int w = 0, h = 0;
  return list_ && ::ImageList_GetIconSize(list_, &w, &h) ? h : 0;
}

int ImageList::Count() const { return list_ ? ::ImageList_GetImageCount(list_) : 0; }

int ImageList::AddStrip(HBITMAP strip, COLORREF maskColour) {
  int first = list_ ? ::ImageList_AddMasked(list_, strip, maskColour) : -1;
  if (first >= 0) Changed();
  return first;
}

int ImageList::AddIcon(HICON icon) {
  int index = list_ ? ::ImageList_AddIcon(list_, icon) : -1;
  if (index >= 0) Changed();
  return index;
}

bool ImageList::SetOverlay(int image, int overlay) {
  // Win32 overlay indices are 1-based, so overlay 0 is stored as 1.
  return list_ && ::ImageList_SetOverlayImage(list_, image, overlay + 1);
}

}  // namespace orv::forms
