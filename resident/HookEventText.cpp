/*
 * Turns one hook event message and its two parameters into a trace line: Format builds the common
 * "hook <name> h=<handle>" start, Pair and MinRestoreAction decode the event's own parameter, and
 * DescribeHookEvent chooses the decoding by message number.
 */
#include "resident/HookEventText.h"

#include <cstdio>

#include "hooklib/HookMessages.h"

namespace orv::resident {
namespace {

// A non-empty rest is joined after one space, so events without detail end at the handle.
std::string Format(const char* name, std::uint64_t wParam, const std::string& rest) {
  std::string line = "hook ";
  line += name;
  line += " h=";
  line += ReportedHandleText(wParam);
  if (!rest.empty()) {
    line += ' ';
    line += rest;
  }
  return line;
}

std::string Pair(const char* first, std::int32_t a, const char* second, std::int32_t b) {
  return std::string(first) + "=" + std::to_string(a) + " " + second + "=" + std::to_string(b);
}

// Only the low 32 bits are compared, so higher bits of lParam do not matter; any other code reads
// as "other".
const char* MinRestoreAction(std::uint64_t lParam) {
  switch (static_cast<std::uint32_t>(lParam)) {
    case orv::hook::kScMinimize:
      return "minimize";
    case orv::hook::kScRestore:
      return "restore";
    default:
      return "other";
  }
}

}  // namespace

std::string ReportedHandleText(std::uint64_t wParam) {
  char text[16];
  // Masking to 16 bits keeps the text to "0x" and four digits within the buffer; for example
  // 0x0001ABCD prints as 0xABCD.
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(wParam & 0xFFFFu));
  return text;
}

std::string DescribeHookEvent(unsigned message, std::uint64_t wParam, std::uint64_t lParam) {
  using namespace orv::hook;
  switch (message) {
    case WM_HOOK_MOVING:
      // The left coordinate is in the low half of lParam and the top in the high half.
      return Format("moving", wParam, Pair("left", LowSigned(lParam), "top", HighSigned(lParam)));
    case WM_HOOK_SIZING:
      return Format("sizing", wParam,
                    Pair("width", LowSigned(lParam), "height", HighSigned(lParam)));
    case WM_HOOK_ENTERSIZEMOVE:
      return Format("entersizemove", wParam, "");
    case WM_HOOK_EXITSIZEMOVE:
      return Format("exitsizemove", wParam, "");
    case WM_HOOK_SHOWWINDOW:
      return Format("showwindow", wParam, lParam ? "shown=1" : "shown=0");
    case WM_HOOK_SETTEXT:
      return Format("settext", wParam, "");
    case WM_HOOK_MINRESTORE:
      return Format("minrestore", wParam, std::string("action=") + MinRestoreAction(lParam));
    case WM_HOOK_CBTMOVESIZE:
      return Format("cbtmovesize", wParam, "");
    case WM_HOOK_SHELLREDRAW:
      return Format("shellredraw", wParam, "");
    case WM_HOOK_CREATED:
      return Format("created", wParam, "");
    case WM_HOOK_DESTROY:
      return Format("destroy", wParam, "");
    case WM_HOOK_ACTIVATE: {
      // Low word: WA_INACTIVE 0, WA_ACTIVE 1, WA_CLICKACTIVE 2; high word: minimised.
      auto state = static_cast<unsigned>(lParam & 0xFFFFu);
      // For example lParam 0x00010002 gives state=2 minimized=1.
      bool minimized = ((lParam >> 16) & 0xFFFFu) != 0;
      return Format(
          "activate", wParam,
          "state=" + std::to_string(state) + (minimized ? " minimized=1" : " minimized=0"));
    }
    default:
      return {};
  }
}

}  // namespace orv::resident
