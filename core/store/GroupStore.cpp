/*
 * Reads the group tree back from the registry and tells which of two keys holds it. LoadGroups
 * walks sub-keys depth first, adding each as a child group and filling its entries through
 * LoadEntries before descending. Problems are pushed into result and reading goes on, so a partly
 * unreadable tree still yields every group that could be opened.
 */
#include "core/store/GroupStore.h"

#include <vector>

#include "core/store/StorePaths.h"
#include "core/store/ValueIo.h"
#include "core/store/WindowRecord.h"

namespace orv::store {

using settings::TEstablishGroupInfo;

std::string EntryName(int i) { return "Entry" + std::to_string(i); }

bool SavingCopyComplete(Registry& registry) {
  auto key = registry.OpenKey(kGroupsSavingKey, false);
  RegValue v;
  // Only a DWORD whose bytes equal those of Dword(1) counts; a missing key, another type or
  // another number all mean incomplete, and StoredGroupsKey then picks kGroupsKey.
  return key && key->ReadValue(kSavingCompleteValue, v) && v.type == kRegDword &&
         v.data == RegValue::Dword(1).data;
}

std::string StoredGroupsKey(Registry& registry) {
  return SavingCopyComplete(registry) ? kGroupsSavingKey : kGroupsKey;
}

void LoadGroups(Registry& registry, TEstablishGroupInfo& group, const std::string& path,
                StoreResult& result, int depth) {
  std::vector<std::string> names;
  {
    // The key is closed at the end of this block, before any key below it is opened by the
    // recursion.
    auto key = registry.OpenKey(path, false);
    if (!key) return;
    if (!key->SubKeyNames(names)) {
      result.problems.push_back(StoreProblem{ProblemKind::kKeyUnreadable, path, ""});
      return;
    }
  }
  if (names.empty()) return;
  // Checked only once sub-keys exist: a group at depth 500 with none loads quietly, while one with
  // sub-keys is listed as kTooDeep and they are left out.
  if (depth >= kMaxGroupDepth) {
    result.problems.push_back(StoreProblem{ProblemKind::kTooDeep, path, ""});
    return;
  }
  for (const auto& name : names) {
    std::string sub = path + "\\" + name;
    std::string groupName;
    uint8_t actions = 0;
    {
      auto key = registry.OpenKey(sub, false);
      if (!key) continue;
      ValueReader reader(*key, sub, result);
      groupName = reader.ReadStrDef("Name", "");
      reader.ReadBinary("Actions", &actions, 1);
    }
    TEstablishGroupInfo* child = group.AddGroup(groupName, actions);
    LoadEntries(registry, *child, sub, result);
    LoadGroups(registry, *child, sub, result, depth + 1);
  }
}

void LoadEntries(Registry& registry, TEstablishGroupInfo& group, const std::string& path,
                 StoreResult& result) {
  auto key = registry.OpenKey(path, false);
  if (!key) return;
  ValueReader reader(*key, path, result);
  RegValue record;
  // An absent EntryK ends the list; a malformed one is listed and skipped alone, so that
  // the entries after it are kept (the next save numbers them afresh).
  for (int i = 0; key->ReadValue(EntryName(i), record); ++i) {
    // A value of the wrong type or size is skipped, but i still advances, so after a bad Entry1
    // the loop goes on to Entry2.
    if (!reader.ReadTyped(EntryName(i), kRegBinary, kWindowRecordSize, record)) continue;
    settings::TEstablishWindowInfo* entry = group.AddEntry("", "");
    DecodeWindowRecord(record.data, *entry);
    entry->Modified = false;
  }
}

}  // namespace orv::store
