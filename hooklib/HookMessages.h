// The hook event messages that OrvMan31.dll posts or sends to the resident's main window,
// and the packing of their parameters. Platform-free, so that both the hook library and
// the resident (and tests on any platform) share one definition of the protocol.
//
// Handles travel as their low 16 bits, zero-extended; positions and sizes travel as two
// 16-bit words in the low 32 bits of lParam (low word x/width, high word y/height) and
// are read back as signed 16-bit numbers.
#pragma once

#include <cstdint>

namespace orv::hook {

// Numbers are WM_USER (0x400) based.
constexpr unsigned WM_HOOK_MOVING = 0x401;         // post: lParam = left, top
constexpr unsigned WM_HOOK_SIZING = 0x402;         // post right after WM_HOOK_MOVING: width, height
constexpr unsigned WM_HOOK_ENTERSIZEMOVE = 0x403;  // send, 3000 ms, abort if hung
constexpr unsigned WM_HOOK_EXITSIZEMOVE = 0x404;   // post
constexpr unsigned WM_HOOK_SHOWWINDOW = 0x405;     // post: lParam 1 shown, 0 hidden
constexpr unsigned WM_HOOK_SETTEXT = 0x406;        // post
constexpr unsigned WM_HOOK_MINRESTORE = 0x407;     // post: lParam kScMinimize or kScRestore
constexpr unsigned WM_HOOK_CBTMOVESIZE = 0x40A;    // send, 3000 ms, abort if hung; non-zero answer refuses
constexpr unsigned WM_HOOK_SHELLREDRAW = 0x414;    // post (shell hook)
constexpr unsigned WM_HOOK_CREATED = 0x415;        // post (shell hook)
constexpr unsigned WM_HOOK_DESTROY = 0x416;        // send, 3000 ms
constexpr unsigned WM_HOOK_ACTIVATE = 0x417;       // post: lParam = WM_ACTIVATE wParam or shell lParam

// lParam of WM_HOOK_MINRESTORE (the system-command numbers of the two actions).
constexpr std::uint32_t kScMinimize = 0xF020;
constexpr std::uint32_t kScRestore = 0xF120;

// Time-out of every message the hook procedures send, in milliseconds.
constexpr unsigned kSendTimeoutMs = 3000;

// The reported handle: the low 16 bits of a window handle's value, zero-extended.
constexpr std::uintptr_t ReportedHandle(std::uintptr_t handleValue) { return handleValue & 0xFFFFu; }

// Two values as the low and high 16-bit words of a 32-bit parameter (each modulo 65536).
constexpr std::uint32_t PackWords(std::int32_t low, std::int32_t high) {
  return (static_cast<std::uint32_t>(low) & 0xFFFFu) |
         ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16);
}

// A 16-bit word read as a signed number: 0xFFFB -> -5.
constexpr std::int32_t SignedWord(std::uint32_t word) {
  word &= 0xFFFFu;
  return word >= 0x8000u ? static_cast<std::int32_t>(word) - 0x10000 : static_cast<std::int32_t>(word);
}

// The signed x/width (low word) and y/height (high word) of a WM_HOOK_MOVING or
// WM_HOOK_SIZING lParam. Only the low 32 bits of the parameter carry data.
constexpr std::int32_t LowSigned(std::uint64_t param) { return SignedWord(static_cast<std::uint32_t>(param)); }
constexpr std::int32_t HighSigned(std::uint64_t param) {
  return SignedWord(static_cast<std::uint32_t>(param) >> 16);
}

// The parameters of a rectangle proposed to a window during a move or resize.
constexpr std::uint32_t PositionParam(std::int32_t left, std::int32_t top) { return PackWords(left, top); }
constexpr std::uint32_t SizeParam(std::int32_t left, std::int32_t top, std::int32_t right,
                                  std::int32_t bottom) {
  // Differences of 16-bit words: the same as the differences of the values modulo 65536.
  return PackWords(static_cast<std::int32_t>(static_cast<std::uint32_t>(right) - static_cast<std::uint32_t>(left)),
                   static_cast<std::int32_t>(static_cast<std::uint32_t>(bottom) - static_cast<std::uint32_t>(top)));
}

static_assert(SignedWord(0xFFFB) == -5);
static_assert(LowSigned(PositionParam(-5, 300)) == -5 && HighSigned(PositionParam(-5, 300)) == 300);
static_assert(LowSigned(SizeParam(0, 0, 65536 + 100, 20)) == 100);

}  // namespace orv::hook
