/*
 * Deletes a key tree depth first: names are read while the key is open, each child is removed
 * recursively, then the emptied key itself, because DeleteKey refuses keys that have sub-keys.
 */
#include "core/store/KeyTree.h"

#include <vector>

namespace orv::store {

bool DeleteKeyTree(Registry& registry, const std::string& path, StoreResult& result) {
  auto fail = [&] {
    result.problems.push_back(StoreProblem{ProblemKind::kDeleteFailed, path, ""});
    result.failed = true;
    return false;
  };
  std::vector<std::string> names;
  {
    auto key = registry.OpenKey(path, false);
    if (!key) return true;
    if (!key->SubKeyNames(names)) return fail();
  }
  for (const auto& name : names)
    if (!DeleteKeyTree(registry, path + "\\" + name, result)) return false;
  if (!registry.DeleteKey(path)) return fail();
  return true;
}

}  // namespace orv::store
