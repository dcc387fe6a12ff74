// Every value of the Settings key, driven by the table of settings: what an empty registry
// gives, what a malformed or out-of-range value gives, that the ends of a range are taken,
// and that a save and a load keep every written setting. Shared by the native program
// (in-memory registry) and the Wine program (real registry).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/EstablishCfgCtrl.h"
#include "core/store/SettingsTable.h"
#include "core/store/StorePaths.h"
#include "tests/native/store/TestRegistry.h"

namespace orv::store::test {
namespace {

using settings::TEstablishCfgCtrl;
using settings::TEstablishCtrl;

// The Settings key path held as std::string.
const std::string kSettings = kSettingsKey;

// A field's value as text, for comparisons and messages.
struct FieldText {
  // Formats each field kind. Bools become true or false.
  std::string operator()(bool* b) const { return *b ? "true" : "false"; }
  std::string operator()(int32_t* i) const { return std::to_string(*i); }
  // Colours are shown as signed 32-bit numbers, so one with the top bit set prints negative, the
  // same way every time.
  std::string operator()(uint32_t* u) const { return std::to_string(static_cast<int32_t>(*u)); }
  std::string operator()(uint8_t* b) const { return std::to_string(*b); }
  // Strings are quoted, so an empty string still shows in a message.
  std::string operator()(std::string* s) const { return "\"" + *s + "\""; }
  // Joins array elements with commas: {1,2,3} gives "1,2,3".
  std::string operator()(IntsField a) const {
    std::string text;
    for (size_t i = 0; i < a.count; ++i) text += (i ? "," : "") + std::to_string(a.data[i]);
    return text;
  }
};

// Sets a number field (bool, int, colour, byte).
struct SetNumber {
  // n is 64-bit, so any int32, uint32 or byte value fits. Each setter casts it down to the field's
  // type, and a bool takes n != 0.
  int64_t n;
  void operator()(bool* b) const { *b = n != 0; }
  void operator()(int32_t* i) const { *i = static_cast<int32_t>(n); }
  void operator()(uint32_t* u) const { *u = static_cast<uint32_t>(n); }
  void operator()(uint8_t* b) const { *b = static_cast<uint8_t>(n); }
  // A string or array field here is a test error.
  void operator()(std::string*) const { FAIL() << "not a number"; }
  void operator()(IntsField) const { FAIL() << "not a number"; }
};

// row.field gives a variant of pointers into the model's records, and FieldText formats whichever
// one it holds.
std::string Value(TEstablishCtrl& ctrl, const SettingRow& row) {
  return std::visit(FieldText{}, row.field(ctrl.Records()));
}

// What a model holds for the row when the value is missing, given what it held before.
std::string MissingValue(const SettingRow& row, bool followDefault, const std::string& before) {
  // A model made with no opener serves only as storage for the field, so the default is formatted
  // through the field's own type. kUnchanged returns the earlier text; kFollowDefault sets the
  // field from followDefault as 0 or 1; kValue uses the row's text or number.
  TEstablishCfgCtrl scratch(nullptr);
  SettingField field = row.field(scratch.Records());
  switch (row.whenMissing.kind) {
    case SettingDefault::kUnchanged:
      return before;
    case SettingDefault::kFollowDefault:
      std::visit(SetNumber{followDefault}, field);
      break;
    case SettingDefault::kValue:
      if (row.type == SettingType::kString)
        *std::get<std::string*>(field) = row.whenMissing.text;
      else
        std::visit(SetNumber{row.whenMissing.number}, field);
      break;
  }
  return std::visit(FieldText{}, field);
}

// A value other than the default that the setting can take.
void SetSample(const SettingRow& row, SettingField field) {
  switch (row.type) {
    case SettingType::kBool:
    case SettingType::kByteBool:
      // Flips the current bool, so the sample always differs from it.
      std::visit(SetNumber{*std::get<bool*>(field) ? 0 : 1}, field);
      break;
    case SettingType::kInt: {
      // Picks a value inside the range that differs from the default. If the range is open below,
      // the sample is -(def + 7): a default of 8 gives -15, so a negative value is tested.
      // Otherwise, if it is open above, def + 7. Otherwise the max, or the min when the max is the
      // default.
      int64_t def = row.whenMissing.number;
      int64_t sample = row.min == kIntMin   ? -(def + 7)  // also shows the sign survives
                       : row.max == kIntMax ? def + 7
                       : row.max != def     ? row.max
                                            : row.min;
      std::visit(SetNumber{sample}, field);
      break;
    }
    case SettingType::kString:
      *std::get<std::string*>(field) = "ｻﾝﾌﾟﾙ " + std::string(row.name);
      break;
    case SettingType::kByte:
      // A byte row takes its highest allowed value.
      std::visit(SetNumber{row.max}, field);
      break;
    case SettingType::kInts: {
      IntsField ints = std::get<IntsField>(field);
      // Element i gets i * 1000 - 1, giving -1, 999, 1999, …, so the elements differ and the first
      // is negative.
      for (size_t i = 0; i < ints.count; ++i) ints.data[i] = static_cast<int32_t>(i * 1000) - 1;
      break;
    }
  }
}

// Builds a value of any type with any data, so a test can store a DWORD with a wrong size.
RegValue Typed(uint32_t type, std::string data) {
  RegValue v;
  v.type = type;
  v.data = std::move(data);
  return v;
}

// Bools and ints are stored as DWORD, strings as REG_SZ, and everything else (byte bools, bytes,
// int arrays) as binary.
uint32_t StoredType(const SettingRow& row) {
  switch (row.type) {
    case SettingType::kBool:
    case SettingType::kInt: return kRegDword;
    case SettingType::kString: return kRegSz;
    default: return kRegBinary;
  }
}

// An int array takes 4 bytes per element; any other binary row takes one byte.
size_t BinarySize(const SettingRow& row, TEstablishCtrl& ctrl) {
  SettingField field = row.field(ctrl.Records());
  if (auto* ints = std::get_if<IntsField>(&field)) return ints->count * 4;
  return 1;
}

// One stored value for a row: what the model then holds (nullopt: what a missing value
// gives) and the problem it is listed as.
struct StoredCase {
  std::string label;
  RegValue stored;
  std::optional<std::string> holds;
  std::optional<ProblemKind> problem;
};

// Each stored type gets values of the wrong type, a DWORD of the wrong size, or binary data one
// byte longer than the field. For int and byte rows whose range is narrower than their type, one
// value just outside each end is out of range, and the ends themselves load with no problem.
std::vector<StoredCase> CasesFor(const SettingRow& row) {
  std::vector<StoredCase> cases;
  const uint32_t type = StoredType(row);
  if (type == kRegDword) {
    cases.push_back({"as string", RegValue::Sz("7"), {}, ProblemKind::kWrongType});
    cases.push_back({"as binary", RegValue::Binary("\7\0\0\0"), {}, ProblemKind::kWrongType});
    cases.push_back({"short dword", Typed(kRegDword, "\7\0"), {}, ProblemKind::kWrongSize});
  } else if (type == kRegSz) {
    cases.push_back({"as dword", RegValue::Dword(3), {}, ProblemKind::kWrongType});
  } else {
    TEstablishCfgCtrl scratch(nullptr);
    size_t size = BinarySize(row, scratch);
    cases.push_back({"as dword", RegValue::Dword(1), {}, ProblemKind::kWrongType});
    cases.push_back({"too long", RegValue::Binary(std::string(size + 1, '\1')), {},
                     ProblemKind::kTooLong});
  }
  if (row.type == SettingType::kInt || row.type == SettingType::kByte) {
    const bool isByte = row.type == SettingType::kByte;
    const int64_t typeMin = isByte ? 0 : kIntMin, typeMax = isByte ? 255 : kIntMax;
    // Byte rows are stored as one-byte binary, int rows as a DWORD with the value's bits.
    auto stored = [&](int64_t v) {
      return isByte ? RegValue::Binary(std::string(1, static_cast<char>(v)))
                    : RegValue::Dword(static_cast<uint32_t>(v));
    };
    // Formats v through a field of the row's own type, so it compares equal to what Value gives.
    auto asText = [&](int64_t v) {
      TEstablishCfgCtrl scratch(nullptr);
      SettingField field = row.field(scratch.Records());
      std::visit(SetNumber{v}, field);
      return std::visit(FieldText{}, field);
    };
    // A value below min can only be stored when the range is narrower than the type. For a byte
    // row with min 1, 0 is out of range and 1 is the lowest value.
    if (row.min > typeMin) {
      cases.push_back({"below the range", stored(row.min - 1), {}, ProblemKind::kOutOfRange});
      cases.push_back({"lowest", stored(row.min), asText(row.min), {}});
    }
    if (row.max < typeMax) {
      cases.push_back({"above the range", stored(row.max + 1), {}, ProblemKind::kOutOfRange});
      cases.push_back({"highest", stored(row.max), asText(row.max), {}});
    }
  }
  return cases;
}

class SettingsTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetTestRegistry(); }
};

