/*
 * Implements the registry interface over an in-memory tree of shared nodes. MemoryRegTree owns the
 * root and resolves paths; MemoryRegistry, made by Open, turns OpenKey into a find or a create on
 * that tree and wraps the node in a MemoryKey that holds it by shared pointer. Keys and values sit
 * in maps ordered by RegNameLess, so lookups ignore ASCII case and enumeration follows that order.
 * DeleteKey unlinks a node and flags it deleted, so a MemoryKey still open on it fails each of its
 * calls afterwards.
 */
#include "core/store/MemoryRegistry.h"

#include <utility>

namespace orv::store {

namespace {

bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

unsigned char FoldAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

class MemoryKey : public RegistryKey {
 public:
  explicit MemoryKey(std::shared_ptr<MemoryRegTree::Node> node) : node_(std::move(node)) {}

  bool SubKeyNames(std::vector<std::string>& names) override {
    names.clear();
    if (node_->deleted) return false;
    // Names are taken from the child nodes as first created, in RegNameLess order, so "0", "10",
    // "2" come out in that sequence.
    for (const auto& [folded, child] : node_->keys) names.push_back(child->name);
    return true;
  }
  bool ValueNames(std::vector<std::string>& names) override {
    names.clear();
    if (node_->deleted) return false;
    for (const auto& [name, value] : node_->values) names.push_back(name);
    return true;
  }
  bool ReadValue(const std::string& name, RegValue& value) override {
    if (node_->deleted) return false;
    auto it = node_->values.find(name);
    if (it == node_->values.end()) return false;
    value = it->second;
    return true;
  }
  bool WriteValue(const std::string& name, const RegValue& value) override {
    if (node_->deleted) return false;
    // Replacing keeps the name as first written, as the registry does.
    auto it = node_->values.find(name);
    if (it != node_->values.end())
      it->second = value;
    else
      node_->values.emplace(name, value);
    return true;
  }
  bool DeleteValue(const std::string& name) override {
    if (node_->deleted) return false;
    // Erasing a name that is not there still returns true, as the interface asks of a value that
    // never existed.
    node_->values.erase(name);
    return true;
  }

 private:
  std::shared_ptr<MemoryRegTree::Node> node_;
};

class MemoryRegistry : public Registry {
 public:
  explicit MemoryRegistry(MemoryRegTree& tree) : tree_(tree) {}

  std::unique_ptr<RegistryKey> OpenKey(const std::string& path, bool canCreate) override {
    auto node = canCreate ? tree_.CreateShared(path) : tree_.FindShared(path);
    if (!node) return nullptr;
    return std::make_unique<MemoryKey>(std::move(node));
  }

  bool DeleteKey(const std::string& path) override {
    std::vector<std::string> parts;
    // An empty path names the root, which cannot be deleted; a malformed path fails the same way.
    if (!MemoryRegTree::SplitPath(path, parts) || parts.empty()) return false;
    std::string leaf = parts.back();
    parts.pop_back();
    std::string parentPath;
    // Rebuilt with a leading backslash; for a top-level key it stays empty, which SplitPath turns
    // into no parts, so FindShared returns the root.
    for (const auto& p : parts) parentPath += "\\" + p;
    auto parent = tree_.FindShared(parentPath);
    // A missing parent or a missing leaf means the key is already gone, which counts as success.
    if (!parent) return true;
    auto it = parent->keys.find(leaf);
    if (it == parent->keys.end()) return true;
    if (!it->second->keys.empty()) return false;  // as RegDeleteKey: sub-keys first
    // Flagged before it is unlinked, so any MemoryKey still holding the node sees the deletion on
    // its next call.
    it->second->deleted = true;
    parent->keys.erase(it);
    return true;
  }

 private:
  MemoryRegTree& tree_;
};

}  // namespace

bool RegNameLess::operator()(const std::string& a, const std::string& b) const {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  bool trailA = false;
  bool trailB = false;
  // After a lead byte the next byte is a trail byte, compared unfolded and never taken as a lead
  // itself. Example: 0x81 'a' against 0x81 'A' differ, since 'A' (0x41) sorts before 'a' (0x61),
  // while plain "ab" and "AB" compare equal.
  for (size_t i = 0; i < n; ++i) {
    auto ca = static_cast<unsigned char>(a[i]);
    auto cb = static_cast<unsigned char>(b[i]);
    unsigned char fa = trailA ? ca : FoldAscii(ca);
    unsigned char fb = trailB ? cb : FoldAscii(cb);
    if (fa != fb) return fa < fb;
    trailA = !trailA && IsCp932LeadByte(ca);
    trailB = !trailB && IsCp932LeadByte(cb);
  }
  // With one name a prefix of the other, the shorter sorts first: "AB" before "abc".
  return a.size() < b.size();
}

MemoryRegTree::MemoryRegTree() : root_(std::make_shared<Node>()) {}

std::unique_ptr<Registry> MemoryRegTree::Open() { return std::make_unique<MemoryRegistry>(*this); }

RegistryOpener MemoryRegTree::Opener() {
  return [this] { return Open(); };
}

bool MemoryRegTree::SplitPath(const std::string& path, std::vector<std::string>& parts) {
  parts.clear();
  size_t pos = 0;
  if (!path.empty() && path[0] == '\\') pos = 1;
  // A path of only a backslash, or an empty one, yields no parts and stands for the root.
  if (pos == path.size()) return true;
  while (true) {
    size_t next = path.find('\\', pos);
    std::string part = path.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
    // Rejects doubled and trailing backslashes alike: "\A\" ends with an empty part and fails.
    if (part.empty()) return false;
    parts.push_back(std::move(part));
    if (next == std::string::npos) return true;
    pos = next + 1;
  }
}

std::shared_ptr<MemoryRegTree::Node> MemoryRegTree::FindShared(const std::string& path) const {
  std::vector<std::string> parts;
  if (!SplitPath(path, parts)) return nullptr;
  std::shared_ptr<Node> node = root_;
  for (const auto& part : parts) {
    auto it = node->keys.find(part);
    if (it == node->keys.end()) return nullptr;
    node = it->second;
  }
  return node;
}

std::shared_ptr<MemoryRegTree::Node> MemoryRegTree::CreateShared(const std::string& path) {
  std::vector<std::string> parts;
  if (!SplitPath(path, parts)) return nullptr;
  std::shared_ptr<Node> node = root_;
  for (const auto& part : parts) {
    // operator[] inserts an empty pointer for a new name, which is then filled; an existing child
    // is reused and keeps the name it was first created with.
    auto& child = node->keys[part];
    if (!child) {
      child = std::make_shared<Node>();
      child->name = part;
    }
    node = child;
  }
  return node;
}

// The raw pointer stays valid while the tree still links the node, since the tree holds the owning
// reference.
MemoryRegTree::Node* MemoryRegTree::Find(const std::string& path) const {
  return FindShared(path).get();
}

MemoryRegTree::Node* MemoryRegTree::Create(const std::string& path) {
  return CreateShared(path).get();
}

}  // namespace orv::store
