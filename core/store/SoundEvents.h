// The sound events the resident plays, as they are registered in the user's sound
// settings: each event's label is shown there, and the sound the user assigns is stored
// below the application's event key. The resident plays an event by its name as an
// application sound alias; the system finds it under the key named after the playing
// program's file name ("Orvan").
#pragma once

#include <array>

namespace orv::store {

struct SoundEvent {
  const char* name;   // the event key and the alias the resident plays
  const char* label;  // shown in the system's sound settings (code page 932)
};

// In the order in which they are registered and removed.
inline constexpr std::array<SoundEvent, 12> kSoundEvents = {{
    {"AllPosSnap", "全ｳｨﾝﾄﾞｳ位置のｽﾅｯﾌﾟ"},
    {"AllSizeSnap", "全ｳｨﾝﾄﾞｳｻｲｽﾞのｽﾅｯﾌﾟ"},
    {"DesktopRefresh", "ﾃﾞｽｸﾄｯﾌﾟのﾘﾌﾚｯｼｭ"},
    {"GroupActionActive", "ｱｸﾃｨﾌﾞ追従"},
    {"GroupActionClose", "終了追従"},
    {"GroupActionMinimize", "最小化追従"},
    {"GroupActionMove", "移動追従"},
    {"MoveResizeEnd", "移動・ﾘｻｲｽﾞの終了"},
    {"MoveResizeStart", "移動・ﾘｻｲｽﾞの開始"},
    {"MoveResizeStill", "移動・ﾘｻｲｽﾞ中"},
    {"WndInfoAutoRef", "ｳｨﾝﾄﾞｳ情報の自動反映"},
    {"WndInfoManualRef", "ｳｨﾝﾄﾞｳ情報の手動反映"},
}};

// Below HKEY_CURRENT_USER: one key per event holding its label as the default value.
inline const char* const kEventLabelsKey = "\\AppEvents\\EventLabels";
// The application's events: the default value is its display name; one empty key per
// event, below which the system's sound settings store the chosen sound.
inline const char* const kSoundAppKey = "\\AppEvents\\Schemes\\Apps\\Orvan";
inline const char* const kSoundAppName = "ｵﾙﾊﾞﾝﾃﾞﾙ";

}  // namespace orv::store