// Both the resident and the configurator load an empty registry. Rows that RowApplies rejects for
// a model are skipped. A model with no opener supplies the value a kUnchanged row keeps.
TEST_F(SettingsTableTest, EmptyRegistryGivesEachDefault) {
  TEstablishCtrl resident(TestRegistryOpener());
  TEstablishCfgCtrl configurator(TestRegistryOpener());
  for (TEstablishCtrl* ctrl : {&resident, static_cast<TEstablishCtrl*>(&configurator)}) {
    TEstablishCfgCtrl fresh(nullptr);
    ASSERT_TRUE(ctrl->LoadAll().Ok());
    for (const SettingRow& row : SettingsTable()) {
      if (!RowApplies(row, ctrl->Records())) continue;
      SCOPED_TRACE(row.name);
      EXPECT_EQ(Value(*ctrl, row), MissingValue(row, false, Value(fresh, row)));
    }
  }
}

// Each case starts from an empty registry. SetSample first moves the field away from its default,
// so a kUnchanged row is shown to keep that sample instead of the constructor's value. A listed
// problem must be the only one, and must name the Settings key and the row.
TEST_F(SettingsTableTest, MalformedValuesGiveTheDefaultAndAreListed) {
  for (const SettingRow& row : SettingsTable()) {
    SCOPED_TRACE(row.name);
    for (const StoredCase& c : CasesFor(row)) {
      SCOPED_TRACE(c.label);
      // The previous load left a valid value other than the default: a row that keeps its
      // field when the value is missing must keep that one.
      ResetTestRegistry();
      TEstablishCfgCtrl ctrl(TestRegistryOpener());
      ctrl.LoadAll();
      SetSample(row, row.field(ctrl.Records()));
      const std::string before = Value(ctrl, row);
      PutValue(kSettings, row.name, c.stored);
      StoreResult result = ctrl.LoadAll();
      EXPECT_EQ(Value(ctrl, row), c.holds ? *c.holds : MissingValue(row, false, before));
      if (c.problem) {
        ASSERT_EQ(result.problems.size(), 1u);
        EXPECT_EQ(result.problems[0].kind, *c.problem);
        EXPECT_EQ(result.problems[0].keyPath, kSettings);
        EXPECT_EQ(result.problems[0].valueName, row.name);
      } else {
        EXPECT_TRUE(result.Ok());
      }
    }
  }
}

