// TImitationWnd on a shown form, imitating real windows: its scaled size, its caption and
// hint, its shape from a window region, and what it paints (frame, caption, ellipsis,
// alignment).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "components/imitation/ImitationWnd.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "tests/wine/common/MessagePump.h"

namespace orv::components {
namespace {

using orv::forms::Application;
using orv::forms::Form;

constexpr COLORREF kFormColour = RGB(0, 128, 0);
constexpr COLORREF kFace = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

class HostForm : public Form {
 public:
  explicit HostForm(Application& app) : Form(app) {
    On(WM_ERASEBKGND, [](const orv::forms::Message& msg) {
      HDC dc = reinterpret_cast<HDC>(msg.wParam);
      RECT r{};
      ::GetClipBox(dc, &r);
      orv::win::UniqueBrush brush(::CreateSolidBrush(kFormColour));
      ::FillRect(dc, &r, brush.get());
      return orv::forms::Handled(1);
    });
  }
  bool Create() {
    orv::forms::FormParams p;
    p.className = L"OrvImitationTestForm";
    p.caption = L"imitation";
    p.style = WS_POPUP;
    p.centreOnScreen = false;
    p.left = 500;
    p.top = 300;
    p.width = 300;
    p.height = 200;
    return CreateForm(p);
  }
};

// A plain top-level window of this process to be imitated.
class Target {
 public:
  Target(const wchar_t* caption, int x, int y, int w, int h) {
    static const bool registered = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = ::DefWindowProcW;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"OrvImitatedClass";
      return ::RegisterClassW(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    wnd_.reset(::CreateWindowExW(0, L"OrvImitatedClass", caption, WS_POPUP, x, y, w, h, nullptr,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr));
  }
  HWND get() const { return wnd_.get(); }

 private:
  orv::win::UniqueWindow wnd_;
};

class ImitationWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<Application>(::GetModuleHandleW(nullptr));
    ASSERT_TRUE(app_->Initialize(L"imitation test"));
    form_ = &app_->Own<HostForm>(*app_);
    ASSERT_TRUE(form_->Create());
    form_->Show();
    imitation_ = &form_->Own<TImitationWnd>();
    ASSERT_TRUE(imitation_->Create(*form_, 10, 10));
    Flush();
  }
  void TearDown() override { app_.reset(); }

  void Flush() {
    orv::test::PumpFor(0);
    ::UpdateWindow(form_->Handle());
    ::UpdateWindow(imitation_->Handle());
  }
  SIZE SizeOf(const TImitationWnd& c) {
    RECT r = c.PixelBounds();
    return SIZE{r.right - r.left, r.bottom - r.top};
  }
  // A pixel of the form's client area as the screen shows it.
  COLORREF Pixel(int x, int y) {
    HDC dc = ::GetDC(form_->Handle());
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(form_->Handle(), dc);
    return c;
  }

  // Columns of the control (at (10, 10) on the form, width × height) that hold caption
  // ink, and the topmost inked row of the rightmost one.
  struct Ink {
    int first = -1;
    int last = -1;
    int lastColumnTop = -1;
  };
  Ink FindInk(int width, int height) {
    Ink ink;
    for (int x = 1; x < width - 1; ++x) {
      for (int y = 1; y < height - 1; ++y) {
        if (Pixel(10 + x, 10 + y) != kInk) continue;
        if (ink.first < 0) ink.first = x;
        if (x != ink.last) {
          ink.last = x;
          ink.lastColumnTop = y;
        }
      }
    }
    return ink;
  }
  SIZE TextSize(const wchar_t* text) {
    SIZE size{};
    HDC dc = ::GetDC(imitation_->Handle());
    {
      orv::win::SelectedObject font(dc, imitation_->Font());
      ::GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    }
    ::ReleaseDC(imitation_->Handle(), dc);
    return size;
  }

