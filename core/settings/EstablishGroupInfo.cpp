#include "core/settings/EstablishGroupInfo.h"

#include <algorithm>
#include <utility>

namespace orv::settings {

TEstablishGroupInfo::TEstablishGroupInfo(TEstablishGroupCtrl& ctrl, TEstablishGroupInfo* parent,
                                         std::string name, uint8_t actions)
    : Name(std::move(name)), Actions(actions), FCtrl(ctrl), FParent(parent), FGroupNo(-1) {
  if (parent) {
    FGroupNo = ctrl.FreeGroupNo();
    if (FGroupNo >= 0) ctrl.FGroupNoUsed[static_cast<size_t>(FGroupNo)] = true;
  }
}

TEstablishGroupInfo::~TEstablishGroupInfo() {
  // Sub-groups first, so that their numbers are released too; the lists own the rest.
  FGroups.clear();
  FEntries.clear();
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
  auto it = std::find_if(FEntries.begin(), FEntries.end(),
                         [entry](const auto& e) { return e.get() == entry; });
  if (it == FEntries.end()) return nullptr;
  std::unique_ptr<TEstablishWindowInfo> taken = std::move(*it);
  FEntries.erase(it);
  return taken;
}

std::unique_ptr<TEstablishGroupInfo> TEstablishGroupInfo::TakeGroup(TEstablishGroupInfo* group) {
  auto it = std::find_if(FGroups.begin(), FGroups.end(),
                         [group](const auto& g) { return g.get() == group; });
  if (it == FGroups.end()) return nullptr;
  std::unique_ptr<TEstablishGroupInfo> taken = std::move(*it);
  FGroups.erase(it);
  return taken;
}

#if ORV_ESTABLISH_CONFIGURATOR

void TEstablishGroupInfo::MoveTo(TEstablishGroupInfo* newParent) {
  if (!FParent) return;  // the root belongs to its TEstablishGroupCtrl
  std::unique_ptr<TEstablishGroupInfo> self = FParent->TakeGroup(this);
  if (!newParent) return;  // self, its subtree and its numbers go here
  FParent = newParent;
  newParent->FGroups.push_back(std::move(self));
}

#endif

TEstablishGroupCtrl::TEstablishGroupCtrl()
    : FRoot(new TEstablishGroupInfo(*this, nullptr, std::string(), 0)) {}

TEstablishGroupCtrl::~TEstablishGroupCtrl() = default;

int TEstablishGroupCtrl::FreeGroupNo() const {
  for (int n = 0; n < kMaxGroups; ++n)
    if (!FGroupNoUsed[static_cast<size_t>(n)]) return n;
  return -1;
}

}  // namespace orv::settings
