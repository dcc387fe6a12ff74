// An in-memory registry tree: the store's stand-in for the Windows registry in the native
// tests and the fuzzer. Like the registry of Windows NT, key and value names compare
// without regard to the case of ASCII letters, and sub-keys enumerate in ascending text
// order of their names ("0", "10", "2").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/store/Registry.h"

namespace orv::store {

// Orders names as the registry lists them: ASCII letters folded to upper case, other bytes
// compared unsigned; the second byte of a code page 932 double-byte character is never
// folded.
struct RegNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

class MemoryRegTree {
 public:
  struct Node {
    std::string name;  // as first created
    bool deleted = false;
    std::map<std::string, RegValue, RegNameLess> values;
    std::map<std::string, std::shared_ptr<Node>, RegNameLess> keys;
  };

  MemoryRegTree();

  // Makes an access object over this tree (for TEstablishCtrl's opener).
  std::unique_ptr<Registry> Open();
  RegistryOpener Opener();

  // Direct access for tests and the fuzzer: the node at path, or nullptr.
  Node* Find(const std::string& path) const;
  // The node at path, created with the keys along it. nullptr for a malformed path.
  Node* Create(const std::string& path);
  std::shared_ptr<Node> FindShared(const std::string& path) const;
  std::shared_ptr<Node> CreateShared(const std::string& path);

  // Splits "\A\B" into {"A", "B"}; false for an empty component ("\A\\B").
  static bool SplitPath(const std::string& path, std::vector<std::string>& parts);

 private:
  std::shared_ptr<Node> root_;
};

}  // namespace orv::store
