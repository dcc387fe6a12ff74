/*
 * Builds the one table of Settings-key rows and reads them into a model. Each row pairs a value
 * name and storage type with a function that picks the target field out of SettingsRecords, so one
 * static table serves any model whose records are passed in. MakeTable builds the rows through the
 * Bool, Int and Byte helpers, which fill in default, range, scope and write mode; SettingsTable
 * builds the table once, on first use. ReadSettingRows walks the rows in table order, skips
 * configurator rows when records has no form, and dispatches each row by type to the matching
 * ValueReader call.
 */
#include "core/store/SettingsTable.h"

namespace orv::store {

namespace {

using R = const SettingsRecords&;
using F = SettingField;
constexpr SettingScope kBoth = SettingScope::kBoth;
constexpr SettingScope kCfg = SettingScope::kConfigurator;
constexpr SettingWrite kNever = SettingWrite::kNever;

// Leaves the field as it was; the Byte rows, SortMode, Bounds and EntryListWidth use it.
constexpr SettingDefault kUnchanged{};
constexpr SettingDefault kFollowDefault{SettingDefault::kFollowDefault};
// Def fills only the number and DefText only the text; Bool turns its default into 1 or 0 through
// Def.
constexpr SettingDefault Def(int64_t number) { return {SettingDefault::kValue, number, nullptr}; }
constexpr SettingDefault DefText(const char* text) { return {SettingDefault::kValue, 0, text}; }

SettingRow Bool(const char* name, F (*field)(R), bool def, SettingScope scope = kBoth,
                SettingWrite write = SettingWrite::kYes) {
  return {name, SettingType::kBool, field, Def(def ? 1 : 0), 0, 1, scope, write};
}
SettingRow Int(const char* name, F (*field)(R), int64_t def, int64_t min = kIntMin,
               int64_t max = kIntMax, SettingScope scope = kBoth,
               SettingWrite write = SettingWrite::kYes) {
  return {name, SettingType::kInt, field, Def(def), min, max, scope, write};
}
// A byte row keeps its field's value when missing; max becomes the limit handed to ReadByteEnum,
// with 0 as the lowest value.
SettingRow Byte(const char* name, F (*field)(R), int64_t max, SettingScope scope = kBoth) {
  return {name, SettingType::kByte, field, kUnchanged, 0, max, scope, SettingWrite::kYes};
}

// Style bits of the position display's font: bold, italic, underline, strike-out.
constexpr int64_t kFontStyles = settings::kFontBold | settings::kFontItalic |
                                settings::kFontUnderline | settings::kFontStrikeOut;
constexpr int64_t kDefaultMenuProperties = 5;

std::vector<SettingRow> MakeTable() {
  using namespace settings;
  // Each lambda captures nothing, so it converts to the plain function pointer that
  // SettingRow::field holds; the rows are read in the order listed here.
  return {
      Byte("SnapAction", [](R r) -> F { return &r.posSnap.SnapAction; }, kSnapLarger),
      Bool("ViewPos", [](R r) -> F { return &r.posSnap.ViewPos; }, true),
      Bool("ViewCenter", [](R r) -> F { return &r.posSnap.ViewCenter; }, false),
      Bool("ControlKeyViewPos", [](R r) -> F { return &r.posSnap.ControlKeyViewPos; }, false),
      Bool("MovePosSnap", [](R r) -> F { return &r.posSnap.MovePosSnap; }, true),
      Bool("MoveSizeSnap", [](R r) -> F { return &r.posSnap.MoveSizeSnap; }, false),
      Bool("ResizePosSnap", [](R r) -> F { return &r.posSnap.ResizePosSnap; }, true),
      Bool("ResizeSizeSnap", [](R r) -> F { return &r.posSnap.ResizeSizeSnap; }, true),
      Bool("ShiftKeySnap", [](R r) -> F { return &r.posSnap.ShiftKeySnap; }, false),
      // Absent in settings from before there was a choice: on.
      Bool("VisibleFrame", [](R r) -> F { return &r.posSnap.VisibleFrame; }, true),
      // A grid below one pixel cannot be snapped to.
      Int("SnapGridW", [](R r) -> F { return &r.posSnap.SnapGridW; }, 5, 1),
      Int("SnapGridH", [](R r) -> F { return &r.posSnap.SnapGridH; }, 5, 1),
      Byte("PosViewStyle", [](R r) -> F { return &r.design.PosViewStyle; }, kViewFlat),
      Byte("PosViewFontStyle", [](R r) -> F { return &r.design.Font.Style; }, kFontStyles),
      Byte("GradationMode", [](R r) -> F { return &r.design.GradationMode; }, kGradVertical),
      {"PosViewFontName", SettingType::kString, [](R r) -> F { return &r.design.Font.Name; },
       DefText(kDefaultFontName), 0, 0, kBoth, SettingWrite::kYes},
      Int("PosViewFontSize", [](R r) -> F { return &r.design.Font.Size; }, 10),
      Int("PosViewFontColor", [](R r) -> F { return &r.design.Font.Color; }, 0xFFFFFF),
      Int("GradationStartColor", [](R r) -> F { return &r.design.GradationStartColor; }, 0xFF0000),
      Int("GradationEndColor", [](R r) -> F { return &r.design.GradationEndColor; }, 0),
      Int("GradationSmooth", [](R r) -> F { return &r.design.GradationSmooth; }, 30),
      Byte("GroupDblClickAction", [](R r) -> F { return &r.etc.GroupDblClickAction; }, 1),
      // Any number is kept as stored: one that names no tray command makes no item the
      // default (a double click then does nothing), and the settings program shows its first
      // choice for it.
      Int("DefaultMenu", [](R r) -> F { return &r.etc.DefaultMenu; }, kDefaultMenuProperties),
      Bool("SaveAndRef", [](R r) -> F { return &r.etc.SaveAndRef; }, false),
      Bool("QuickSave", [](R r) -> F { return &r.etc.QuickSave; }, false),
      Bool("AgreementSelect", [](R r) -> F { return &r.etc.AgreementSelect; }, false),
      Bool("ShowTrayIcon", [](R r) -> F { return &r.etc.ShowTrayIcon; }, true),
      Bool("AltKeyFollow", [](R r) -> F { return &r.etc.AltKeyFollow; }, false),
      {"FollowConfiguration", SettingType::kBool,
       [](R r) -> F { return &r.etc.FollowConfiguration; }, kFollowDefault, 0, 1, kBoth, kNever},

      // The configurator's window state.
      Byte("WndState", [](R r) -> F { return &r.form->WndState; }, 2, kCfg),
      {"Bounds", SettingType::kInts,
       [](R r) -> F { return IntsField{r.form->Bounds.data(), r.form->Bounds.size()}; },
       kUnchanged, 0, 0, kCfg, SettingWrite::kYes},
      {"EntryListWidth", SettingType::kInts,
       [](R r) -> F {
         // The pointer and count come from the array itself, so ReadIntArray fills exactly as many
         // ints as the record holds.
         return IntsField{r.form->EntryListWidth.data(), r.form->EntryListWidth.size()};
       },
       kUnchanged, 0, 0, kCfg, SettingWrite::kYes},
      {"SortMode", SettingType::kByteBool, [](R r) -> F { return &r.form->SortMode; }, kUnchanged,
       0, 1, kCfg, SettingWrite::kYes},
      Int("GroupTreeWidth", [](R r) -> F { return &r.form->GroupTreeWidth; }, 100, kIntMin,
          kIntMax, kCfg),
      Int("ActivePage", [](R r) -> F { return &r.form->ActivePage; }, 1, 0, kPageCount - 1, kCfg),
      Bool("FinderToolVisible", [](R r) -> F { return &r.form->FinderToolVisible; }, true, kCfg),
      Bool("HideThisWnd", [](R r) -> F { return &r.form->HideThisWnd; }, false, kCfg),
      Bool("FindHideWnd", [](R r) -> F { return &r.form->FindHideWnd; }, false, kCfg),
      Int("SortColumn", [](R r) -> F { return &r.form->SortColumn; }, 0, 0,
          kEntryListColumns - 1, kCfg),
      Int("PageIconBkGndStartColor", [](R r) -> F { return &r.form->PageIconBkGndStartColor; },
          0xFF0000, kIntMin, kIntMax, kCfg, kNever),
      Int("PageIconBkGndEndColor", [](R r) -> F { return &r.form->PageIconBkGndEndColor; }, 0,
          kIntMin, kIntMax, kCfg, kNever),

      {"Version", SettingType::kString, [](R r) -> F { return &r.version; }, DefText("0"), 0, 0,
       kBoth, SettingWrite::kCurrentVersion},
      Bool("ShowMenuIcon", [](R r) -> F { return &r.showMenuIcon; }, true, kBoth, kNever),
      Bool("ShowMenuEmblem", [](R r) -> F { return &r.showMenuEmblem; }, false, kBoth, kNever),
  };
}

// Rows marked kFollowDefault take records.followDefault, a bool that becomes 1 or 0; every other
// row takes its stored number.
int64_t DefaultNumber(const SettingRow& row, const SettingsRecords& records) {
  return row.whenMissing.kind == SettingDefault::kFollowDefault ? records.followDefault
                                                                : row.whenMissing.number;
}

bool InRange(const SettingRow& row, int64_t value) { return value >= row.min && value <= row.max; }

void ReadInt(ValueReader& reader, const SettingRow& row, const SettingsRecords& records,
             const SettingField& field) {
  // The default is narrowed to 32 bits because ReadIntDef works in int32.
  auto def = static_cast<int32_t>(DefaultNumber(row, records));
  int32_t value = reader.ReadIntDef(row.name, def);
  // A stored value outside the row's range is listed and replaced by the default: SnapGridW stored
  // as 0, below its minimum of 1, is reported as kOutOfRange and read as 5.
  if (!InRange(row, value)) {
    reader.Report(ProblemKind::kOutOfRange, row.name);
    value = def;
  }
  // A uint32 field gets the bits of the int32 value, so a stored -1 becomes 0xFFFFFFFF.
  if (auto* signedField = std::get_if<int32_t*>(&field))
    **signedField = value;
  else
    *std::get<uint32_t*>(field) = static_cast<uint32_t>(value);
}

void ReadRow(ValueReader& reader, const SettingRow& row, const SettingsRecords& records) {
  SettingField field = row.field(records);
  switch (row.type) {
    case SettingType::kBool:
      *std::get<bool*>(field) = reader.ReadBoolDef(row.name, DefaultNumber(row, records) != 0);
      break;
    case SettingType::kInt:
      ReadInt(reader, row, records, field);
      break;
    case SettingType::kString:
      *std::get<std::string*>(field) = reader.ReadStrDef(row.name, row.whenMissing.text);
      break;
    case SettingType::kByte:
      // max is narrowed to a byte and serves as the highest value ReadByteEnum accepts.
      reader.ReadByteEnum(row.name, *std::get<uint8_t*>(field), static_cast<uint8_t>(row.max));
      break;
    case SettingType::kByteBool:
      reader.ReadByteBool(row.name, *std::get<bool*>(field));
      break;
    case SettingType::kInts: {
      IntsField ints = std::get<IntsField>(field);
      reader.ReadIntArray(row.name, ints.data, ints.count);
      break;
    }
  }
}

}  // namespace

const std::vector<SettingRow>& SettingsTable() {
  // A function-local static: built on the first call and shared by every later one.
  static const std::vector<SettingRow> table = MakeTable();
  return table;
}

bool RowApplies(const SettingRow& row, const SettingsRecords& records) {
  // Configurator rows reach through records.form, so skipping them when form is nullptr also keeps
  // their field lambdas from dereferencing it.
  return row.scope == SettingScope::kBoth || records.form != nullptr;
}

void ReadSettingRows(ValueReader& reader, const SettingsRecords& records) {
  for (const SettingRow& row : SettingsTable())
    if (RowApplies(row, records)) ReadRow(reader, row, records);
}

}  // namespace orv::store
