// The tree of groups that hold the registered window entries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::settings {

class TEstablishGroupCtrl;

// At most this many groups carry a number; number 0 is the "(Default)" group.
constexpr int kMaxGroups = 32;

// Bits of TEstablishGroupInfo::Actions: which actions of one window the group follows.
constexpr uint8_t kFollowMove = 1 << 0;
constexpr uint8_t kFollowActive = 1 << 1;
constexpr uint8_t kFollowExit = 1 << 2;
constexpr uint8_t kFollowMinimize = 1 << 3;

class TEstablishGroupInfo {
 public:
  ~TEstablishGroupInfo();
  TEstablishGroupInfo(const TEstablishGroupInfo&) = delete;
  TEstablishGroupInfo& operator=(const TEstablishGroupInfo&) = delete;

  TEstablishGroupInfo* Parent() const { return FParent; }
  // 0..31, unique in the tree; -1 for the root and for groups made while all 32 were taken.
  int GroupNo() const { return FGroupNo; }

  int GroupCount() const { return static_cast<int>(FGroups.size()); }
  TEstablishGroupInfo* Groups(int i) const;  // nullptr when i is out of range
  // Appends a sub-group; it takes the lowest free group number (or -1).
  TEstablishGroupInfo* AddGroup(std::string name, uint8_t actions);

  int EntryCount() const { return static_cast<int>(FEntries.size()); }
  TEstablishWindowInfo* Entries(int i) const;  // nullptr when i is out of range
  // Appends an entry with the given caption and class and every other field zero.
  TEstablishWindowInfo* AddEntry(std::string caption, std::string className);

  // The configurator's (EstablishEditing.cpp, library orv_establish_cfg):
  // Takes the group (with its number, entries and sub-groups) out of its parent and appends
  // it to newParent; with nullptr the group and its subtree are destroyed and their numbers
  // freed (do not touch it afterwards). The caller must not pass a group of the moved
  // subtree. The root cannot be moved.
  void MoveTo(TEstablishGroupInfo* newParent);

  std::string Name;
  uint8_t Actions = 0;

 private:
  friend class TEstablishGroupCtrl;
  friend class TEstablishWindowInfo;
  TEstablishGroupInfo(TEstablishGroupCtrl& ctrl, TEstablishGroupInfo* parent, std::string name,
                      uint8_t actions);
  std::unique_ptr<TEstablishWindowInfo> TakeEntry(TEstablishWindowInfo* entry);
  std::unique_ptr<TEstablishGroupInfo> TakeGroup(TEstablishGroupInfo* group);

  TEstablishGroupCtrl& FCtrl;
  TEstablishGroupInfo* FParent;
  int FGroupNo;
  std::vector<std::unique_ptr<TEstablishGroupInfo>> FGroups;
  std::vector<std::unique_ptr<TEstablishWindowInfo>> FEntries;
};

// Holder of one group tree and of the table of group numbers in use within it.
class TEstablishGroupCtrl {
 public:
  TEstablishGroupCtrl();
  ~TEstablishGroupCtrl();
  TEstablishGroupCtrl(const TEstablishGroupCtrl&) = delete;
  TEstablishGroupCtrl& operator=(const TEstablishGroupCtrl&) = delete;

  // The invisible root: no parent, number -1, never stored.
  TEstablishGroupInfo& Root() { return *FRoot; }
  const TEstablishGroupInfo& Root() const { return *FRoot; }

  // GroupNoUsed[n] is true exactly when a group of this tree has number n.
  const std::array<bool, kMaxGroups>& GroupNoUsed() const { return FGroupNoUsed; }
  // The lowest free number, or -1 when all 32 are in use. The configurator asks it before
  // it makes a group on the user's request.
  int FreeGroupNo() const;

 private:
  friend class TEstablishGroupInfo;
  std::array<bool, kMaxGroups> FGroupNoUsed{};
  std::unique_ptr<TEstablishGroupInfo> FRoot;
};

}  // namespace orv::settings
