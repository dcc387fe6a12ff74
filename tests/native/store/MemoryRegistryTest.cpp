// The in-memory registry behaves as the Windows NT registry where the store relies on it.
#include <gtest/gtest.h>

#include "core/store/MemoryRegistry.h"

namespace orv::store {
namespace {

TEST(MemoryRegistry, SubKeysEnumerateInTextOrderIgnoringAsciiCase) {
  MemoryRegTree tree;
  for (const char* name : {"2", "10", "0", "b", "A", "C"}) tree.Create(std::string("\\K\\") + name);
  auto key = tree.Open()->OpenKey("\\K", false);
  std::vector<std::string> names;
  ASSERT_TRUE(key->SubKeyNames(names));
  EXPECT_EQ(names, (std::vector<std::string>{"0", "10", "2", "A", "b", "C"}));
}

TEST(MemoryRegistry, NamesMatchWithoutAsciiCaseButKeepTheirSpelling) {
  MemoryRegTree tree;
  auto registry = tree.Open();
  registry->OpenKey("\\Software\\Groups", true)->WriteValue("Name", RegValue::Sz("x"));
  auto key = registry->OpenKey("\\software\\GROUPS", false);
  ASSERT_TRUE(key);
  RegValue v;
  EXPECT_TRUE(key->ReadValue("NAME", v));
  std::vector<std::string> names;
  registry->OpenKey("\\SOFTWARE", false)->SubKeyNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Groups"}));
}

TEST(MemoryRegistry, SecondByteOfADoubleByteCharacterIsNotFolded) {
  // 0x83 0x61 and 0x83 0x41 are two different katakana; 'a' and 'A' alone are one name.
  RegNameLess less;
  EXPECT_TRUE(less("\x83\x41", "\x83\x61") || less("\x83\x61", "\x83\x41"));
  EXPECT_FALSE(less("a", "A") || less("A", "a"));
}

TEST(MemoryRegistry, KeyWithSubKeysIsNotDeletedAndAnOpenKeyDiesWithItsKey) {
  MemoryRegTree tree;
  auto registry = tree.Open();
  registry->OpenKey("\\A\\B", true);
  EXPECT_FALSE(registry->DeleteKey("\\A"));
  auto b = registry->OpenKey("\\A\\B", false);
  EXPECT_TRUE(registry->DeleteKey("\\A\\B"));
  EXPECT_FALSE(b->WriteValue("v", RegValue::Dword(1)));
  EXPECT_TRUE(registry->DeleteKey("\\A\\B"));  // already gone
  EXPECT_EQ(registry->OpenKey("\\A\\\\B", true), nullptr);
}

}  // namespace
}  // namespace orv::store
