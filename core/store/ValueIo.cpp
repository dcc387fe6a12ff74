/*
 * Reads and writes typed values of one open key. Every ValueReader read goes through ReadTyped,
 * which checks type and size and lists a present but malformed value. The caller then falls back
 * to its default or keeps the field's contents. ValueWriter's typed writes all go through Write,
 * which stops at the first failure and marks the whole result failed. Numbers are stored
 * little-endian.
 */
#include "core/store/ValueIo.h"

#include <cstring>
#include <vector>

namespace orv::store {

namespace {

// Assembles the first four bytes little-endian; callers pass only data that ReadTyped has checked
// to be exactly 4 bytes long.
uint32_t DwordOf(const std::string& data) {
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(data[i])) << (8 * i);
  return u;
}

}  // namespace

void ValueReader::Report(ProblemKind kind, const std::string& name) {
  StoreProblem p{kind, keyPath_, name};
  result_.problems.push_back(std::move(p));
}

bool ValueReader::ReadTyped(const std::string& name, uint32_t type, size_t maxSize,
                            RegValue& value) {
  // A value that cannot be read counts as missing and is listed nowhere.
  if (!key_.ReadValue(name, value)) return false;
  // A string may also be stored as REG_EXPAND_SZ; it is taken literally.
  bool typeOk = value.type == type || (type == kRegSz && value.type == kRegExpandSz);
  if (!typeOk) {
    StoreProblem p{ProblemKind::kWrongType, keyPath_, name};
    p.foundType = value.type;
    p.wantedType = type;
    result_.problems.push_back(std::move(p));
    return false;
  }
  // A REG_DWORD must be exactly 4 bytes whatever maxSize says; other types need only fit, e.g. a
  // 3-byte REG_BINARY for a 4-byte field passes and a 5-byte one is kTooLong.
  bool sizeOk = type == kRegDword ? value.data.size() == 4 : value.data.size() <= maxSize;
  if (!sizeOk) {
    StoreProblem p{type == kRegDword ? ProblemKind::kWrongSize : ProblemKind::kTooLong, keyPath_,
                   name};
    p.foundSize = value.data.size();
    p.fieldSize = maxSize;
    result_.problems.push_back(std::move(p));
    return false;
  }
  return true;
}

bool ValueReader::ReadBoolDef(const std::string& name, bool def) {
  RegValue v;
  if (!ReadTyped(name, kRegDword, 4, v)) return def;
  return DwordOf(v.data) != 0;
}

int32_t ValueReader::ReadIntDef(const std::string& name, int32_t def) {
  RegValue v;
  if (!ReadTyped(name, kRegDword, 4, v)) return def;
  return static_cast<int32_t>(DwordOf(v.data));
}

std::string ValueReader::ReadStrDef(const std::string& name, const std::string& def) {
  RegValue v;
  if (!ReadTyped(name, kRegSz, std::string::npos, v)) return def;
  // Text ends at its first zero byte, as the registry's string functions see it.
  std::string text = v.data.substr(0, v.data.find('\0'));
  // Stored bytes "ab\0cd" read as "ab"; a value whose text is empty or starts with a zero byte
  // gives def, as a missing one would.
  return text.empty() ? def : text;
}

bool ValueReader::ReadBinary(const std::string& name, void* field, size_t size) {
  RegValue v;
  if (!ReadTyped(name, kRegBinary, size, v)) return false;
  // Only the stored bytes are copied, so a shorter value overwrites just the start of field.
  std::memcpy(field, v.data.data(), v.data.size());
  return true;
}

void ValueReader::ReadByteEnum(const std::string& name, uint8_t& field, uint8_t maxValue) {
  // Starting from the current field keeps it when the value is missing or malformed; an
  // out-of-range byte is listed as kOutOfRange and keeps it too.
  uint8_t b = field;
  if (!ReadBinary(name, &b, 1)) return;
  if (b > maxValue) {
    Report(ProblemKind::kOutOfRange, name);
    return;
  }
  field = b;
}

void ValueReader::ReadByteBool(const std::string& name, bool& field) {
  uint8_t b = field ? 1 : 0;
  if (ReadBinary(name, &b, 1)) field = b != 0;
}

void ValueReader::ReadIntArray(const std::string& name, int32_t* field, size_t count) {
  // Start from the current contents: a shorter value replaces only its first bytes.
  std::vector<uint8_t> bytes(count * 4);
  for (size_t i = 0; i < count; ++i)
    for (size_t b = 0; b < 4; ++b)
      bytes[i * 4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(field[i]) >> (8 * b));
  if (!ReadBinary(name, bytes.data(), bytes.size())) return;
  // Every element is rebuilt from the buffer, so one that a short value did not reach gets its old
  // value back; e.g. a 4-byte value for a count of 3 replaces only the first int.
  for (size_t i = 0; i < count; ++i) {
    uint32_t u = 0;
    for (size_t b = 0; b < 4; ++b) u |= static_cast<uint32_t>(bytes[i * 4 + b]) << (8 * b);
    field[i] = static_cast<int32_t>(u);
  }
}

void ValueWriter::Write(const std::string& name, const RegValue& value) {
  if (!ok_) return;
  if (key_.WriteValue(name, value)) return;
  ok_ = false;
  result_.failed = true;
  result_.problems.push_back(StoreProblem{ProblemKind::kWriteFailed, keyPath_, name});
}

void ValueWriter::WriteBool(const std::string& name, bool value) {
  Write(name, RegValue::Dword(value ? 1 : 0));
}

void ValueWriter::WriteInt(const std::string& name, int32_t value) {
  Write(name, RegValue::Dword(static_cast<uint32_t>(value)));
}

void ValueWriter::WriteStr(const std::string& name, const std::string& value) {
  Write(name, RegValue::Sz(value));
}

void ValueWriter::WriteBinary(const std::string& name, const void* data, size_t size) {
  Write(name, RegValue::Binary(std::string(static_cast<const char*>(data), size)));
}

void ValueWriter::WriteByte(const std::string& name, uint8_t value) {
  WriteBinary(name, &value, 1);
}

void ValueWriter::WriteIntArray(const std::string& name, const int32_t* values, size_t count) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i)
    for (size_t b = 0; b < 4; ++b)
      bytes.push_back(static_cast<char>(static_cast<uint32_t>(values[i]) >> (8 * b)));
  Write(name, RegValue::Binary(std::move(bytes)));
}

}  // namespace orv::store
