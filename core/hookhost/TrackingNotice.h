// What the resident says, once, about the programs its hooks cannot reach: a 32-bit
// library is loaded only into 32-bit programs and a 64-bit one only into 64-bit programs.
// The 64-bit edition reaches the 32-bit ones through its hook host; the 32-bit edition has
// none.
#pragma once

#include <optional>
#include <string>

namespace orv::hookhost {

struct TrackingNotice {
  std::string trace;  // ASCII, for the trace
  std::string tip;    // code page 932, added to the tray icon's tooltip
};

struct HookReach {
  bool edition64;   // the resident is a 64-bit program
  bool system64;    // it runs on 64-bit Windows
  bool hostWorks;   // the hook host runs (only the 64-bit edition has one)
};

// The notice to give, or nothing when every program is tracked.
std::optional<TrackingNotice> UntrackedNotice(const HookReach& reach);

}  // namespace orv::hookhost