  std::unique_ptr<Application> app_;
  HostForm* form_ = nullptr;
  TImitationWnd* imitation_ = nullptr;
};

TEST_F(ImitationWndTest, StartsAsATenPixelSquareAtScaleOne) {
  EXPECT_EQ(SizeOf(*imitation_).cx, 10);
  EXPECT_EQ(SizeOf(*imitation_).cy, 10);
  EXPECT_EQ(imitation_->XScale(), 1.0f);
  EXPECT_EQ(imitation_->YScale(), 1.0f);
  EXPECT_EQ(imitation_->Alignment(), taCenter);
  EXPECT_EQ(imitation_->Wnd(), nullptr);
}

TEST_F(ImitationWndTest, TakesTheWindowsSizeScaledAndCut) {
  Target target(L"Scaled", 40, 30, 401, 299);
  imitation_->SetXScale(0.25f);
  imitation_->SetYScale(0.25f);
  imitation_->SetWnd(target.get());
  EXPECT_EQ(SizeOf(*imitation_).cx, 100);  // 100.25
  EXPECT_EQ(SizeOf(*imitation_).cy, 74);   // 74.75
  // The control keeps its own place.
  EXPECT_EQ(imitation_->PixelBounds().left, 10);
  EXPECT_EQ(imitation_->PixelBounds().top, 10);
  // A new factor takes the size again.
  imitation_->SetXScale(0.5f);
  EXPECT_EQ(SizeOf(*imitation_).cx, 200);
  EXPECT_EQ(SizeOf(*imitation_).cy, 74);
}

TEST_F(ImitationWndTest, CaptionIsTheWindowTextOrItsClassNameAndIsTheHint) {
  Target titled(L"Editor - notes.txt", 0, 0, 100, 100);
  Target untitled(L"", 0, 0, 100, 100);
  imitation_->SetWnd(titled.get());
  EXPECT_EQ(imitation_->Caption(), L"Editor - notes.txt");
  EXPECT_EQ(imitation_->hint, L"Editor - notes.txt");
  imitation_->SetWnd(untitled.get());
  EXPECT_EQ(imitation_->Caption(), L"OrvImitatedClass");
  EXPECT_EQ(imitation_->hint, L"OrvImitatedClass");
  // Not a window: forgotten, but caption and size stay.
  imitation_->SetWnd(reinterpret_cast<HWND>(static_cast<intptr_t>(0x7FF0)));
  EXPECT_EQ(imitation_->Wnd(), nullptr);
  EXPECT_EQ(imitation_->Caption(), L"OrvImitatedClass");
  EXPECT_EQ(SizeOf(*imitation_).cx, 100);
}

TEST_F(ImitationWndTest, SettingTheSameScaleTakesNothingAndPaintsNothing) {
  Target target(L"Same", 0, 0, 200, 100);
  imitation_->SetXScale(0.5f);
  imitation_->SetWnd(target.get());
  ASSERT_EQ(SizeOf(*imitation_).cx, 100);
  ::SetWindowPos(target.get(), nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Flush();
  imitation_->SetXScale(0.5f);
  imitation_->SetYScale(1.0f);
  EXPECT_EQ(SizeOf(*imitation_).cx, 100) << "the unchanged factor took the new size";
  RECT pending{};
  EXPECT_FALSE(::GetUpdateRect(imitation_->Handle(), &pending, FALSE)) << "a repaint was asked for";
  imitation_->UpdateFromWnd();
  EXPECT_EQ(SizeOf(*imitation_).cx, 150);
}

TEST_F(ImitationWndTest, AnEllipticalWindowGivesAnEllipticalControlFramedInButtonShadow) {
  Target target(L"", 0, 0, 200, 120);
  ASSERT_TRUE(::SetWindowRgn(target.get(), ::CreateEllipticRgn(0, 0, 200, 120), TRUE));
  imitation_->SetColor(kFace);
  imitation_->SetCaption(L"");
  imitation_->SetXScale(0.5f);
  imitation_->SetYScale(0.5f);
  imitation_->SetWnd(target.get());
  imitation_->SetCaption(L"");  // no text over the pixels looked at
  ASSERT_NE(imitation_->Region(), nullptr);
  ASSERT_EQ(SizeOf(*imitation_).cx, 100);
  ASSERT_EQ(SizeOf(*imitation_).cy, 60);
  Flush();
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  // The control sits at (10, 10): its corners are outside the ellipse and show the form.
  for (POINT p : {POINT{11, 11}, POINT{108, 11}, POINT{11, 68}, POINT{108, 68}}) {
    EXPECT_EQ(Pixel(p.x, p.y), kFormColour) << p.x << "," << p.y;
  }
  // Inside, the face; on the outline at the middle of each side, the frame.
  EXPECT_EQ(Pixel(60, 40), kFace);
  int framed = 0;
  for (POINT p : {POINT{60, 10}, POINT{60, 69}, POINT{10, 40}, POINT{109, 40}}) {
    framed += Pixel(p.x, p.y) == shadow;
  }
  EXPECT_EQ(framed, 4);
  // A window without a region makes the control rectangular again.
  Target plain(L"", 0, 0, 200, 120);
  imitation_->SetWnd(plain.get());
  EXPECT_EQ(imitation_->Region(), nullptr);
  Flush();
  EXPECT_EQ(Pixel(10, 10), shadow);
  EXPECT_EQ(Pixel(11, 11), kFace);
}

TEST_F(ImitationWndTest, ShortCaptionAtTheLeftTheRightOrTheMiddle) {
  Target target(L"", 0, 0, 200, 40);
  imitation_->SetWnd(target.get());
  imitation_->SetColor(kFace);
  imitation_->SetFontColor(kInk);
  imitation_->SetCaption(L"II");
  struct Case {
    TAlignment alignment;
    const char* what;
  };
  for (Case c : {Case{taLeftJustify, "left"}, Case{taRightJustify, "right"}, Case{taCenter, "centre"}}) {
    imitation_->SetAlignment(c.alignment);
    Flush();
    Ink ink = FindInk(200, 40);
    ASSERT_GE(ink.first, 0) << c.what;
    const int middle = (ink.first + ink.last) / 2;
    switch (c.alignment) {
      case taLeftJustify: EXPECT_LT(ink.first, 6) << c.what; break;
      case taRightJustify: EXPECT_GT(ink.last, 200 - 7) << c.what; break;
      case taCenter: EXPECT_NEAR(middle, 100, 3) << c.what; break;
    }
    EXPECT_LT(ink.last - ink.first, 30) << c.what;
  }
}

TEST_F(ImitationWndTest, LongCaptionEndsInAnEllipsisButIsKeptWhole) {
  Target target(L"", 0, 0, 80, 40);
  imitation_->SetWnd(target.get());
  imitation_->SetColor(kFace);
  imitation_->SetFontColor(kInk);
  const std::wstring caption = L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  imitation_->SetCaption(caption);
  imitation_->SetAlignment(taLeftJustify);
  Flush();
  Ink ink = FindInk(80, 40);
  ASSERT_GE(ink.first, 0);
  // The last inked column is a dot on the baseline, not the full height of a "W".
  const SIZE w = TextSize(L"W");
  const int bandTop = (40 - w.cy) / 2;
  EXPECT_GT(ink.lastColumnTop, bandTop + w.cy / 2) << "no ellipsis at the end";
  EXPECT_EQ(imitation_->Caption(), caption);
  // Tabs are expanded: "a" and "b" stand a tab stop apart, wider than "a b".
  imitation_->SetCaption(L"a\tb");
  Flush();
  Ink tabbed = FindInk(80, 40);
  EXPECT_GT(tabbed.last - tabbed.first, 2 * TextSize(L"a b").cx);
}

}  // namespace
}  // namespace orv::components
