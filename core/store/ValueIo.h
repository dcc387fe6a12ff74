// Reading and writing the values of one open key, with the store's rules for values that
// are missing or malformed: such a value gives the default (or leaves the field as it
// was) and, when it is there but malformed, is listed in the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/store/Registry.h"
#include "core/store/StoreProblem.h"

namespace orv::store {

class ValueReader {
 public:
  ValueReader(RegistryKey& key, std::string keyPath, StoreResult& result)
      : key_(key), keyPath_(std::move(keyPath)), result_(result) {}

  // REG_DWORD, any value other than 0 is true.
  bool ReadBoolDef(const std::string& name, bool def);
  // REG_DWORD, 32-bit signed.
  int32_t ReadIntDef(const std::string& name, int32_t def);
  // REG_SZ or REG_EXPAND_SZ (taken literally); the empty string also gives def.
  std::string ReadStrDef(const std::string& name, const std::string& def);
  // REG_BINARY of at most size bytes, copied over the first bytes of field; a missing value
  // leaves field as it is. True when the value was copied.
  bool ReadBinary(const std::string& name, void* field, size_t size);
  // A one-byte REG_BINARY enumeration: a stored value above maxValue leaves field as is.
  void ReadByteEnum(const std::string& name, uint8_t& field, uint8_t maxValue);
  // A one-byte REG_BINARY Boolean.
  void ReadByteBool(const std::string& name, bool& field);
  // A REG_BINARY array of int32 little-endian.
  void ReadIntArray(const std::string& name, int32_t* field, size_t count);

  // Reads the value into `value` when it exists with the wanted type and at most maxSize
  // bytes; a value that exists otherwise is listed as a problem. False when not read.
  bool ReadTyped(const std::string& name, uint32_t type, size_t maxSize, RegValue& value);

  void Report(ProblemKind kind, const std::string& name);
  const std::string& KeyPath() const { return keyPath_; }

 private:
  RegistryKey& key_;
  std::string keyPath_;
  StoreResult& result_;
};

// Writes values until one fails; every later write is skipped, so the result lists the
// first failure only.
class ValueWriter {
 public:
  ValueWriter(RegistryKey& key, std::string keyPath, StoreResult& result)
      : key_(key), keyPath_(std::move(keyPath)), result_(result) {}

  void WriteBool(const std::string& name, bool value);
  void WriteInt(const std::string& name, int32_t value);
  void WriteStr(const std::string& name, const std::string& value);
  void WriteBinary(const std::string& name, const void* data, size_t size);
  void WriteByte(const std::string& name, uint8_t value);
  void WriteIntArray(const std::string& name, const int32_t* values, size_t count);
  void Write(const std::string& name, const RegValue& value);

  bool Ok() const { return ok_; }

 private:
  RegistryKey& key_;
  std::string keyPath_;
  StoreResult& result_;
  bool ok_ = true;
};

}  // namespace orv::store
