// The configurator's editing operations on the group tree: the entry setters and the
// moves of groups and entries. Only the configurator links them (library orv_establish_cfg).
#include <utility>

#include "core/settings/EstablishGroupInfo.h"
#include "core/settings/EstablishWindowInfo.h"

namespace orv::settings {

void TEstablishGroupInfo::MoveTo(TEstablishGroupInfo* newParent) {
  if (!FParent) return;  // the root belongs to its TEstablishGroupCtrl
  std::unique_ptr<TEstablishGroupInfo> self = FParent->TakeGroup(this);
  if (!newParent) return;  // self, its subtree and its numbers go here
  FParent = newParent;
  newParent->FGroups.push_back(std::move(self));
}

void TEstablishWindowInfo::SetCaption(std::string value) {
  Caption = std::move(value);
  Modified = true;
}
void TEstablishWindowInfo::SetClassName(std::string value) {
  ClassName = std::move(value);
  Modified = true;
}
void TEstablishWindowInfo::SetDispMode(uint8_t value) {
  DispMode = value;
  Modified = true;
}
void TEstablishWindowInfo::SetAttr(uint8_t value) {
  Attr = value;
  Modified = true;
}
void TEstablishWindowInfo::SetRect(int32_t x, int32_t y, int32_t w, int32_t h,
                                   uint8_t rectFlags) {
  Rect.X = x;
  Rect.Y = y;
  Rect.W = w;
  Rect.H = h;
  Rect.RectFlags = rectFlags;
  Modified = true;
}
void TEstablishWindowInfo::SetOptions(uint8_t value) {
  Options = value;
  Modified = true;
}
void TEstablishWindowInfo::SetEntryParts(uint8_t value) {
  EntryParts = value;
  Modified = true;
}
void TEstablishWindowInfo::SetRefAction(uint8_t value) {
  RefAction = value;
  Modified = true;
}
void TEstablishWindowInfo::SetMemo(std::string value) {
  Memo = std::move(value);
  Modified = true;
}

void TEstablishWindowInfo::MoveTo(TEstablishGroupInfo* newGroup) {
  if (!FGroup) return;
  std::unique_ptr<TEstablishWindowInfo> self = FGroup->TakeEntry(this);
  if (!newGroup) return;  // self is destroyed here
  FGroup = newGroup;
  newGroup->FEntries.push_back(std::move(self));
}

}  // namespace orv::settings
