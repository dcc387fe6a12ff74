// Loads settings from an in-memory registry built from arbitrary bytes: keys nested to any
// depth, values of every type and size. Besides not crashing, the load must keep every
// well-formed group and entry (checked against a reading of the same tree made here), and
// a save of what was loaded must read back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/GroupStore.h"
#include "core/store/MemoryRegistry.h"
#include "core/store/StorePaths.h"
#include "core/store/WindowRecord.h"

namespace {

using orv::store::MemoryRegTree;
using orv::store::RegValue;

const char* const kValueNames[] = {
    "Name", "Actions", "Entry0", "Entry1", "Entry2", "Entry3", "Complete",
    "SnapAction", "SnapGridW", "PosViewFontName", "PosViewStyle", "Bounds", "EntryListWidth",
    "Version", "DefaultMenu", "SortMode", "ViewPos"};
const uint32_t kTypes[] = {0, 1, 2, 3, 4, 7, 11};

class Input {
 public:
  Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool More() const { return p_ < end_; }
  uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }
  std::string Bytes(size_t n) {
    size_t left = static_cast<size_t>(end_ - p_);
    if (n > left) n = left;
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

// A record with the given caption, so that well-formed entries are common.
std::string Record(Input& in) {
  orv::settings::TEstablishWindowInfo e(nullptr, in.Bytes(in.Byte() % 8), in.Bytes(in.Byte() % 4));
  e.Rect.RectFlags = in.Byte();
  return orv::store::EncodeWindowRecord(e).substr(0, 412 - (in.Byte() % 2) * (in.Byte() % 400)) +
         std::string(in.Byte() % 16 == 0 ? 1 : 0, 'x');
}

void Build(MemoryRegTree& tree, Input& in) {
  const std::string tops[] = {orv::store::kGroupsKey, orv::store::kSettingsKey,
                              orv::store::kGroupsSavingKey};
  std::string path = tops[0];
  std::vector<std::string> stack;
  while (in.More()) {
    switch (in.Byte() % 5) {
      case 0: {  // a sub-key of the current key
        std::string name = in.Bytes(1 + in.Byte() % 3);
        if (name.find('\\') != std::string::npos) break;
        stack.push_back(path);
        path += "\\" + name;
        tree.Create(path);
        break;
      }
      case 1:  // back to the parent
        if (!stack.empty()) {
          path = stack.back();
          stack.pop_back();
        }
        break;
      case 2:  // jump to one of the product's keys
        path = tops[in.Byte() % 3];
        stack.clear();
        tree.Create(path);
        break;
      case 3: {  // a value of any type and size
        RegValue v;
        v.type = kTypes[in.Byte() % (sizeof kTypes / sizeof kTypes[0])];
        v.data = in.Bytes(in.Byte() | (in.Byte() % 2) << 8);
        std::string name = kValueNames[in.Byte() % (sizeof kValueNames / sizeof kValueNames[0])];
        tree.Create(path)->values[name] = v;
        break;
      }
      case 4: {  // a well-formed entry or group name
        auto* node = tree.Create(path);
        if (in.Byte() % 2)
          node->values["Entry" + std::to_string(in.Byte() % 4)] = RegValue::Binary(Record(in));
        else
          node->values["Name"] = RegValue::Sz(in.Bytes(in.Byte() % 6));
        break;
      }
    }
  }
}

// What a load must give, read here straight from the tree: names, and each group's
// entries up to the first missing one, a malformed one left out.
std::string Expected(const MemoryRegTree::Node& node, int depth) {
  std::string text;
  if (depth >= orv::store::kMaxGroupDepth) return text;
  for (const auto& [folded, child] : node.keys) {
    std::string name;
    auto it = child->values.find("Name");
    if (it != child->values.end() && (it->second.type == 1 || it->second.type == 2))
      name = it->second.data.substr(0, it->second.data.find('\0'));
    text += "<" + name;
    for (int i = 0;; ++i) {
      auto e = child->values.find("Entry" + std::to_string(i));
      if (e == child->values.end()) break;                                 // the list's end
      if (e->second.type != 3 || e->second.data.size() > 412) continue;  // skipped alone
      orv::settings::TEstablishWindowInfo info(nullptr, "", "");
      orv::store::DecodeWindowRecord(e->second.data, info);
      text += "[" + info.Caption + "]";
    }
    text += Expected(*child, depth + 1) + ">";
  }
  return text;
}

std::string Loaded(const orv::settings::TEstablishGroupInfo& group) {
  std::string text;
  for (int i = 0; i < group.GroupCount(); ++i) {
    const auto* g = group.Groups(i);
    text += "<" + g->Name;
    for (int e = 0; e < g->EntryCount(); ++e) text += "[" + g->Entries(e)->Caption + "]";
    text += Loaded(*g) + ">";
  }
  return text;
}

// The tree as a save stores it: siblings come back in the text order of their numbers
// ("0", "1", "10", "2").
std::string AsSaved(const orv::settings::TEstablishGroupInfo& group) {
  std::vector<const orv::settings::TEstablishGroupInfo*> children;
  for (int i = 0; i < group.GroupCount(); ++i) children.push_back(group.Groups(i));
  std::sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
    return orv::store::RegNameLess()(std::to_string(a->GroupNo()), std::to_string(b->GroupNo()));
  });
  std::string text;
  for (const auto* g : children) {
    text += "<" + g->Name;
    for (int e = 0; e < g->EntryCount(); ++e) text += "[" + g->Entries(e)->Caption + "]";
    text += AsSaved(*g) + ">";
  }
  return text;
}

bool AllNumbered(const orv::settings::TEstablishGroupInfo& group) {
  for (int i = 0; i < group.GroupCount(); ++i)
    if (group.Groups(i)->GroupNo() < 0 || !AllNumbered(*group.Groups(i))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryRegTree tree;
  Input in(data, size);
  Build(tree, in);

  std::string source;
  {
    auto registry = tree.Open();
    source = orv::store::StoredGroupsKey(*registry);
  }
  const MemoryRegTree::Node* stored = tree.Find(source);
  std::string expected = stored ? Expected(*stored, 0) : std::string();

  orv::settings::TEstablishCfgCtrl ctrl(tree.Opener());
  ctrl.LoadAll();
  std::string loaded = Loaded(ctrl.GroupCtrl().Root());
  if (loaded != expected) std::abort();

  // What was loaded survives a save (when every group has a number to be stored under).
  if (AllNumbered(ctrl.GroupCtrl().Root())) {
    if (!ctrl.SaveAll().Ok()) std::abort();
    orv::settings::TEstablishCfgCtrl again(tree.Opener());
    again.LoadAll();
    if (Loaded(again.GroupCtrl().Root()) != AsSaved(ctrl.GroupCtrl().Root())) std::abort();
  }
  return 0;
}
