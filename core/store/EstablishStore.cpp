// The store operations of TEstablishCtrl: the Settings key and the group tree.
#include "core/settings/EstablishCtrl.h"
#include "core/store/GroupStore.h"
#include "core/store/StorePaths.h"
#include "core/store/ValueIo.h"

namespace orv::settings {

using store::Registry;
using store::StoreResult;
using store::ValueReader;
using store::ValueWriter;

namespace {

constexpr int32_t kDefaultMenuProperties = 5;
constexpr int32_t kLastMenuCommand = 7;
[[maybe_unused]] constexpr int32_t kLastSortColumn = 4;  // configurator only

// An integer setting with a fixed range: a stored value outside it counts as missing.
int32_t ReadRangedIntDef(ValueReader& reader, const std::string& name, int32_t def,
                         int32_t last) {
  int32_t value = reader.ReadIntDef(name, def);
  if (value >= 0 && value <= last) return value;
  reader.Report(store::ProblemKind::kOutOfRange, name);
  return def;
}

}  // namespace

StoreResult TEstablishCtrl::LoadAll() {
  StoreResult result;
  NewGroupTree();
  std::unique_ptr<Registry> registry = FOpenRegistry();
  if (!registry) return result;
  store::LoadGroups(*registry, FGroupCtrl->Root(), store::StoredGroupsKey(*registry), result);
  ReadSettings(*registry, result);
  return result;
}

void TEstablishCtrl::ReadSettings(Registry& registry, StoreResult& result) {
  auto key = registry.OpenKey(store::kSettingsKey, true);
  if (!key) return;
  ValueReader r(*key, store::kSettingsKey, result);

  TEstablishPosSnapInfo& p = PosSnapInfo;
  r.ReadByteEnum("SnapAction", p.SnapAction, kSnapLarger);
  p.ViewPos = r.ReadBoolDef("ViewPos", true);
  p.ViewCenter = r.ReadBoolDef("ViewCenter", false);
  p.ControlKeyViewPos = r.ReadBoolDef("ControlKeyViewPos", false);
  p.MovePosSnap = r.ReadBoolDef("MovePosSnap", true);
  p.MoveSizeSnap = r.ReadBoolDef("MoveSizeSnap", false);
  p.ResizePosSnap = r.ReadBoolDef("ResizePosSnap", true);
  p.ResizeSizeSnap = r.ReadBoolDef("ResizeSizeSnap", true);
  p.ShiftKeySnap = r.ReadBoolDef("ShiftKeySnap", false);
  p.SnapGridW = r.ReadIntDef("SnapGridW", 5);
  p.SnapGridH = r.ReadIntDef("SnapGridH", 5);

  TEstablishDesignInfo& d = DesignInfo;
  r.ReadByteEnum("PosViewStyle", d.PosViewStyle, kViewFlat);
  // The style is applied after name, size and colour, as a font takes them.
  uint8_t fontStyle = d.Font.Style;
  r.ReadBinary("PosViewFontStyle", &fontStyle, 1);
  r.ReadByteEnum("GradationMode", d.GradationMode, kGradVertical);
  d.Font.Name = r.ReadStrDef("PosViewFontName", kDefaultFontName);
  d.Font.Size = r.ReadIntDef("PosViewFontSize", 10);
  d.Font.Color = static_cast<TColor>(r.ReadIntDef("PosViewFontColor", 0xFFFFFF));
  d.Font.Style = fontStyle & (kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut);
  d.GradationStartColor = static_cast<TColor>(r.ReadIntDef("GradationStartColor", 0xFF0000));
  d.GradationEndColor = static_cast<TColor>(r.ReadIntDef("GradationEndColor", 0));
  d.GradationSmooth = r.ReadIntDef("GradationSmooth", 30);

  TEstablishEtcInfo& e = EtcInfo;
  r.ReadByteEnum("GroupDblClickAction", e.GroupDblClickAction, 1);
  e.DefaultMenu = ReadRangedIntDef(r, "DefaultMenu", kDefaultMenuProperties, kLastMenuCommand);
  e.SaveAndRef = r.ReadBoolDef("SaveAndRef", false);
  e.QuickSave = r.ReadBoolDef("QuickSave", false);
  e.AgreementSelect = r.ReadBoolDef("AgreementSelect", false);
  e.ShowTrayIcon = r.ReadBoolDef("ShowTrayIcon", true);
  e.AltKeyFollow = r.ReadBoolDef("AltKeyFollow", false);
  e.FollowConfiguration = r.ReadBoolDef("FollowConfiguration", FollowDefault);

#if ORV_ESTABLISH_CONFIGURATOR
  TEstablishFormInfo& f = FormInfo;
  r.ReadByteEnum("WndState", f.WndState, 2);
  r.ReadIntArray("Bounds", f.Bounds.data(), f.Bounds.size());
  r.ReadIntArray("EntryListWidth", f.EntryListWidth.data(), f.EntryListWidth.size());
  r.ReadByteBool("SortMode", f.SortMode);
  f.GroupTreeWidth = r.ReadIntDef("GroupTreeWidth", 100);
  f.ActivePage = r.ReadIntDef("ActivePage", 1);
  f.FinderToolVisible = r.ReadBoolDef("FinderToolVisible", true);
  f.HideThisWnd = r.ReadBoolDef("HideThisWnd", false);
  f.FindHideWnd = r.ReadBoolDef("FindHideWnd", false);
  f.SortColumn = ReadRangedIntDef(r, "SortColumn", 0, kLastSortColumn);
  f.PageIconBkGndStartColor = static_cast<TColor>(r.ReadIntDef("PageIconBkGndStartColor", 0xFF0000));
  f.PageIconBkGndEndColor = static_cast<TColor>(r.ReadIntDef("PageIconBkGndEndColor", 0));
#endif

  Version = r.ReadStrDef("Version", "0");
  ShowMenuIcon = r.ReadBoolDef("ShowMenuIcon", true);
  ShowMenuEmblem = r.ReadBoolDef("ShowMenuEmblem", false);
}

#if ORV_ESTABLISH_CONFIGURATOR

StoreResult TEstablishCtrl::SaveGroups() {
  StoreResult result;
  std::unique_ptr<Registry> registry = FOpenRegistry();
  if (!registry) {
    result.failed = true;
    return result;
  }
  store::SaveGroupTree(*registry, FGroupCtrl->Root(), result);
  return result;
}

StoreResult TEstablishCtrl::SaveAll() {
  StoreResult result;
  std::unique_ptr<Registry> registry = FOpenRegistry();
  if (!registry) {
    result.failed = true;
    return result;
  }
  // The settings are written even when the group tree could not be: they do not depend on
  // it, and the user asked for both.
  store::SaveGroupTree(*registry, FGroupCtrl->Root(), result);
  WriteSettings(*registry, result);
  return result;
}

void TEstablishCtrl::WriteSettings(Registry& registry, StoreResult& result) {
  auto key = registry.OpenKey(store::kSettingsKey, true);
  if (!key) {
    result.problems.push_back(
        store::StoreProblem{store::ProblemKind::kWriteFailed, store::kSettingsKey, ""});
    result.failed = true;
    return;
  }
  ValueWriter w(*key, store::kSettingsKey, result);
  const TEstablishPosSnapInfo& p = PosSnapInfo;
  w.WriteBool("ViewPos", p.ViewPos);
  w.WriteBool("ViewCenter", p.ViewCenter);
  w.WriteBool("ControlKeyViewPos", p.ControlKeyViewPos);
  w.WriteBool("MovePosSnap", p.MovePosSnap);
  w.WriteBool("MoveSizeSnap", p.MoveSizeSnap);
  w.WriteBool("ResizePosSnap", p.ResizePosSnap);
  w.WriteBool("ResizeSizeSnap", p.ResizeSizeSnap);
  w.WriteBool("ShiftKeySnap", p.ShiftKeySnap);
  w.WriteInt("SnapGridW", p.SnapGridW);
  w.WriteInt("SnapGridH", p.SnapGridH);
  w.WriteByte("SnapAction", p.SnapAction);

  const TEstablishDesignInfo& d = DesignInfo;
  w.WriteByte("PosViewStyle", d.PosViewStyle);
  w.WriteStr("PosViewFontName", d.Font.Name);
  w.WriteInt("PosViewFontSize", d.Font.Size);
  w.WriteInt("PosViewFontColor", static_cast<int32_t>(d.Font.Color));
  w.WriteByte("PosViewFontStyle", d.Font.Style);
  w.WriteInt("GradationStartColor", static_cast<int32_t>(d.GradationStartColor));
  w.WriteInt("GradationEndColor", static_cast<int32_t>(d.GradationEndColor));
  w.WriteByte("GradationMode", d.GradationMode);
  w.WriteInt("GradationSmooth", d.GradationSmooth);

  const TEstablishEtcInfo& e = EtcInfo;
  w.WriteInt("DefaultMenu", e.DefaultMenu);
  w.WriteBool("SaveAndRef", e.SaveAndRef);
  w.WriteBool("QuickSave", e.QuickSave);
  w.WriteBool("AgreementSelect", e.AgreementSelect);
  w.WriteBool("ShowTrayIcon", e.ShowTrayIcon);
  w.WriteBool("AltKeyFollow", e.AltKeyFollow);
  w.WriteByte("GroupDblClickAction", e.GroupDblClickAction);

  const TEstablishFormInfo& f = FormInfo;
  w.WriteByte("WndState", f.WndState);
  w.WriteIntArray("Bounds", f.Bounds.data(), f.Bounds.size());
  w.WriteInt("GroupTreeWidth", f.GroupTreeWidth);
  w.WriteIntArray("EntryListWidth", f.EntryListWidth.data(), f.EntryListWidth.size());
  w.WriteInt("ActivePage", f.ActivePage);
  w.WriteBool("FinderToolVisible", f.FinderToolVisible);
  w.WriteBool("HideThisWnd", f.HideThisWnd);
  w.WriteBool("FindHideWnd", f.FindHideWnd);
  w.WriteInt("SortColumn", f.SortColumn);
  w.WriteByte("SortMode", f.SortMode ? 1 : 0);
  w.WriteStr("Version", kCurrentVersion);
}

#else

StoreResult TEstablishCtrl::ReloadGroups() {
  StoreResult result;
  NewGroupTree();
  std::unique_ptr<Registry> registry = FOpenRegistry();
  if (!registry) return result;
  store::LoadGroups(*registry, FGroupCtrl->Root(), store::StoredGroupsKey(*registry), result);
  return result;
}

#endif

}  // namespace orv::settings
