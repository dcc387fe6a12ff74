// Where the settings live below HKEY_CURRENT_USER.
#pragma once

namespace orv::store {

// The maker's key: removed with the settings when nothing else is left in it.
inline const char* const kVendorKey = "\\Software\\Quorvane";
inline const char* const kProductKey = "\\Software\\Quorvane\\Orvandel";
inline const char* const kSettingsKey = "\\Software\\Quorvane\\Orvandel\\Settings";
inline const char* const kGroupsKey = "\\Software\\Quorvane\\Orvandel\\Groups";

// A save writes the new group tree here first and copies it to kGroupsKey only once it is
// complete, so that a failed or interrupted save never leaves a partial tree as the only
// copy. While this key holds kSavingCompleteValue = 1 it is the stored tree (kGroupsKey may
// be half rewritten); without that value it is a leftover of a failed save and is ignored.
inline const char* const kGroupsSavingKey = "\\Software\\Quorvane\\Orvandel\\Groups.saving";
inline const char* const kSavingCompleteValue = "Complete";

}  // namespace orv::store
