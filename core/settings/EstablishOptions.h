// The option records of the settings, with the values a new model starts with. The store
// has its own defaults for values that are not stored (the table of settings in
// core/store/SettingsTable.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace orv::settings {

// Colours are Windows colour values: 0x00BBGGRR, system colours with the top bit set.
using TColor = uint32_t;

// Values of TEstablishPosSnapInfo::SnapAction.
enum : uint8_t { kSnapNearest = 0, kSnapSmaller = 1, kSnapLarger = 2 };

struct TEstablishPosSnapInfo {
  bool ViewPos = true;             // show the position display while moving or sizing
  bool ViewCenter = false;         // place it at the centre of the target window
  bool ControlKeyViewPos = false;  // show it only while Control is held
  bool MovePosSnap = true;
  bool MoveSizeSnap = false;
  bool ResizePosSnap = true;
  bool ResizeSizeSnap = true;
  int32_t SnapGridW = 5;
  int32_t SnapGridH = 5;
  uint8_t SnapAction = kSnapNearest;
  bool ShiftKeySnap = false;  // snap only while Shift is held
  // Rectangles mean the visible frame, not the window rectangle with its invisible resize
  // borders: in snapping, the display's numbers, applying entries and following.
  bool VisibleFrame = true;
};

// Bits of TEstablishFont::Style.
constexpr uint8_t kFontBold = 1 << 0;
constexpr uint8_t kFontItalic = 1 << 1;
constexpr uint8_t kFontUnderline = 1 << 2;
constexpr uint8_t kFontStrikeOut = 1 << 3;

// "ＭＳ Ｐゴシック" (a narrow literal is code page 932 in every build but the fuzz build).
inline const char* const kDefaultFontName = "ＭＳ Ｐゴシック";

struct TEstablishFont {
  std::string Name = kDefaultFontName;
  int32_t Size = 10;       // points
  TColor Color = 0xFFFFFF;  // white
  uint8_t Style = 0;        // kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut
};

// Values of TEstablishDesignInfo::PosViewStyle.
enum : uint8_t { kViewRaised = 0, kViewSunken = 1, kViewFramed = 2, kViewFlat = 3 };
// Values of TEstablishDesignInfo::GradationMode.
enum : uint8_t { kGradHorizontal = 0, kGradVertical = 1 };

struct TEstablishDesignInfo {
  uint8_t PosViewStyle = kViewRaised;
  TEstablishFont Font;
  TColor GradationStartColor = 0xFF0000;  // blue; also the plain background
  TColor GradationEndColor = 0;           // black
  uint8_t GradationMode = kGradHorizontal;
  int32_t GradationSmooth = 0;  // number of colour steps
};

// Everything is zero until loaded.
struct TEstablishEtcInfo {
  int32_t DefaultMenu = 0;  // tray command of a double click, 0..7 (any other: none)
  bool SaveAndRef = false;
  bool QuickSave = false;
  uint8_t GroupDblClickAction = 0;
  bool AgreementSelect = false;
  bool ShowTrayIcon = false;
  bool AltKeyFollow = false;  // follow only while Alt is held
  bool FollowConfiguration = false;
};

}  // namespace orv::settings
