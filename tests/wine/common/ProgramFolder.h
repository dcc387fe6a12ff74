// Paths of the files that come with a test program: everything is started and loaded by
// full path, never through the search path.
#pragma once

#include <string>

#include "win/base/ProgramFolder.h"

namespace orv::test {

using orv::win::ProgramFolder;

// The shipped programs and OrvMan31.dll: <build>/bin beside the test folder <build>/tests.
std::wstring ShippedFile(const std::wstring& name);

}  // namespace orv::test
