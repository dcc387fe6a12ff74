// Files beside the running program: libraries and programs that come with it are always
// taken from the program's own folder, never through the search path.
#pragma once

#include <string>

namespace orv::win {

// The folder of the running program file, with a trailing backslash.
std::wstring ProgramFolder();

// ProgramFolder() + fileName.
std::wstring BesideProgram(const std::wstring& fileName);

}  // namespace orv::win
