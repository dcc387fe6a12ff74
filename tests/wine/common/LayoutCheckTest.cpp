// The layout checker on hand-made windows: each case places a few controls and names the
// findings it must give (in any order).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/wine/common/LayoutCheck.h"

namespace layout = orv::test::layout;

namespace {

// One control to create. `r` is in 96-DPI design units and is scaled by S. `parent` must name an
// earlier entry, since Make looks it up among the windows it has already created.
struct Child {
  const wchar_t* cls;
  const wchar_t* text;
  DWORD style;
  RECT r;  // left, top, right, bottom in the parent's client area
  int parent = -1;  // index of an earlier child, or -1 for the window
  // Passed as the HMENU argument, which for a child window is its control id. Findings names a
  // control that has no text by this id, as in "Edit #7".
  int id = 0;
};

// `name` labels the case in SCOPED_TRACE. `expected` holds clipped findings without their figures
// and is compared sorted, so its order does not matter.
struct Case {
  const char* name;
  std::vector<Child> children;
  std::vector<std::string> expected;
};

// The system's scale: the cases are laid out for 96 DPI and scaled to it, as a program
// would, so that they mean the same when the test runs at 200 %.
int SystemDpi() {
  // The screen's DC. LOGPIXELSY gives the vertical DPI, and it is read again on every call.
  HDC dc = ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(nullptr, dc);
  return dpi;
}
// Rounds to the nearest pixel. At 192 DPI, S(90) is 180.
int S(int design) { return ::MulDiv(design, SystemDpi(), 96); }

class LayoutCheckTest : public ::testing::Test {
 protected:
  // Make destroys the previous top window itself, so only the last one is left here.
  void TearDown() override {
    if (top_) ::DestroyWindow(top_);
  }
  HWND Make(const std::vector<Child>& children) {
    if (top_) ::DestroyWindow(top_);
    // The client area is S(300) by S(200). AdjustWindowRectEx grows that to the outer size, so the
    // "outside" cases are measured against exactly that area: a button at 250..330 crosses the 300
    // edge.
    RECT frame{0, 0, S(300), S(200)};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    // The top window is of class Static, which is why findings name it "Static" when it is the
    // parent.
    top_ = ::CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW, 10, 10, frame.right - frame.left,
                             frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    // Kept parallel to `children`, so that a child's `parent` index finds its window.
    std::vector<HWND> made;
    // A stock object, shared and never deleted. Every control gets this same font, so the text
    // measurements are taken with a known font.
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    for (const Child& c : children) {
      HWND parent = c.parent < 0 ? top_ : made[static_cast<size_t>(c.parent)];
      // Each edge is scaled on its own and then subtracted. ClippedFindingsNameTheSizes computes
      // the control's room the same way, so the two agree even where rounding a scaled width
      // directly would differ by a pixel.
      HWND wnd = ::CreateWindowExW(0, c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, S(c.r.left), S(c.r.top),
                                   S(c.r.right) - S(c.r.left), S(c.r.bottom) - S(c.r.top), parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), nullptr, nullptr);
      ::SendMessageW(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      made.push_back(wnd);
    }
    return top_;
  }
  HWND top_ = nullptr;
};

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(LayoutCheckTest, SeesWhatIsBrokenAndAcceptsWhatIsNot) {
  // Design coordinates in a 300 by 200 client area. RECT right and bottom are exclusive, so
  // "siblings that only touch" (one ends at 90, the next starts there) share no pixel.
  const Case cases[] = {
      {"a sound layout",
       {{L"Button", L"OK", BS_PUSHBUTTON, {10, 10, 90, 35}},
        {L"Button", L"Cancel", BS_PUSHBUTTON, {100, 10, 180, 35}},
        {L"Static", L"Name:", SS_LEFT, {10, 50, 80, 70}},
        {L"Edit", L"", WS_BORDER, {90, 48, 200, 70}, -1, 101}},
       {}},
      {"a control past the right edge",
       {{L"Button", L"OK", BS_PUSHBUTTON, {250, 10, 330, 35}}},
       {"outside: Button \"OK\" in Static"}},
      {"a control past the bottom of a child window",
       {{L"Static", L"", SS_GRAYFRAME, {10, 10, 110, 60}},
        {L"Button", L"In", BS_PUSHBUTTON, {10, 30, 60, 55}, 0}},
       {"outside: Button \"In\" in Static[0]"}},
      {"two siblings sharing pixels",
       {{L"Button", L"One", BS_PUSHBUTTON, {10, 10, 90, 35}},
        {L"Button", L"Two", BS_PUSHBUTTON, {80, 10, 160, 35}}},
       {"overlap: Button \"One\" / Button \"Two\""}},
      {"siblings that only touch",
       {{L"Button", L"One", BS_PUSHBUTTON, {10, 10, 90, 35}},
        {L"Button", L"Two", BS_PUSHBUTTON, {90, 10, 170, 35}}},
       {}},
      {"controls inside a group box made first, and one sticking out of it",
       {{L"Button", L"Group", BS_GROUPBOX, {10, 10, 200, 120}},
        {L"Button", L"Inside", BS_AUTOCHECKBOX, {20, 30, 120, 50}},
        {L"Button", L"Across", BS_AUTOCHECKBOX, {150, 60, 260, 80}}},
       {"overlap: Button \"Group\" / Button \"Across\""}},
      {"a control inside a group box made after it",
       {{L"Button", L"Inside", BS_AUTOCHECKBOX, {20, 30, 120, 50}},
        {L"Button", L"Group", BS_GROUPBOX, {10, 10, 200, 120}}},
       {}},
      {"a control wholly over another that is no container",
       {{L"Button", L"Big", BS_PUSHBUTTON, {10, 10, 200, 120}},
        {L"Button", L"Small", BS_PUSHBUTTON, {20, 20, 80, 45}}},
       {"overlap: Button \"Big\" / Button \"Small\""}},
      {"a label too narrow for its one word",
       {{L"Static", L"Abcdefghijklmnopqrstuvwxyz", SS_LEFT, {10, 10, 60, 40}}},
       {"clipped: Static \"Abcdefghijklmnopqrstuvwxyz\""}},
      {"a wrapping label too low for its lines",
       {{L"Static", L"one two three four five six seven eight", SS_LEFT, {10, 10, 80, 20}}},
       {"clipped: Static \"one two three four five six seven eight\""}},
      {"a check box wide enough for the text but not the glyph",
       {{L"Button", L"Check me please", BS_AUTOCHECKBOX, {10, 10, 90, 30}}},
       {"clipped: Button \"Check me please\""}},
      {"a push button too small for its text",
       {{L"Button", L"A long caption here", BS_PUSHBUTTON, {10, 10, 60, 30}}},
       {"clipped: Button \"A long caption here\""}},
      {"an edit lower than its font's line",
       {{L"Edit", L"", WS_BORDER, {10, 10, 100, 16}, -1, 7}},
       {"clipped: Edit #7"}},
      {"hidden controls are not looked at",
       {{L"Button", L"Gone", BS_PUSHBUTTON, {250, 10, 330, 35}},
        {L"Button", L"Gone too", BS_PUSHBUTTON, {260, 10, 340, 35}}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = Make(c.children);
    // Make always adds WS_VISIBLE, so this case hides its controls afterwards. Its buttons lie
    // past the right edge and over each other, so they would give outside and overlap findings if
    // they were looked at.
    if (std::string(c.name) == "hidden controls are not looked at") {
      // GW_CHILD and then GW_HWNDNEXT walk only the top window's direct children.
      for (HWND w = ::GetWindow(top, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT)) ::ShowWindow(w, SW_HIDE);
    }
    std::vector<std::string> found = layout::Findings(top);
    // A clipped finding is compared by what it names; its figures follow it.
    for (auto& f : found) {
      // Cuts a clipped finding back to "clipped: <ctl>", since the sizes depend on the DPI and the
      // font.
      auto at = f.find(" text needs ");
      if (at != std::string::npos) f.resize(at);
    }
    // The failure message calls Findings again to show the full findings with figures, since
    // `found` has been cut.
    EXPECT_EQ(Sorted(found), Sorted(c.expected)) << layout::Lines(layout::Findings(top));
  }
}

// The button's room at 96 DPI is 50x20, so the finding must end with " in 50x20" there. At other
// scales the room is computed as Make sizes the control.
TEST_F(LayoutCheckTest, ClippedFindingsNameTheSizes) {
  HWND top = Make({{L"Button", L"A long caption here", BS_PUSHBUTTON, {10, 10, 60, 30}}});
  auto found = layout::Findings(top);
  // ASSERT rather than EXPECT, so that found[0] is only read when it exists.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find(" text needs "), std::string::npos) << found[0];
  const std::string room = " in " + std::to_string(S(60) - S(10)) + "x" + std::to_string(S(30) - S(10));
  EXPECT_NE(found[0].find(room), std::string::npos) << found[0];
}

// The clipped line differs only in its figures and so is not new. "overlap: A / B" occurs twice at
// 192 and once at 96, so one copy is matched and the other is new. The result keeps the order of
// `other`, since EXPECT_EQ compares vectors in order.
TEST(LayoutCheck, NewFindingsAreThoseThe96DpiLayoutDidNotHave) {
  const std::vector<std::string> at96 = {"overlap: A / B", "clipped: Static \"x\" text needs 40x12 in 30x12"};
  const std::vector<std::string> at192 = {"overlap: A / B", "clipped: Static \"x\" text needs 80x24 in 61x24",
                                          "outside: Button \"OK\" in Dialog", "overlap: A / B"};
  EXPECT_EQ(layout::NewFindings(at96, at192),
            (std::vector<std::string>{"outside: Button \"OK\" in Dialog", "overlap: A / B"}));
  EXPECT_TRUE(layout::NewFindings(at96, at96).empty());
}

TEST(LayoutCheck, PictureSizes) {
  // A system icon loaded at 24x24. LR_SHARED icons belong to the system and are not destroyed
  // here.
  HICON icon = static_cast<HICON>(::LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, 24, 24, LR_SHARED));
  ASSERT_TRUE(icon);
  SIZE s = layout::IconSize(icon);
  EXPECT_EQ(s.cx, 24);
  EXPECT_EQ(s.cy, 24);
  HDC dc = ::GetDC(nullptr);
  // Different width and height, so a swapped pair would show.
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc, 33, 17);
  ::ReleaseDC(nullptr, dc);
  s = layout::BitmapSize(bitmap);
  EXPECT_EQ(s.cx, 33);
  EXPECT_EQ(s.cy, 17);
  ::DeleteObject(bitmap);
  // The list holds no images yet but still reports the size it was made with.
  HIMAGELIST list = ::ImageList_Create(20, 20, ILC_COLOR32 | ILC_MASK, 1, 1);
  s = layout::ImageListSize(list);
  EXPECT_EQ(s.cx, 20);
  EXPECT_EQ(s.cy, 20);
  ::ImageList_Destroy(list);
  // A null icon gives {0, 0}.
  EXPECT_EQ(layout::IconSize(nullptr).cx, 0);
}

}  // namespace
