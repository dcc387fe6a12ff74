// Files beside the running program: the hook library, the configurator and the help file
// are always taken from the program's own folder, never through the search path.
#pragma once

#include <string>

namespace orv::resident {

// The folder of the running program file, with a trailing backslash.
std::wstring ProgramFolder();

// ProgramFolder() + fileName.
std::wstring BesideProgram(const std::wstring& fileName);

}  // namespace orv::resident
