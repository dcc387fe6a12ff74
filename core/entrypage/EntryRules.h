// Rules of the entry editor's controls that do not need a window: which controls are
// usable, how the register and base boxes pull each other, what the rectangle boxes accept,
// and what the entry list shows for an entry. Texts are code page 932.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/settings/EstablishWindowInfo.h"

namespace orv::entrypage {

using settings::TEstablishWindowInfo;

// Items of the display-state and reflect-action lists; the list index is the stored value.
// The entry list's fourth column shows the reflect-action text too.
inline const std::array<const char*, 4> kDispModeTexts = {"通常のｳｨﾝﾄﾞｳ", "最小化", "最大化",
                                                          "不可視"};
inline const std::array<const char*, 4> kRefActionTexts = {"自動＆手動", "自動反映のみ",
                                                           "手動反映のみ", "無効"};
// The text for a stored reflect action; empty for a value no list item stands for.
std::string RefActionText(uint8_t refAction);

// Controls whose usability follows the register boxes. Everything else on the page is always
// usable.
enum class Gated { DispMode, RectX, RectY, RectW, RectH, AttrStayOnTop, AttrOther };
struct GateRule {
  Gated control;
  uint8_t part;       // the EntryParts bit whose register box must be ticked
  bool needsFullAttr;  // and the platform must allow every attribute (not 95/98, or /DEBUG)
};
inline constexpr std::array<GateRule, 7> kGateRules = {{
    {Gated::DispMode, settings::kPartDispMode, false},
    {Gated::RectX, settings::kPartPosition, false},
    {Gated::RectY, settings::kPartPosition, false},
    {Gated::RectW, settings::kPartSize, false},
    {Gated::RectH, settings::kPartSize, false},
    {Gated::AttrStayOnTop, settings::kPartAttr, false},
    {Gated::AttrOther, settings::kPartAttr, true},
}};
// Whether the control is usable with the register boxes `parts` ticked.
bool GateEnabled(Gated control, uint8_t parts, bool fullAttrPlatform);

// The register boxes (EntryParts) and the two base boxes pull each other: unticking size
// unticks both bases, ticking a base ticks size (a base at the right or bottom edge needs
// the width or height). Percent pulls nothing.
struct RectBoxes {
  uint8_t parts;     // EntryParts as ticked
  uint8_t rectFlags;  // RectFlags as ticked
};
RectBoxes AfterSizeClick(RectBoxes boxes);  // boxes hold the state after the click
RectBoxes AfterBaseClick(RectBoxes boxes);

// The rectangle boxes: four characters at most, numbers within the hidden spin's range.
constexpr int kRectMaxChars = 4;
constexpr int kRectSpinMin = -9999;
constexpr int kRectSpinMax = 9999;
// Entering a box: the spin starts from the box's number (0 when it holds none), within range.
int RectSpinStart(const std::string& text);
// Leaving a box: the number it holds when the spin takes it, else the spin's last position.
std::string RectTextOnExit(const std::string& text, int spinPosition);
// A box's value for the entry: its whole number, 0 when it holds none.
int32_t RectBoxValue(const std::string& text);

// The first column's letters: D, A, P, Z for display state, attributes, position, size.
std::string EntryPartLetters(uint8_t entryParts);

// The list image of an entry: 2 matches any window (or by pattern), 3 by caption, 4 by
// class, 5 by pattern and class, 6 by caption and class.
int EntryImageIndex(const TEstablishWindowInfo& entry);

// After item `index` of a list of `count` items was deleted: the index, in the shortened
// list, of the item to select (the one that followed it, else the one before it), or -1.
int SelectionAfterDelete(int index, int count);

}  // namespace orv::entrypage
