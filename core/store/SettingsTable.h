// Every value of the Settings key in one table: its name, how it is stored, the field of
// the model it fills, what a missing or malformed value gives, the values it may take, and
// who reads and writes it. Loading, saving and the store's tests all go through it, so a
// setting is described in exactly one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/settings/EstablishFormInfo.h"
#include "core/settings/EstablishOptions.h"
#include "core/store/ValueIo.h"

namespace orv::store {

enum class SettingType : uint8_t {
  kBool,      // REG_DWORD; written as 0/1, any value other than 0 reads as true
  kInt,       // REG_DWORD, signed 32-bit; colours too
  kString,    // REG_SZ (REG_EXPAND_SZ is read literally); an empty value counts as missing
  kByte,      // REG_BINARY of 1 byte: a small enumeration or a flag set
  kByteBool,  // REG_BINARY of 1 byte: 0 false, anything else true
  kInts,      // REG_BINARY of 4 bytes per int32, little-endian
};

// Which programs read the value: the resident leaves the configurator's window state alone.
enum class SettingScope : uint8_t { kBoth, kConfigurator };

// What the configurator's save does with the value.
enum class SettingWrite : uint8_t {
  kYes,
  kNever,           // kept as the user put it into the registry by other means
  kCurrentVersion,  // always written as settings::kCurrentVersion
};

// What a missing or malformed value gives.
struct SettingDefault {
  enum Kind : uint8_t {
    kUnchanged,      // the field keeps the value it had (the constructor's on a first load)
    kValue,          // number (kBool, kInt) or text (kString)
    kFollowDefault,  // TEstablishCtrl::FollowDefault
  };
  Kind kind = kUnchanged;
  int64_t number = 0;
  const char* text = nullptr;
};

// A field of an int32 array record (kInts).
struct IntsField {
  int32_t* data;
  size_t count;
};
using SettingField = std::variant<bool*, int32_t*, uint32_t*, uint8_t*, std::string*, IntsField>;

// The records of one model that the table reaches into. form is nullptr for a model
// without the configurator's window state: its rows are then skipped.
struct SettingsRecords {
  settings::TEstablishPosSnapInfo& posSnap;
  settings::TEstablishDesignInfo& design;
  settings::TEstablishEtcInfo& etc;
  settings::TEstablishFormInfo* form;
  std::string& version;
  bool& showMenuIcon;
  bool& showMenuEmblem;
  bool followDefault;
};

struct SettingRow {
  const char* name;
  SettingType type;
  SettingField (*field)(const SettingsRecords&);
  SettingDefault whenMissing;
  // The values a kInt or kByte setting can take; a stored value outside counts as malformed
  // (listed as kOutOfRange, and the field gets what a missing value gives).
  int64_t min;
  int64_t max;
  SettingScope scope;
  SettingWrite write;
};

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// All values of the Settings key, in the order in which they are read (and written).
const std::vector<SettingRow>& SettingsTable();

// True when the row applies to these records (the configurator's rows need form).
bool RowApplies(const SettingRow& row, const SettingsRecords& records);

// Reads every row that applies from the Settings key: problems are listed by the reader.
void ReadSettingRows(ValueReader& reader, const SettingsRecords& records);

// Writes every row that applies and is written; stops at the first failure (the writer
// lists it). The configurator's (SettingsWrite.cpp, library orv_establish_cfg).
void WriteSettingRows(ValueWriter& writer, const SettingsRecords& records);

}  // namespace orv::store
