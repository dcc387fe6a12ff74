// Paths of the files that come with a test program: everything is started and loaded by
// full path, never through the search path.
#pragma once

#include <string>

namespace orv::test {

// The folder of the running program, with a trailing backslash.
std::wstring ProgramFolder();

// The shipped programs and OrvMan31.dll: <build>/bin beside the test folder <build>/tests.
std::wstring ShippedFile(const std::wstring& name);

}  // namespace orv::test