// Configurator-scope rows get a value of the wrong type: a DWORD for string rows, a string for the
// others. The resident still loads Ok, which shows it does not read them.
TEST_F(SettingsTableTest, ResidentLeavesTheConfiguratorsValuesAlone) {
  for (const SettingRow& row : SettingsTable()) {
    if (row.scope != SettingScope::kConfigurator) continue;
    PutValue(kSettings, row.name, StoredType(row) == kRegSz ? RegValue::Dword(1) : RegValue::Sz("x"));
  }
  TEstablishCtrl resident(TestRegistryOpener());
  EXPECT_TRUE(resident.LoadAll().Ok());
}

// Every row is given its sample, saved, and loaded into a second model. kYes rows must load as
// saved, with the stored type and size they should have. kCurrentVersion rows load the current
// version whatever the sample was. kNever rows are absent from the registry and load what a
// missing value gives.
TEST_F(SettingsTableTest, SaveAndLoadKeepEveryWrittenSetting) {
  TEstablishCfgCtrl saved(TestRegistryOpener());
  saved.LoadAll();
  for (const SettingRow& row : SettingsTable()) SetSample(row, row.field(saved.Records()));
  ASSERT_TRUE(saved.SaveAll().Ok());

  TEstablishCfgCtrl loaded(TestRegistryOpener());
  TEstablishCfgCtrl fresh(nullptr);
  ASSERT_TRUE(loaded.LoadAll().Ok());
  for (const SettingRow& row : SettingsTable()) {
    SCOPED_TRACE(row.name);
    RegValue stored;
    bool present = GetValue(kSettings, row.name, stored);
    switch (row.write) {
      case SettingWrite::kYes:
        EXPECT_EQ(Value(loaded, row), Value(saved, row));
        ASSERT_TRUE(present);
        EXPECT_EQ(stored.type, StoredType(row));
        // Binary values must match the field size and DWORDs must be 4 bytes. A string's size is
        // compared with itself, so only its presence and type are checked.
        EXPECT_EQ(stored.data.size(), stored.type == kRegBinary ? BinarySize(row, saved)
                                      : stored.type == kRegDword  ? 4u
                                                                  : stored.data.size());
        if (row.type == SettingType::kBool) {  // written as 0 or 1
          EXPECT_TRUE(stored.data == RegValue::Dword(0).data ||
                      stored.data == RegValue::Dword(1).data);
        }
        break;
      case SettingWrite::kCurrentVersion:
        EXPECT_EQ(Value(loaded, row), "\"" + std::string(settings::kCurrentVersion) + "\"");
        break;
      case SettingWrite::kNever:
        EXPECT_FALSE(present);
        EXPECT_EQ(Value(loaded, row), MissingValue(row, false, Value(fresh, row)));
        break;
    }
  }
}

}  // namespace
}  // namespace orv::store::test
