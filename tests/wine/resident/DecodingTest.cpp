// The resident's reading of its command line and of the hook event parameters.
#include <gtest/gtest.h>

#include "hooklib/HookMessages.h"
#include "resident/HookEventText.h"
#include "resident/StartSwitches.h"

namespace orv::resident {
namespace {

using A = ImmediateAction;

// Each switch is applied in turn. /s, /z and /e each append an action, so repeats keep their
// place: the fourth case yields four actions with RefreshDesktop twice.
TEST(StartSwitches, ReadInOrderWhateverTheLetterCase) {
  struct Case {
    std::vector<std::wstring> parameters;
    bool close, paused, reflectAll;
    std::vector<A> immediate;
  };
  // The cases show /close setting close, /p paused and /f reflectAll together with paused.
  const Case cases[] = {
      {{}, false, false, false, {}},
      {{L"/cLoSe"}, true, false, false, {}},
      {{L"/p", L"/s"}, false, true, false, {A::SnapAllPositions}},
      {{L"/E", L"/z", L"/S", L"/e"},
       false,
       false,
       false,
       {A::RefreshDesktop, A::SnapAllSizes, A::SnapAllPositions, A::RefreshDesktop}},
      {{L"/f", L"/P"}, false, true, true, {}},
      // Compared whole: prefixes, extensions and other spellings are ignored.
      {{L"/CLOSED", L"/PS", L"P", L"-P", L"/ P", std::wstring()}, false, false, false, {}},
  };
  // Every case is parsed from scratch, so earlier cases never carry over into later ones.
  for (const Case& c : cases) {
    StartSwitches s = ParseStartSwitches(c.parameters);
    EXPECT_EQ(s.close, c.close);
    EXPECT_EQ(s.paused, c.paused);
    EXPECT_EQ(s.reflectAll, c.reflectAll);
    EXPECT_EQ(s.immediate, c.immediate);
  }
}

// The handle prints as the low 16 bits of wParam, so 0x12345678 gives 0x5678 and 0x10006 gives
// 0x0006. The position words read as signed 16-bit values, so -5 stays -5.
TEST(HookEventText, DecodesWordsAsSignedNumbers) {
  using namespace orv::hook;
  struct Case {
    unsigned message;
    std::uint64_t wParam, lParam;
    const char* line;
  };
  // In the size cases, the width wraps to 16 bits: SizeParam(0, 0, 65536+100, 20) gives width 100,
  // the same as (-10, -10, 90, 10). For activate, 0x00010002 splits into state 2 in the low word
  // and minimized 1 in the high word.
  const Case cases[] = {
      {WM_HOOK_MOVING, 0x12345678, PositionParam(-5, 300), "hook moving h=0x5678 left=-5 top=300"},
      {WM_HOOK_MOVING, 0xABCD, PositionParam(-32768, 32767),
       "hook moving h=0xABCD left=-32768 top=32767"},
      {WM_HOOK_SIZING, 1, SizeParam(0, 0, 65536 + 100, 20),
       "hook sizing h=0x0001 width=100 height=20"},
      {WM_HOOK_SIZING, 1, SizeParam(-10, -10, 90, 10), "hook sizing h=0x0001 width=100 height=20"},
      // Only the low 32 bits of lParam carry the words.
      {WM_HOOK_MOVING, 2, 0xFFFFFFFF00010002ull, "hook moving h=0x0002 left=2 top=1"},
      {WM_HOOK_MINRESTORE, 3, kScMinimize, "hook minrestore h=0x0003 action=minimize"},
      {WM_HOOK_MINRESTORE, 3, kScRestore, "hook minrestore h=0x0003 action=restore"},
      {WM_HOOK_MINRESTORE, 3, 0xF030, "hook minrestore h=0x0003 action=other"},
      {WM_HOOK_ACTIVATE, 4, 0x00010002, "hook activate h=0x0004 state=2 minimized=1"},
      {WM_HOOK_ACTIVATE, 4, 0, "hook activate h=0x0004 state=0 minimized=0"},
      {WM_HOOK_SHOWWINDOW, 5, 1, "hook showwindow h=0x0005 shown=1"},
      {WM_HOOK_SHOWWINDOW, 5, 0, "hook showwindow h=0x0005 shown=0"},
      {WM_HOOK_DESTROY, 0x10006, 0, "hook destroy h=0x0006"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribeHookEvent(c.message, c.wParam, c.lParam), c.line);
  }
  // 0x408 lies outside the hook event messages, so the decoder returns an empty string rather than
  // a line.
  EXPECT_EQ(DescribeHookEvent(0x408, 1, 1), "") << "not a hook event";
}

}  // namespace
}  // namespace orv::resident
