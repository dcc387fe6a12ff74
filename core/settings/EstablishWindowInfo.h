// One registered window entry: how a window that matches Caption/ClassName is placed,
// shown and framed. Strings are code page 932 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orv::settings {

class TEstablishGroupInfo;

// Bits of TEstablishRect::RectFlags.
constexpr uint8_t kRectRightBase = 1 << 0;   // X counts from the screen's right edge
constexpr uint8_t kRectBottomBase = 1 << 1;  // Y counts from the screen's bottom edge
constexpr uint8_t kRectPercent = 1 << 2;     // X, Y, W, H are percentages of the screen

// Bits of TEstablishWindowInfo::Options.
constexpr uint8_t kOptionNoPosView = 1 << 0;  // not shown in the position display
constexpr uint8_t kOptionNoSnap = 1 << 1;     // excluded from all snapping
constexpr uint8_t kOptionRegExp = 1 << 2;     // Caption is a regular expression
constexpr uint8_t kOptionFixed = 1 << 3;      // moving and resizing are refused

// Bits of TEstablishWindowInfo::EntryParts.
constexpr uint8_t kPartDispMode = 1 << 0;
constexpr uint8_t kPartPosition = 1 << 1;
constexpr uint8_t kPartSize = 1 << 2;
constexpr uint8_t kPartAttr = 1 << 3;

// Bits of TEstablishWindowInfo::Attr.
constexpr uint8_t kAttrCaption = 1 << 0;      // WS_CAPTION
constexpr uint8_t kAttrTopmost = 1 << 1;      // WS_EX_TOPMOST
constexpr uint8_t kAttrThickFrame = 1 << 2;   // WS_THICKFRAME
constexpr uint8_t kAttrSysMenu = 1 << 3;      // WS_SYSMENU
constexpr uint8_t kAttrMinimizeBox = 1 << 4;  // WS_MINIMIZEBOX
constexpr uint8_t kAttrMaximizeBox = 1 << 5;  // WS_MAXIMIZEBOX
constexpr uint8_t kAttrToolWindow = 1 << 6;   // WS_EX_TOOLWINDOW

// Values of TEstablishWindowInfo::DispMode.
enum : uint8_t { kDispNormal = 0, kDispMinimized = 1, kDispMaximized = 2, kDispHidden = 3 };

// Values of TEstablishWindowInfo::RefAction: when the entry is applied.
enum : uint8_t { kRefAutoAndManual = 0, kRefAutoOnly = 1, kRefManualOnly = 2, kRefNever = 3 };

// The rectangle as the user entered it; GetRect gives the one to apply.
struct TEstablishRect {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t W = 0;
  int32_t H = 0;
  uint8_t RectFlags = 0;
  // The three bytes that follow the rectangle in the stored record. They mean nothing to
  // this program but are written back exactly as they were read.
  std::array<uint8_t, 3> Reserved{};
};

class TEstablishWindowInfo {
 public:
  // A free-standing entry (group nullptr), as the configurator's scratch copy of the entry
  // editor. Entries that belong to a group are made by TEstablishGroupInfo::AddEntry.
  TEstablishWindowInfo(TEstablishGroupInfo* group, std::string caption, std::string className);
  TEstablishWindowInfo(const TEstablishWindowInfo&) = delete;
  TEstablishWindowInfo& operator=(const TEstablishWindowInfo&) = delete;

  TEstablishGroupInfo* Group() const { return FGroup; }

  // The effective rectangle on a primary screen of screenW x screenH pixels: percentages
  // are converted first, then the right/bottom bases.
  void GetRect(int32_t screenW, int32_t screenH, int32_t& x, int32_t& y, int32_t& w,
               int32_t& h) const;

  // The configurator's editing operations (EstablishEditing.cpp, library orv_establish_cfg;
  // the resident does not link them).
  // Each setter stores the value and marks the entry Modified, even when nothing changed.
  void SetCaption(std::string value);
  void SetClassName(std::string value);
  void SetDispMode(uint8_t value);
  void SetAttr(uint8_t value);
  // The reserved bytes of Rect stay as they are.
  void SetRect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t rectFlags);
  void SetOptions(uint8_t value);
  void SetEntryParts(uint8_t value);
  void SetRefAction(uint8_t value);
  void SetMemo(std::string value);

  // Takes the entry out of its group and appends it to newGroup; with nullptr the entry is
  // destroyed (do not touch it afterwards). Modified is left alone. A free-standing entry
  // belongs to its creator, so MoveTo does nothing for it.
  void MoveTo(TEstablishGroupInfo* newGroup);

  bool Modified = false;  // changed since it was last loaded or saved
  std::string Caption;    // exact caption, or a regular expression with kOptionRegExp; "" = any
  std::string ClassName;  // exact class name; "" = any
  uint8_t DispMode = kDispNormal;
  uint8_t Attr = 0;
  TEstablishRect Rect;
  uint8_t Options = 0;
  uint8_t EntryParts = 0;
  uint8_t RefAction = kRefAutoAndManual;
  std::string Memo;

 private:
  friend class TEstablishGroupInfo;
  TEstablishGroupInfo* FGroup;
};

}  // namespace orv::settings
