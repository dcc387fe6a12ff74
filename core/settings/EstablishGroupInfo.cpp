/*
 * Keeps the tree of groups and their entries. Each group owns its sub-groups and entries through
 * vectors of unique_ptr, and shares the holder's table of used group numbers through FCtrl. A
 * group takes the lowest free number when it is made and frees it when it is destroyed, so the
 * table always matches the live groups. TakeGroup and TakeEntry hand ownership out of a list, and
 * MoveTo relies on them to re-parent or destroy.
 */
#include "core/settings/EstablishGroupInfo.h"

#include <algorithm>
#include <utility>

namespace orv::settings {
namespace {

// Removes item from an owning list and hands it over; nullptr when the list lacks it.
template <typename T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, T* item) {
  // Items are matched by address, so only the exact object is found, never an equal copy.
  auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*it);
  // The slot is emptied by the move before erase, so erasing destroys nothing.
  list.erase(it);
  return taken;
}

}  // namespace

TEstablishGroupInfo::TEstablishGroupInfo(TEstablishGroupCtrl& ctrl, TEstablishGroupInfo* parent,
                                         std::string name, uint8_t actions)
    : Name(std::move(name)), Actions(actions), FCtrl(ctrl), FParent(parent), FGroupNo(-1) {
  // The root has no parent and stays at -1. When all 32 numbers are taken, FreeGroupNo returns -1
  // and the group stays unnumbered without touching the table.
  if (parent) {
    FGroupNo = ctrl.FreeGroupNo();
    if (FGroupNo >= 0) ctrl.FGroupNoUsed[static_cast<size_t>(FGroupNo)] = true;
  }
}

// Clearing FGroups runs each sub-group's destructor in turn, so a whole subtree frees its numbers.
TEstablishGroupInfo::~TEstablishGroupInfo() {
  // Sub-groups first, so that their numbers are released too; the lists own the rest.
  FGroups.clear();
  FEntries.clear();
  // The bounds check skips -1 (the root and unnumbered groups), so the table is never indexed out
  // of range.
  if (FParent && FGroupNo >= 0 && FGroupNo < kMaxGroups)
    FCtrl.FGroupNoUsed[static_cast<size_t>(FGroupNo)] = false;
}

TEstablishGroupInfo* TEstablishGroupInfo::Groups(int i) const {
  if (i < 0 || i >= GroupCount()) return nullptr;
  return FGroups[static_cast<size_t>(i)].get();
}

TEstablishGroupInfo* TEstablishGroupInfo::AddGroup(std::string name, uint8_t actions) {
  FGroups.push_back(std::unique_ptr<TEstablishGroupInfo>(
      new TEstablishGroupInfo(FCtrl, this, std::move(name), actions)));
  return FGroups.back().get();
}

TEstablishWindowInfo* TEstablishGroupInfo::Entries(int i) const {
  if (i < 0 || i >= EntryCount()) return nullptr;
  return FEntries[static_cast<size_t>(i)].get();
}

TEstablishWindowInfo* TEstablishGroupInfo::AddEntry(std::string caption, std::string className) {
  FEntries.push_back(
      std::make_unique<TEstablishWindowInfo>(this, std::move(caption), std::move(className)));
  return FEntries.back().get();
}

std::unique_ptr<TEstablishWindowInfo> TEstablishGroupInfo::TakeEntry(TEstablishWindowInfo* entry) {
  return TakeFrom(FEntries, entry);
}

std::unique_ptr<TEstablishGroupInfo> TEstablishGroupInfo::TakeGroup(TEstablishGroupInfo* group) {
  return TakeFrom(FGroups, group);
}

// FRoot is declared after FGroupNoUsed, so it is destroyed first and the groups' destructors still
// write to a live table.
TEstablishGroupCtrl::TEstablishGroupCtrl()
    : FRoot(new TEstablishGroupInfo(*this, nullptr, std::string(), 0)) {}

TEstablishGroupCtrl::~TEstablishGroupCtrl() = default;

// The scan runs upward from 0, so with numbers 0, 1 and 3 in use it returns 2.
int TEstablishGroupCtrl::FreeGroupNo() const {
  for (int n = 0; n < kMaxGroups; ++n)
    if (!FGroupNoUsed[static_cast<size_t>(n)]) return n;
  return -1;
}

}  // namespace orv::settings
