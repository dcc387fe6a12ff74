// Identities of the configurator on the desktop, relied on by the resident (which closes a
// running configurator when it ends) and by a second configurator start.
#pragma once

namespace orv::configurator {

inline constexpr wchar_t kApplicationTitle[] = L"Orvandelの設定";
inline constexpr wchar_t kInstanceAtom[] = L"OrvanCfg";
inline constexpr wchar_t kCannotStart[] = L"OrvanCfgを起動できません。";
inline constexpr wchar_t kMainFormClass[] = L"TFormOrvanCfgMain";

}  // namespace orv::configurator
