// Trace lines for the hook event messages as the resident decodes them: the reported
// handle, positions and sizes as signed 16-bit numbers, the show, minimise/restore and
// activation states. Platform-free so that the decoding is checked without a desktop.
#pragma once

#include <cstdint>
#include <string>

namespace orv::resident {

// "hook moving h=0x1234 left=-5 top=10" and the like; empty for a message number that is
// not a hook event.
std::string DescribeHookEvent(unsigned message, std::uint64_t wParam, std::uint64_t lParam);

// "0x1234": the reported handle as it travels (the low 16 bits).
std::string ReportedHandleText(std::uint64_t wParam);

}  // namespace orv::resident
