// The configurator's save of the Settings key, row by row from the table of settings.
#include "core/settings/EstablishCtrl.h"
#include "core/store/SettingsTable.h"

namespace orv::store {

namespace {

// Writes one row's value under its name: a kCurrentVersion row stores the program's version string
// instead of its field, and every other row's field must hold the variant alternative its type
// reads, since std::get throws std::bad_variant_access otherwise.
void WriteRow(ValueWriter& writer, const SettingRow& row, const SettingsRecords& records) {
  if (row.write == SettingWrite::kCurrentVersion) {
    writer.WriteStr(row.name, settings::kCurrentVersion);
    return;
  }
  SettingField field = row.field(records);
  switch (row.type) {
    case SettingType::kBool:
      writer.WriteBool(row.name, *std::get<bool*>(field));
      break;
    case SettingType::kInt:
      // A kInt field may be signed or unsigned; the unsigned one is reinterpreted, so 0xFFFFFFFF
      // becomes -1 and WriteInt stores the same four bytes again.
      if (auto* signedField = std::get_if<int32_t*>(&field))
        writer.WriteInt(row.name, **signedField);
      else
        writer.WriteInt(row.name, static_cast<int32_t>(*std::get<uint32_t*>(field)));
      break;
    case SettingType::kString:
      writer.WriteStr(row.name, *std::get<std::string*>(field));
      break;
    case SettingType::kByte:
      writer.WriteByte(row.name, *std::get<uint8_t*>(field));
      break;
    case SettingType::kByteBool:
      writer.WriteByte(row.name, *std::get<bool*>(field) ? 1 : 0);
      break;
    case SettingType::kInts: {
      IntsField ints = std::get<IntsField>(field);
      writer.WriteIntArray(row.name, ints.data, ints.count);
      break;
    }
  }
}

}  // namespace

void WriteSettingRows(ValueWriter& writer, const SettingsRecords& records) {
  for (const SettingRow& row : SettingsTable()) {
    // Rows marked kNever and rows RowApplies rejects are left out; after the first failed write
    // the loop stops, since the writer would skip every later write anyway.
    if (row.write == SettingWrite::kNever || !RowApplies(row, records)) continue;
    WriteRow(writer, row, records);
    if (!writer.Ok()) return;
  }
}

}  // namespace orv::store
