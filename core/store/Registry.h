// The small registry interface the settings store works through. Two implementations: the
// Windows registry below HKEY_CURRENT_USER (win/registry) and an in-memory tree
// (core/store/MemoryRegistry.h) for the native tests and the fuzzer.
//
// Names, paths and string data are code page 932 byte strings. A path is absolute below
// the root, backslash-separated, with a leading backslash: "\Software\Quorvane\Orvandel".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::store {

// Value types, numbered as Win32 numbers them.
enum : uint32_t {
  kRegNone = 0,
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiSz = 7,
};

struct RegValue {
  uint32_t type = kRegNone;
  // kRegSz/kRegExpandSz: the text without its terminating zero; kRegDword: 4 bytes,
  // little-endian; every other type: the stored bytes as they are.
  std::string data;

  static RegValue Dword(uint32_t value);
  static RegValue Sz(std::string text);
  static RegValue Binary(std::string bytes);
};

// An open key. Closed when destroyed.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // The names of the sub-keys in the registry's enumeration order (ascending text order of
  // the names, as Windows NT lists them: "0", "10", "2"). False when they cannot be read.
  virtual bool SubKeyNames(std::vector<std::string>& names) = 0;
  // The names of the key's values, in no particular order.
  virtual bool ValueNames(std::vector<std::string>& names) = 0;
  // False when the value does not exist or cannot be read.
  virtual bool ReadValue(const std::string& name, RegValue& value) = 0;
  // Creates or replaces the value; false on failure.
  virtual bool WriteValue(const std::string& name, const RegValue& value) = 0;
  // True when the value is gone afterwards (also when it never existed).
  virtual bool DeleteValue(const std::string& name) = 0;
};

// Access to one registry root, made for a single store operation.
class Registry {
 public:
  virtual ~Registry() = default;
  // With canCreate, creates the key and any missing keys along the path; otherwise opens
  // an existing key only. nullptr on failure.
  virtual std::unique_ptr<RegistryKey> OpenKey(const std::string& path, bool canCreate) = 0;
  // Deletes a key that has no sub-keys, with its values. True when the key is gone
  // afterwards (also when it never existed).
  virtual bool DeleteKey(const std::string& path) = 0;
};

// Makes the registry access object for one store operation.
using RegistryOpener = std::function<std::unique_ptr<Registry>()>;

}  // namespace orv::store
