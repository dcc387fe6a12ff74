// TGradBox on a shown form: the pixels it paints, its setters' rules, and that a buffered
// box draws its bands only when the gradient changes, not when its caption does.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "components/gradbox/GradBox.h"
#include "forms/Application.h"
#include "forms/Form.h"

namespace orv::components {
namespace {

using orv::forms::Application;
using orv::forms::Form;

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A borderless popup of 200 by 100 pixels; it is made without WS_VISIBLE, so SetUp shows it before
// placing the box.
class HostForm : public Form {
 public:
  explicit HostForm(Application& app) : Form(app) {}
  bool Create() {
    orv::forms::FormParams p;
    p.className = L"OrvGradBoxTestForm";
    p.caption = L"gradbox";
    p.style = WS_POPUP;
    p.width = 200;
    p.height = 100;
    return CreateForm(p);
  }
};

class GradBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test builds a fresh Application, form and box, so settings from one test never carry
    // into the next; form_ and box_ only point at what Own hands back.
    app_ = std::make_unique<Application>(::GetModuleHandleW(nullptr));
    ASSERT_TRUE(app_->Initialize(L"gradbox test"));
    form_ = &app_->Own<HostForm>(*app_);
    ASSERT_TRUE(form_->Create());
    form_->Show();
    box_ = &form_->Own<TGradBox>(*form_);
    // The box sits at the form's top-left corner, so its pixel coordinates are the form's client
    // coordinates, which Pixel reads.
    box_->SetBounds(RECT{0, 0, 100, 100});
    Flush();
  }
  void TearDown() override { app_.reset(); }

  // Lets the form paint what is pending.
  void Flush() {
    // Dispatches every queued message, then UpdateWindow paints whatever is still invalid, so
    // pixels read afterwards show the latest setters.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::UpdateWindow(form_->Handle());
  }
  COLORREF Pixel(int x, int y) {
    HDC dc = ::GetDC(form_->Handle());
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(form_->Handle(), dc);
    return c;
  }

  std::unique_ptr<Application> app_;
  HostForm* form_ = nullptr;
  TGradBox* box_ = nullptr;
};

TEST_F(GradBoxTest, StartsWhiteToBlackVerticalIn128Steps) {
  EXPECT_EQ(box_->StartColor(), kWhite);
  EXPECT_EQ(box_->EndColor(), kBlack);
  EXPECT_EQ(box_->GradStep(), 128);
  EXPECT_EQ(box_->Direction(), gdVertical);
  EXPECT_FALSE(box_->Bufferling());
}

// Buffered and direct painting must give the same pixels. GradStep 1 over 100 rows gives two bands
// of 50 rows: rows 0 to 49 in the start colour, rows 50 to 99 in the end colour.
TEST_F(GradBoxTest, PaintsTheBandsAlongItsDirection) {
  for (bool buffered : {false, true}) {
    SCOPED_TRACE(buffered ? "buffered" : "direct");
    box_->SetBufferling(buffered);
    box_->SetStartColor(kBlue);
    box_->SetEndColor(kBlack);
    box_->SetGradStep(1);
    box_->SetDirection(gdVertical);
    Flush();
    EXPECT_EQ(Pixel(50, 0), kBlue);
    EXPECT_EQ(Pixel(99, 49), kBlue);
    EXPECT_EQ(Pixel(0, 50), kBlack);
    EXPECT_EQ(Pixel(50, 99), kBlack);

    box_->SetStartColor(kBlack);
    box_->SetEndColor(kWhite);
    // Step 3 gives four bands of 25 columns, with colours 0, 64, 128 and then the end colour.
    box_->SetGradStep(3);
    box_->SetDirection(gdHorizontal);
    Flush();
    EXPECT_EQ(Pixel(0, 50), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(24, 10), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(25, 10), RGB(64, 64, 64));
    EXPECT_EQ(Pixel(50, 90), RGB(128, 128, 128));
    EXPECT_EQ(Pixel(75, 0), kWhite);
    EXPECT_EQ(Pixel(99, 99), kWhite);
    box_->SetGradStep(1);  // back to the first case's settings for the next round
  }
}

