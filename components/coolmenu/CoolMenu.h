// TPopupCool: draws a popup menu of the form library itself (owner-drawn): item height,
// selection colours and fonts, item images from an image list (embossed when disabled),
// check pictures, separators, the bold default item, an optional gradient banner strip at
// the left, menu characters and item hints. A program can replace the drawing of the items
// with OnDrawItem and their height with OnMeasureItem.
//
// The menu's messages reach the window that owns the popup; the component is given that
// window (the one the program pops its menu up with) and binds the menu messages on it.
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "forms/Component.h"
#include "forms/PopupMenu.h"
#include "forms/Window.h"
#include "win/base/Handles.h"

namespace orv::components {

// Colours as the settings keep them: 0x00BBGGRR, or a system colour with the top bit set
// (0x80000000 | COLOR_xxx).
using TColor = uint32_t;
inline constexpr TColor kClHighlight = 0x80000000u | COLOR_HIGHLIGHT;
inline constexpr TColor kClMenu = 0x80000000u | COLOR_MENU;
COLORREF ColorToRgb(TColor colour);

enum class TMenuStyle { msOffice, msWindows };

struct TItemImage {
  std::wstring Hint;
  int MenuItem = -1;  // index in the menu
  int ImageIndex = -1;
};

struct TBanner {
  bool ShowBanner = false;
  int BannerWidth = 20;
  std::wstring Caption;
  LOGFONTW Font{};
  TColor BottomColor = 65535;  // yellow
  TColor TopColor = 255;       // red
};

struct TMenuFont {
  LOGFONTW font{};
  TColor colour = 0;
};

class TPopupCool : public orv::forms::Component {
 public:
  using DrawItemEvent = std::function<void(TPopupCool&, int item, const RECT&, UINT state)>;
  using MeasureItemEvent = std::function<void(TPopupCool&, int item, int& height)>;
  using MenuSelectEvent = std::function<void(int item, const std::wstring& hint)>;

  explicit TPopupCool(orv::forms::Window& owner);
  ~TPopupCool() override;

  TColor ActiveColor = kClHighlight;
  TColor InActiveColor = kClMenu;
  TMenuFont ActiveFont;    // system menu font, highlight-text colour
  TMenuFont InActiveFont;  // system menu font, menu-text colour
  bool DefaultFont = false;
  HIMAGELIST Images = nullptr;
  std::vector<TItemImage> ItemImages;
  TMenuStyle MenuStyle = TMenuStyle::msOffice;
  TBanner Banner;
  DrawItemEvent OnDrawItem;
  MeasureItemEvent OnMeasureItem;
  MenuSelectEvent OnMenuSelect;

  void SetMenu(orv::forms::PopupMenu* menu);
  orv::forms::PopupMenu* Menu() const { return menu_; }
  // In designed pixels, scaled by Dpi() when drawn: at least 18, with LargeImage at least 34.
  void SetItemHeight(int height);
  int ItemHeight() const { return itemHeight_; }
  // The pixels per inch the menu is drawn at (the scale of the monitor it opens on): row
  // heights, margins, pictures and fonts follow it. Starts as the system's.
  void SetDpi(int dpi);
  int Dpi() const { return dpi_; }
  // A designed length at Dpi().
  int Scaled(int designPixels) const;
  void SetLargeImage(bool large);
  bool LargeImage() const { return largeImage_; }

  // Switches one item to owner-drawn, keeping its state; all items.
  void OwnerDrawItem(int item);
  void OwnerDrawAll();

  int ItemImageIndex(int item) const;  // -1 without an entry or without Images
  std::wstring ItemHint(int item) const;
  // The hint of the item selected last ("Application.Hint").
  const std::wstring& CurrentHint() const { return currentHint_; }

  // The font of an item's caption at Dpi().
  HFONT ItemFont(bool selected, bool bold) const;

  // The device context of the item being drawn, with its brush and font selected.
  HDC Canvas() const { return canvas_; }
  void DrawSeparator(const RECT& rect) const;

  // The 256 colours of the banner strip as last built.
  const std::array<uint32_t, 256>& BannerColours() const { return bannerColours_; }

 private:
  orv::forms::Reply Measure(const orv::forms::Message& msg);
  orv::forms::Reply Draw(const orv::forms::Message& msg);
  orv::forms::Reply MenuChar(const orv::forms::Message& msg);
  orv::forms::Reply MenuSelect(const orv::forms::Message& msg);
  void BuildBanner();
  int MeasureHeight(int item);

  // Default drawing (CoolMenuDrawing.cpp).
  void DrawItem(int item, const RECT& rect, UINT state);
  void DrawItemImage(int item, const RECT& cell, bool enabled) const;
  void DrawCheck(const RECT& cell, bool enabled, bool selected) const;
  void DrawItemText(int item, RECT rect, bool enabled, bool selected) const;
  void BuildFonts();

  orv::forms::Window& owner_;
  orv::forms::PopupMenu* menu_ = nullptr;
  int itemHeight_ = 20;
  int dpi_ = 96;
  bool largeImage_ = false;
  HDC canvas_ = nullptr;
  std::wstring currentHint_;
  std::array<uint32_t, 256> bannerColours_{};
  orv::win::UniqueBitmap banner_;
  int bannerHeight_ = 0;
  orv::win::UniqueBitmap check_, checkMono_;
  orv::win::UniqueFont fonts_[2][2];  // [selected][bold]
  // The handlers on the owner's window, taken off first when the menu drawing goes.
  std::vector<orv::forms::ScopedBinding> bindings_;
};

}  // namespace orv::components
