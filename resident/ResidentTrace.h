// The resident's trace calls: a fixed line, or a line that is only formatted while
// somebody listens (a debugger, a debug viewer, or ORVANDEL_TRACE set).
#pragma once

#include <string>

#include "win/base/Trace.h"

namespace orv::resident {

inline void Trace(const char* line) {
  if (orv::win::TraceEnabled()) orv::win::TraceLine(line);
}

// makeLine() returns the line; it is not called when nobody listens.
template <typename MakeLine>
void TraceWith(MakeLine makeLine) {
  if (orv::win::TraceEnabled()) orv::win::TraceLine(makeLine());
}

}  // namespace orv::resident
