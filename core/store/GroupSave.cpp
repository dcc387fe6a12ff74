#include "core/store/GroupSave.h"

#include "core/store/GroupStore.h"
#include "core/store/KeyTree.h"
#include "core/store/StorePaths.h"
#include "core/store/ValueIo.h"
#include "core/store/WindowRecord.h"

namespace orv::store {

using settings::TEstablishGroupInfo;

namespace {

bool Fail(StoreResult& result, ProblemKind kind, const std::string& path,
          const std::string& value = std::string()) {
  result.problems.push_back(StoreProblem{kind, path, value});
  result.failed = true;
  return false;
}

// reportDropped: list the groups left out for want of a number. The tree is written twice
// per save; the drop is reported by the pass that writes the final place only.
bool WriteGroup(Registry& registry, const TEstablishGroupInfo& group, const std::string& path,
                StoreResult& result, bool reportDropped) {
  if (group.Parent()) {
    if (group.GroupNo() < 0) {
      // Its key would be named "-1" and read back as a group of its own; the group (and
      // anything below it) has no place in the stored layout.
      if (reportDropped)  // listed under its parent's key, with its name
        result.problems.push_back(StoreProblem{ProblemKind::kGroupNotStored,
                                               path.substr(0, path.rfind('\\')), group.Name});
      return true;
    }
    auto key = registry.OpenKey(path, true);
    if (!key) return Fail(result, ProblemKind::kWriteFailed, path);
    ValueWriter writer(*key, path, result);
    writer.WriteStr("Name", group.Name);
    writer.WriteByte("Actions", group.Actions);
    if (!writer.Ok()) return false;
    key.reset();
    if (!SaveEntries(registry, group, path, result)) return false;
  }
  for (int i = 0; i < group.GroupCount(); ++i) {
    const TEstablishGroupInfo* child = group.Groups(i);
    if (!WriteGroup(registry, *child, path + "\\" + std::to_string(child->GroupNo()), result,
                    reportDropped))
      return false;
  }
  return true;
}

void ClearModified(TEstablishGroupInfo& group) {
  for (int i = 0; i < group.EntryCount(); ++i) group.Entries(i)->Modified = false;
  for (int i = 0; i < group.GroupCount(); ++i) ClearModified(*group.Groups(i));
}

// The saving copy stops counting first, so that a half-deleted copy is never taken for the
// stored tree.
bool RetireSavingCopy(Registry& registry, StoreResult& result) {
  if (auto key = registry.OpenKey(kGroupsSavingKey, false)) {
    if (!key->DeleteValue(kSavingCompleteValue))
      return Fail(result, ProblemKind::kDeleteFailed, kGroupsSavingKey, kSavingCompleteValue);
  }
  if (!DeleteKeyTree(registry, kGroupsSavingKey, result)) {
    result.failed = true;
    return false;
  }
  return true;
}

bool RewriteGroups(Registry& registry, const TEstablishGroupInfo& root, StoreResult& result) {
  if (!DeleteKeyTree(registry, kGroupsKey, result) ||
      !WriteGroup(registry, root, kGroupsKey, result, true)) {
    result.failed = true;
    return false;
  }
  return true;
}

}  // namespace

bool SaveGroup(Registry& registry, const TEstablishGroupInfo& group, const std::string& path,
               StoreResult& result) {
  return WriteGroup(registry, group, path, result, true);
}

bool SaveEntries(Registry& registry, const TEstablishGroupInfo& group, const std::string& path,
                 StoreResult& result) {
  auto key = registry.OpenKey(path, true);
  if (!key) return Fail(result, ProblemKind::kWriteFailed, path);
  ValueWriter writer(*key, path, result);
  for (int i = 0; i < group.EntryCount() && writer.Ok(); ++i)
    writer.Write(EntryName(i), RegValue::Binary(EncodeWindowRecord(*group.Entries(i))));
  return writer.Ok();
}

bool SaveGroupTree(Registry& registry, TEstablishGroupInfo& root, StoreResult& result) {
  if (SavingCopyComplete(registry)) {
    // An earlier save stopped after it had stored its tree in the saving copy, which is
    // therefore the stored tree; kGroupsKey may be partial and is simply rewritten.
    if (!RewriteGroups(registry, root, result) || !RetireSavingCopy(registry, result))
      return false;
    ClearModified(root);
    return true;
  }
  // Whatever is in the saving key now is a leftover of a failed save.
  if (!DeleteKeyTree(registry, kGroupsSavingKey, result)) {
    result.failed = true;
    return false;
  }
  bool stored = WriteGroup(registry, root, kGroupsSavingKey, result, false);
  if (stored) {
    auto key = registry.OpenKey(kGroupsSavingKey, true);
    if (!key || !key->WriteValue(kSavingCompleteValue, RegValue::Dword(1)))
      stored = Fail(result, ProblemKind::kWriteFailed, kGroupsSavingKey, kSavingCompleteValue);
  }
  if (!stored) {
    StoreResult ignored;  // best effort; a leftover is ignored and removed by the next save
    DeleteKeyTree(registry, kGroupsSavingKey, ignored);
    result.failed = true;
    return false;
  }
  // From here on the new tree is stored, whatever happens to kGroupsKey.
  ClearModified(root);
  if (!RewriteGroups(registry, root, result)) return false;
  return RetireSavingCopy(registry, result);
}

}  // namespace orv::store