// Colour setters fire OnChange on every call. Step and direction setters fire only on a real
// change: 128 and gdVertical add nothing here, while 7 and gdHorizontal add two.
TEST_F(GradBoxTest, SettersFireOnChangeAndRefuseStepZero) {
  int changes = 0;
  box_->OnChange = [&](TGradBox& sender) {
    EXPECT_EQ(&sender, box_);
    ++changes;
  };
  box_->SetStartColor(box_->StartColor());  // an unchanged colour still counts
  EXPECT_EQ(changes, 1);
  box_->SetEndColor(kBlue);
  EXPECT_EQ(changes, 2);
  // Step zero is refused: the step stays 128, and no change is counted.
  box_->SetGradStep(0);
  EXPECT_EQ(box_->GradStep(), 128);
  box_->SetGradStep(128);
  box_->SetDirection(gdVertical);
  EXPECT_EQ(changes, 2);
  box_->SetGradStep(7);
  box_->SetDirection(gdHorizontal);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(box_->GradStep(), 7);
}

TEST_F(GradBoxTest, BufferedCaptionChangeDrawsTextWithoutRedrawingTheBands) {
  box_->SetStartColor(kBlue);
  box_->SetEndColor(kBlue);  // one flat colour: any other pixel is the caption
  box_->SetBufferling(true);
  orv::forms::FontSpec font;
  font.pixels = 40;
  font.color = kWhite;
  box_->SetFont(font);
  Flush();
  // BandFills counts band drawing, so an unchanged count proves the bands were not painted again.
  const unsigned long fills = box_->BandFills();
  auto whitePixels = [&] {
    int count = 0;
    // Samples every other pixel, 2,500 in all; two 40-pixel squares give well over 20 white
    // samples.
    for (int y = 0; y < 100; y += 2) {
      for (int x = 0; x < 100; x += 2) count += Pixel(x, y) == kWhite;
    }
    return count;
  };
  EXPECT_EQ(whitePixels(), 0);
  box_->SetCaption(L"\x25A0\x25A0");  // two filled squares
  Flush();
  EXPECT_GT(whitePixels(), 20);
  EXPECT_EQ(box_->BandFills(), fills);
  // An empty caption brings back the flat blue from the buffer, still without a fill.
  box_->SetCaption(L"");
  Flush();
  EXPECT_EQ(whitePixels(), 0);
  EXPECT_EQ(box_->BandFills(), fills);

  // A new size needs the bands drawn anew, once.
  box_->SetBounds(RECT{0, 0, 150, 80});
  Flush();
  EXPECT_GT(box_->BandFills(), fills);
  EXPECT_EQ(Pixel(149, 79), kBlue);
}

// Without a buffer, every paint fills the bands again, so even a caption change raises the count.
TEST_F(GradBoxTest, DirectPaintDrawsTheBandsEachTime) {
  box_->SetCaption(L"x");
  Flush();
  const unsigned long fills = box_->BandFills();
  box_->SetCaption(L"y");
  Flush();
  EXPECT_GT(box_->BandFills(), fills);
}

TEST_F(GradBoxTest, CaptionIsCentredAndUpdateRebuildsTheBuffers) {
  box_->SetStartColor(kBlack);
  box_->SetEndColor(kBlack);
  orv::forms::FontSpec font;
  font.pixels = 20;
  font.color = kWhite;
  box_->SetFont(font);
  box_->SetBufferling(true);
  box_->SetCaption(L"\x25A0");
  Flush();
  const SIZE size = box_->TextExtent(L"\x25A0");
  ASSERT_GT(size.cx, 0);
  // Something white near the middle, nothing near the corners.
  int left = 100, right = -1;
  // Finds the leftmost and rightmost white columns on the middle row; their midpoint must be
  // within 3 pixels of the box's centre.
  for (int x = 0; x < 100; ++x) {
    if (Pixel(x, 50) == kWhite) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LE(left, right);
  EXPECT_NEAR((left + right) / 2, 50, 3);
  EXPECT_EQ(Pixel(2, 2), kBlack);

  const unsigned long fills = box_->BandFills();
  // Update raises the count at the call itself, before any paint.
  box_->Update();
  EXPECT_GT(box_->BandFills(), fills);
  ::InvalidateRect(form_->Handle(), nullptr, FALSE);
  Flush();
  EXPECT_EQ(Pixel(2, 2), kBlack);
}

}  // namespace
}  // namespace orv::components
