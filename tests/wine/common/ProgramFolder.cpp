/*
 * Resolves a shipped file to the bin folder beside the program's folder.
 */
#include "tests/wine/common/ProgramFolder.h"

namespace orv::test {

std::wstring ShippedFile(const std::wstring& name) { return ProgramFolder() + L"..\\bin\\" + name; }

}  // namespace orv::test
