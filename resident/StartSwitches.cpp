/*
 * Turns the resident's command-line parameters into StartSwitches: each parameter is upper-cased,
 * then compared whole with the known switches, and anything else is skipped.
 */
#include "resident/StartSwitches.h"

namespace orv::resident {

std::wstring UpperCased(std::wstring text) {
  for (wchar_t& c : text) {
    // Only ASCII letters shift, so "/close" becomes "/CLOSE" and matches.
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return text;
}

StartSwitches ParseStartSwitches(const std::vector<std::wstring>& parameters) {
  StartSwitches switches;
  for (const std::wstring& parameter : parameters) {
    const std::wstring p = UpperCased(parameter);
    if (p == L"/P") {
      switches.paused = true;
    } else if (p == L"/S") {
      // Each occurrence appends again, so "/S /E /S" queues three actions in that order.
      switches.immediate.push_back(ImmediateAction::SnapAllPositions);
    } else if (p == L"/Z") {
      switches.immediate.push_back(ImmediateAction::SnapAllSizes);
    } else if (p == L"/E") {
      switches.immediate.push_back(ImmediateAction::RefreshDesktop);
    } else if (p == L"/F") {
      switches.reflectAll = true;
    } else if (p == L"/CLOSE") {
      switches.close = true;
    }
  }
  return switches;
}

}  // namespace orv::resident
