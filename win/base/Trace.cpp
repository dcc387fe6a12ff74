#include "win/base/Trace.h"

#include <windows.h>

#include <string>

namespace orv::win {
namespace {

bool EnvironmentAsksForTrace() {
  wchar_t value[8] = {};
  return ::GetEnvironmentVariableW(L"ORVANDEL_TRACE", value, 8) > 0;
}

// A debug viewer creates this section while it listens; checking it is one cheap call.
bool DebugViewerListens() {
  HANDLE section = ::OpenFileMappingW(FILE_MAP_READ, FALSE, L"DBWIN_BUFFER");
  if (!section) return false;
  ::CloseHandle(section);
  return true;
}

}  // namespace

bool TraceEnabled() {
  static const bool fromEnvironment = EnvironmentAsksForTrace();
  return fromEnvironment || ::IsDebuggerPresent() || DebugViewerListens();
}

void TraceLine(std::string_view line) {
  if (!TraceEnabled()) return;
  std::string text(line);
  text.push_back('\n');
  ::OutputDebugStringA(text.c_str());
}

}  // namespace orv::win
