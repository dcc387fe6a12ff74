// The shortcut to the resident program in the user's Startup folder.
#pragma once

#include <windows.h>

#include <string>

namespace orv::configurator {

// The shortcut's name, also its description: "ｵﾙﾊﾞﾝﾃﾞﾙ"; the file is that name + ".lnk".
extern const wchar_t* const kStartupLinkName;

// Creates (create = true) or deletes the shortcut `linkName`.lnk in the special folder
// `folderCsidl` (CSIDL_STARTUP) to `exeName` in `dir` (a folder path ending in a backslash),
// with `dir` as its working directory. True only when the shortcut file was saved, or, for
// a deletion, when it is gone. `linkPath` receives the shortcut's full path when the folder
// was found.
bool ShellLinkFile(const std::wstring& dir, const std::wstring& exeName, bool create,
                   int folderCsidl, const std::wstring& linkName, HWND owner,
                   std::wstring* linkPath = nullptr);

}  // namespace orv::configurator
