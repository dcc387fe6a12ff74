// TGradBox: a control without a window of its own that fills its area with a colour
// gradient in bands (core/gradient) and draws its caption centred on top.
//
// Use it on any forms::Window:
//   auto& box = form.Own<orv::components::TGradBox>(form);
//   box.SetAlign(orv::forms::Align::kClient);
//   box.SetStartColor(RGB(0, 0, 255));  box.SetEndColor(RGB(0, 0, 0));
//   box.SetDirection(orv::components::gdHorizontal);  box.SetGradStep(64);
//   box.SetFont(fontSpec);  box.SetCaption(L"...");
//   box.SetBufferling(true);  // for captions that change often
//
// Unbuffered, every paint draws the bands and the caption. Buffered, the bands are drawn
// once into an off-screen bitmap whenever the size or a gradient setting changes, and each
// paint copies them and draws the caption over them, so rapid caption changes neither
// flicker nor redraw the gradient. Call Update after a display change: it makes the
// buffers anew for the new display.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/Font.h"
#include "forms/GraphicControl.h"
#include "win/base/Handles.h"

namespace orv::components {

enum TGradDirection : std::uint8_t {
  gdHorizontal = 0,  // bands side by side, left to right
  gdVertical = 1,    // bands stacked, top to bottom
};

class TGradBox : public orv::forms::GraphicControl {
 public:
  explicit TGradBox(orv::forms::Window& parent);
  ~TGradBox() override;

  // Each colour setter stores, redraws the gradient and repaints even when the colour is
  // the same, then fires OnChange. Colours are 0x00BBGGRR, or system colours (top bit).
  COLORREF StartColor() const { return startColor_; }
  void SetStartColor(COLORREF color);
  COLORREF EndColor() const { return endColor_; }
  void SetEndColor(COLORREF color);
  // The number of bands before the end colour; 0 and the current value are ignored.
  std::uint8_t GradStep() const { return gradStep_; }
  void SetGradStep(std::uint8_t steps);
  TGradDirection Direction() const { return direction_; }
  void SetDirection(TGradDirection direction);
  // Draw through two off-screen bitmaps; a change calls Update.
  bool Bufferling() const { return bufferling_; }
  void SetBufferling(bool on);

  // A new caption shows at once.
  const std::wstring& Caption() const { return caption_; }
  void SetCaption(std::wstring caption);
  const orv::forms::FontSpec& Font() const { return fontSpec_; }
  void SetFont(const orv::forms::FontSpec& font);

  // Fired after a colour, GradStep or Direction change.
  std::function<void(TGradBox&)> OnChange;

  // Frees the buffers, makes them anew when buffered (and draws the gradient into them),
  // then has the parent paint what is invalid.
  void Update();

  // The size of `text` in the box's font, as the caption is measured.
  SIZE TextExtent(const std::wstring& text) const;

  // Rectangles filled with a band colour since the box was made: what the gradient has
  // cost so far (a caption change in a buffered box adds none).
  unsigned long BandFills() const { return bandFills_; }

  void Paint(HDC dc) override;

 protected:
  void Resized() override {}

 private:
  // An off-screen bitmap with its own device context.
  struct Buffer {
    orv::win::UniqueMemoryDc dc;
    orv::win::UniqueBitmap bitmap;
    HGDIOBJ initialBitmap = nullptr;
    int width = 0;
    int height = 0;
    void Resize(int w, int h);
    ~Buffer();
  };

  void GradientChanged();
  void RebuildGradient();
  void DrawGradient(HDC dc, int width, int height);
  void DrawCaption(HDC dc, int width, int height) const;
  bool Buffered() const { return gradBuffer_ != nullptr && textBuffer_ != nullptr; }

  COLORREF startColor_ = RGB(255, 255, 255);
  COLORREF endColor_ = RGB(0, 0, 0);
  std::uint8_t gradStep_ = 128;
  TGradDirection direction_ = gdVertical;
  bool bufferling_ = false;
  std::wstring caption_;
  orv::forms::FontSpec fontSpec_;
  orv::win::UniqueFont font_;
  std::unique_ptr<Buffer> gradBuffer_;  // the drawn gradient
  std::unique_ptr<Buffer> textBuffer_;  // gradient and caption composed
  unsigned long bandFills_ = 0;
};

}  // namespace orv::components
