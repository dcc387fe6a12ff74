// The window helpers against real windows: an MDI child, controls in a window and in a
// dialog, captions in code page 932, a window of another (hung) process, the Alt key.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/common/WindowHostProcess.h"
#include "win/base/Handles.h"
#include "win/window/WindowHelpers.h"
#include "win/window/WindowRules.h"

namespace orv::win {
namespace {

// Registered once by RegisterClasses; kPlainClass must stay in step with the literal
// "OrvTestPlain" that the caption test expects as the class name.
constexpr wchar_t kPlainClass[] = L"OrvTestPlain";
constexpr wchar_t kFrameClass[] = L"OrvTestMdiFrame";
constexpr wchar_t kMdiChildClass[] = L"OrvTestMdiChild";

// A window procedure has no other way to reach the client, so it is kept here; only the MDI test
// sets it, and while the frame itself is being created it is still nullptr.
HWND g_mdiClient = nullptr;

// Every frame message goes to DefFrameProcW, which needs the MDI client handle to do the frame's
// default MDI handling.
LRESULT CALLBACK FrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::DefFrameProcW(w, g_mdiClient, m, wp, lp); }

// The static flag keeps each class to one registration per process, so tests can call this freely;
// the RegisterClassW results are not checked.
void RegisterClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  // One WNDCLASSW is reused, with only the procedure and name changing, so all three classes share
  // the instance and background brush.
  WNDCLASSW wc{};
  wc.hInstance = ::GetModuleHandleW(nullptr);
  // The usual class-background form: a system colour index plus one, cast to a brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.lpszClassName = kPlainClass;
  ::RegisterClassW(&wc);
  wc.lpfnWndProc = FrameProc;
  wc.lpszClassName = kFrameClass;
  ::RegisterClassW(&wc);
  wc.lpfnWndProc = ::DefMDIChildProcW;
  wc.lpszClassName = kMdiChildClass;
  ::RegisterClassW(&wc);
}

