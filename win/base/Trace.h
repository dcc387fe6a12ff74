// The resident's trace: one ASCII line per thing it does, through OutputDebugStringA.
// Tests read it from Wine's debugstr channel; a user watches it with a debug viewer.
// Lines are only formatted while somebody listens, so the trace costs next to nothing
// otherwise:
//   if (orv::win::TraceEnabled()) orv::win::TraceLine("snap " + ...);
#pragma once

#include <string_view>

namespace orv::win {

// True while a debugger is attached, a debug viewer holds the DBWIN_BUFFER section, or the
// environment variable ORVANDEL_TRACE is set (non-empty) when the program starts.
bool TraceEnabled();

// Writes the line (a newline is added) when TraceEnabled().
void TraceLine(std::string_view line);

}  // namespace orv::win
