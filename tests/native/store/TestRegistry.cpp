/*
 * Helpers that read and write the test registry only through the Registry interface. Each helper
 * opens a fresh registry object from TestRegistryOpener and drops it before returning, so no open
 * key outlives a call. PutValue, RemoveValue and RemoveTree report failures as gtest assertions,
 * which end the helper early. The query helpers answer false or empty when the key is missing.
 * TreeText and MakeRecord turn settings objects into text or record bytes for comparisons.
 */
#include "tests/native/store/TestRegistry.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/store/WindowRecord.h"

namespace orv::store::test {

namespace {

std::unique_ptr<Registry> Open() { return TestRegistryOpener()(); }

}  // namespace

void PutValue(const std::string& path, const std::string& name, const RegValue& value) {
  auto registry = Open();
  // Opens with creation allowed, so writing into a key that does not exist yet makes it first.
  auto key = registry->OpenKey(path, true);
  ASSERT_TRUE(key) << path;
  ASSERT_TRUE(key->WriteValue(name, value)) << path << "\\" << name;
}

bool GetValue(const std::string& path, const std::string& name, RegValue& value) {
  auto registry = Open();
  auto key = registry->OpenKey(path, false);
  // False when the key is missing or the value cannot be read; the caller's value is then not to
  // be relied on.
  return key && key->ReadValue(name, value);
}

void RemoveValue(const std::string& path, const std::string& name) {
  auto registry = Open();
  auto key = registry->OpenKey(path, false);
  ASSERT_TRUE(key && key->DeleteValue(name)) << path << "\\" << name;
}

// Opens without creating, so checking for a key never makes it.
bool KeyExists(const std::string& path) { return Open()->OpenKey(path, false) != nullptr; }

std::vector<std::string> SubKeys(const std::string& path) {
  std::vector<std::string> names;
  auto registry = Open();
  if (auto key = registry->OpenKey(path, false)) key->SubKeyNames(names);
  return names;
}

std::vector<std::string> ValueNames(const std::string& path) {
  std::vector<std::string> names;
  auto registry = Open();
  if (auto key = registry->OpenKey(path, false)) key->ValueNames(names);
  return names;
}

// Deletes depth first, so every subkey is gone before its parent. The names are collected before
// recursing, so the list does not change while it is walked.
void RemoveTree(const std::string& path) {
  for (const auto& name : SubKeys(path)) RemoveTree(path + "\\" + name);
  ASSERT_TRUE(Open()->DeleteKey(path)) << path;
}

// With the default of -1, no Actions value is written. Otherwise the number becomes a one-byte
// binary value, so 3 is stored as the single byte 0x03.
void PutGroup(const std::string& path, const std::string& name, int actions) {
  PutValue(path, "Name", RegValue::Sz(name));
  if (actions >= 0)
    PutValue(path, "Actions", RegValue::Binary(std::string(1, static_cast<char>(actions))));
}

std::string MakeRecord(const std::string& caption, const std::string& className,
                       const std::string& memo) {
  // The entry has no parent group; only caption, class and memo are taken from the arguments.
  settings::TEstablishWindowInfo entry(nullptr, caption, className);
  entry.Memo = memo;
  return EncodeWindowRecord(entry);
}

// Siblings are joined by a space, each as Name#GroupNo followed by its entries in brackets and its
// children in braces. For example, group A numbered 0 with entry "e" and child B numbered 1 gives
// "A#0[e]{B#1}".
std::string TreeText(const settings::TEstablishGroupInfo& group) {
  std::string text;
  for (int i = 0; i < group.GroupCount(); ++i) {
    const settings::TEstablishGroupInfo* g = group.Groups(i);
    if (!text.empty()) text += " ";
    text += g->Name + "#" + std::to_string(g->GroupNo());
    for (int e = 0; e < g->EntryCount(); ++e) text += "[" + g->Entries(e)->Caption + "]";
    if (g->GroupCount() > 0) text += "{" + TreeText(*g) + "}";
  }
  return text;
}

}  // namespace orv::store::test