// Registers the classes lazily so no test needs a setup step; the defaults give a 300x200 window
// at (40,40) with empty text, in parent client coordinates when a parent is given.
HWND Make(const wchar_t* cls, DWORD style, HWND parent, int x = 40, int y = 40, int w = 300, int h = 200,
          DWORD ex = 0, const wchar_t* text = L"") {
  RegisterClasses();
  return ::CreateWindowExW(ex, cls, text, style, x, y, w, h, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// The child sits at (30,20) in the client, so mapping its screen top-left back must give (30,20),
// with the MDI client counting as its parent; the edit inside it climbs only as far as the child.
TEST(WindowHelpers, MdiChildMovesOnItsOwnWithinTheClient) {
  UniqueWindow frame(Make(kFrameClass, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 50, 50, 500, 400));
  // No window menu; MDI child ids start at 1.
  CLIENTCREATESTRUCT ccs{nullptr, 1};
  RegisterClasses();
  g_mdiClient = ::CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 480, 360,
                                  frame.get(), nullptr, ::GetModuleHandleW(nullptr), &ccs);
  ASSERT_NE(g_mdiClient, nullptr);
  HWND child = Make(kMdiChildClass, WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, g_mdiClient, 30, 20, 200, 150,
                    WS_EX_MDICHILD, L"doc");
  ASSERT_NE(child, nullptr);
  HWND edit = Make(L"EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER, child, 5, 5, 100, 20);

  EXPECT_TRUE(IsFramedChild(child));
  EXPECT_TRUE(IsFrameWindow(child));
  EXPECT_EQ(GetTopFrame(edit), child);
  RECT r{};
  ::GetWindowRect(child, &r);
  POINT pt{};
  ScreenToParent(child, {r.left, r.top}, pt);
  EXPECT_EQ(pt.x, 30);
  EXPECT_EQ(pt.y, 20);
  // Cleared before the frame goes out of scope, so the frame's destruction messages reach
  // DefFrameProcW with no client rather than one that is being torn down with it.
  g_mdiClient = nullptr;
}

TEST(WindowHelpers, BorderedEditIsAControlOfItsWindow) {
  UniqueWindow top(Make(kPlainClass, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
  HWND edit = Make(L"EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER, top.get(), 10, 10, 120, 24);
  // The edit class trades WS_BORDER for its own edge when it is created; a static control
  // keeps the bit.
  HWND bordered = Make(L"STATIC", WS_CHILD | WS_VISIBLE | WS_BORDER, top.get(), 140, 10, 60, 24);
  // A caption and system menu make this child a framed child, so the button inside it stops
  // climbing here rather than at top.
  HWND framed = Make(kPlainClass, WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, top.get(), 10, 40, 150, 100);
  HWND inFramed = Make(L"BUTTON", WS_CHILD | WS_VISIBLE, framed, 5, 5, 60, 20);

  EXPECT_FALSE(IsFramedChild(edit));
  EXPECT_EQ(GetTopFrame(edit), top.get());
  EXPECT_FALSE(IsFramedChild(bordered));
  EXPECT_TRUE(IsFrameWindow(bordered)) << "a plain border counts for the move/size filter";
  // The bordered static climbs past its own border to the top-level window, as the StyleDecisions
  // row with kWsBorder also requires.
  EXPECT_EQ(GetTopFrame(bordered), top.get()) << "but not for the climb to the frame";
  EXPECT_TRUE(IsFramedChild(framed));
  EXPECT_EQ(GetTopFrame(inFramed), framed);
  // A window without a parent is never a framed child but is always a frame window and its own top
  // frame.
  EXPECT_FALSE(IsFramedChild(top.get()));
  EXPECT_TRUE(IsFrameWindow(top.get()));
  EXPECT_EQ(GetTopFrame(top.get()), top.get());

  POINT pt{};
  POINT origin{0, 0};
  ::ClientToScreen(top.get(), &origin);
  // The edit's parent is top, so a point 7 and 9 pixels from top's client origin maps to (7,9).
  ScreenToParent(edit, {origin.x + 7, origin.y + 9}, pt);
  EXPECT_EQ(pt.x, 7);
  EXPECT_EQ(pt.y, 9);
  ScreenToParent(top.get(), {123, 45}, pt);
  EXPECT_EQ(pt.x, 123) << "no parent: the point stays as it is";
  EXPECT_EQ(pt.y, 45);
}

// A dialog template in memory: a modeless dialog with one push button.
std::vector<WORD> DialogWithButton() {
  // The words follow DLGTEMPLATE: style, extended style, item count, x, y, cx, cy, then empty
  // menu, class and title; one DWORD-aligned item follows.
  std::vector<WORD> t;
  // Each DWORD goes in as two WORDs, low half first, as the template's layout expects.
  auto dword = [&](DWORD v) { t.push_back(LOWORD(v)), t.push_back(HIWORD(v)); };
  dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE);
  dword(0);
  t.insert(t.end(), {1, 10, 10, 150, 80, 0, 0, 0});  // items, x, y, cx, cy, no menu, class, title
  // Two DWORDs plus eight WORDs make twelve WORDs here, an even count, so no padding is added; the
  // check counts from the template's start.
  if (t.size() % 2) t.push_back(0);                    // items start on a DWORD boundary
  dword(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
  dword(0);
  // x, y, cx, cy, the id, the class in 0xFFFF ordinal form, the title "OK" with its terminator,
  // and a final zero for no creation data.
  t.insert(t.end(), {10, 10, 50, 14, IDOK, 0xFFFF, 0x0080, L'O', L'K', 0, 0});
  return t;
}

// Returning FALSE for every message leaves all of them to the default dialog handling.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The button has no frame style, so it climbs to the dialog, which counts as a frame window
// itself.
TEST(WindowHelpers, ButtonInADialogPicksTheDialog) {
  const std::vector<WORD> tmpl = DialogWithButton();
  UniqueWindow dialog(::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                                   reinterpret_cast<const DLGTEMPLATE*>(tmpl.data()), nullptr,
                                                   NoDialogProc, 0));
  ASSERT_TRUE(dialog);
  HWND button = ::GetDlgItem(dialog.get(), IDOK);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(GetTopFrame(button), dialog.get());
  EXPECT_FALSE(IsFrameWindow(button));
  EXPECT_FALSE(IsFramedChild(button));
  EXPECT_TRUE(IsFrameWindow(dialog.get()));
}

TEST(WindowHelpers, DestroyedWindowGivesTheFallbacks) {
  HWND gone = Make(kPlainClass, WS_OVERLAPPEDWINDOW, nullptr, 0, 0, 100, 100, 0, L"gone");
  ::DestroyWindow(gone);
  // Preset to "x" so the test shows GetCaptionClass really clears both outputs for a dead handle.
  std::string caption = "x", cls = "x";
  GetCaptionClass(gone, caption, cls);
  EXPECT_EQ(caption, "");
  EXPECT_EQ(cls, "");
  // A dead handle gets the same answers as a window without a parent in StyleDecisions: not a
  // framed child, its own top frame, and a frame window.
  EXPECT_FALSE(IsFramedChild(gone));
  EXPECT_EQ(GetTopFrame(gone), gone);
  EXPECT_TRUE(IsFrameWindow(gone));
}

// Expected values are narrow literals, that is code page 932 bytes.
TEST(WindowHelpers, CaptionsAreCp932BytesCutAt128) {
  // "A" plus 70 two-byte characters is 141 bytes in code page 932; the 128-byte cut keeps "A", 63
  // whole characters and the first byte of the 64th.
  const std::wstring a200(200, L'a');
  std::wstring kanji70 = L"A";
  for (int i = 0; i < 70; ++i) kanji70 += L"あ";
  std::string kanjiBytes = "A";
  for (int i = 0; i < 70; ++i) kanjiBytes += "あ";
  struct Case {
    std::wstring text;
    std::string bytes;
  } cases[] = {
      {L"plain", "plain"},
      {L"Orvandelの設定", "Orvandelの設定"},
      {L"表示ソフト", "表示ソフト"},  // trail bytes 0x5C
      {L"ｸﾞﾙｰﾌﾟ", "ｸﾞﾙｰﾌﾟ"},          // half-width kana: one byte each
      {a200, std::string(128, 'a')},
      {kanji70, kanjiBytes.substr(0, 128)},  // ends with the lead byte of a cut character
      {std::wstring(), ""},  // (not L"": GCC 12 warns wrongly about a string made from it)
  };
  // One window serves every case: only the text changes, so the class must come back the same each
  // time.
  UniqueWindow w(Make(kPlainClass, WS_OVERLAPPEDWINDOW, nullptr));
  for (const Case& c : cases) {
    ::SetWindowTextW(w.get(), c.text.c_str());
    std::string caption, cls;
    GetCaptionClass(w.get(), caption, cls);
    EXPECT_EQ(caption, c.bytes) << c.bytes;
    EXPECT_EQ(cls, "OrvTestPlain");
  }
  // Index 127 is the last byte kept, so this checks that the kanji case really ends partway
  // through a character.
  EXPECT_EQ(static_cast<unsigned char>(kanjiBytes[127]), 0x82) << "the fixture cuts a character";
}

TEST(WindowHelpers, LongClassNameIsCutAt128) {
  const std::wstring name(200, L'C');
  WNDCLASSW wc{};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = name.c_str();
  // The 200-character name must register, or the cut to 128 could not be tested.
  ASSERT_TRUE(::RegisterClassW(&wc));
  UniqueWindow w(::CreateWindowExW(0, name.c_str(), L"t", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                   wc.hInstance, nullptr));
  std::string caption, cls;
  GetCaptionClass(w.get(), caption, cls);
  EXPECT_EQ(cls, std::string(128, 'C'));
  EXPECT_EQ(caption, "t");
}

// Another program's caption comes from what the system keeps, so a hung program does not
// hold the caller up.
TEST(WindowHelpers, CaptionOfAHungProgramsWindow) {
  // The host creates the window in another process and then stops pumping messages for 4000 ms;
  // the caption must still arrive in under 1000 ms.
  orv::test::WindowHostProcess host;
  ASSERT_TRUE(host.ok());
  HWND w = host.CreateWindowCommand(L"top 100 100 300 200 設定の表示");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(host.Command(L"hang 4000"));
  const ULONGLONG start = ::GetTickCount64();
  std::string caption, cls;
  GetCaptionClass(w, caption, cls);
  EXPECT_LT(::GetTickCount64() - start, 1000u);
  EXPECT_EQ(caption, "設定の表示");
  EXPECT_EQ(cls, "OrvHostWindow");
}

TEST(WindowHelpers, AltKeyPassFollowsTheHeldKeyAndItsInversion) {
  auto altHeld = [] { return (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0; };
  // Alt must start released, or the no-Alt expectations below would mean nothing.
  ASSERT_FALSE(altHeld());
  EXPECT_TRUE(AltKeyPass(false));
  EXPECT_FALSE(AltKeyPass(true));

  orv::test::Key(VK_MENU, true);
  const bool down = orv::test::PumpUntil(altHeld, 2000);
  // Both answers are read while Alt is held, and the key is released before any ASSERT, because a
  // failing ASSERT leaves the test at once and would leave Alt held down.
  const bool passPlain = AltKeyPass(false), passInverted = AltKeyPass(true);
  orv::test::Key(VK_MENU, false);
  orv::test::PumpUntil([&] { return !altHeld(); }, 2000);
  ASSERT_TRUE(down) << "the injected Alt key did not arrive";
  EXPECT_FALSE(passPlain);
  EXPECT_TRUE(passInverted);
}

TEST(WindowHelpers, NotTheWin9xFamily) {
  EXPECT_FALSE(IsWin9x);
  EXPECT_FALSE(DebugMode);
}

// The style rules where they differ from one another.
TEST(WindowRules, StyleDecisions) {
  using namespace rules;
  struct Case {
    std::uint32_t style, ex;
    bool framedChild, climbs, frameWindow;  // each for a window with a parent
  } cases[] = {
      {kWsChild, 0, false, true, false},
      {kWsChild | kWsBorder, 0, false, true, true},  // the border counts only for IsFrameWindow
      {kWsChild | kWsDlgFrame, 0, true, false, true},
      {kWsChild | kWsSysMenu, 0, true, false, true},
      {kWsChild, kWsExMdiChild, true, false, true},
      {0, kWsExMdiChild, true, false, true},  // the MDI flag alone is enough
      {kWsDlgFrame, 0, false, true, false},   // a dialog frame without WS_CHILD is not a framed child
      {kWsPopup, 0, false, false, true},      // an owned popup
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFramedChildStyle(c.style, c.ex), c.framedChild) << std::hex << c.style << " " << c.ex;
    EXPECT_EQ(ClimbsToParent(true, c.style, c.ex), c.climbs) << std::hex << c.style << " " << c.ex;
    EXPECT_EQ(IsFrameWindowStyle(true, c.style, c.ex), c.frameWindow) << std::hex << c.style << " " << c.ex;
    // Without a parent, no style climbs, and every style counts as a frame window.
    EXPECT_FALSE(ClimbsToParent(false, c.style, c.ex));
    EXPECT_TRUE(IsFrameWindowStyle(false, c.style, c.ex));
  }
  // One version value that the rule takes as the Win9x family and one that it does not.
  EXPECT_TRUE(IsWin9xVersion(0xC0000A04u));
  EXPECT_FALSE(IsWin9xVersion(0x23F00206u));
}

}  // namespace
}  // namespace orv::win
