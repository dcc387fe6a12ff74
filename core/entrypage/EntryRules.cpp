/*
 * Holds the entry editor's smaller rules. These are the reflect-action texts, which controls the
 * register boxes enable, how the size and base boxes keep each other consistent, the rectangle
 * spin-box texts, and how an entry shows in the list. The functions share no state and read their
 * tables and constants from the settings and page-value headers.
 */
#include "core/entrypage/EntryRules.h"

#include "core/cfgpages/PageValues.h"

namespace orv::entrypage {

using namespace settings;

std::string RefActionText(uint8_t refAction) {
  // A value past the end of the table gives an empty text.
  return refAction < kRefActionTexts.size() ? kRefActionTexts[refAction] : "";
}

bool GateEnabled(Gated control, uint8_t parts, bool fullAttrPlatform) {
  for (const GateRule& rule : kGateRules)
    if (rule.control == control)
      return (parts & rule.part) != 0 && (!rule.needsFullAttr || fullAttrPlatform);
  return true;
}

RectBoxes AfterSizeClick(RectBoxes boxes) {
  // AfterSizeClick and AfterBaseClick together keep a base flag set only while the size part is
  // ticked.
  if (!(boxes.parts & kPartSize))
    boxes.rectFlags = static_cast<uint8_t>(boxes.rectFlags & ~(kRectRightBase | kRectBottomBase));
  return boxes;
}

RectBoxes AfterBaseClick(RectBoxes boxes) {
  if (boxes.rectFlags & (kRectRightBase | kRectBottomBase))
    boxes.parts = static_cast<uint8_t>(boxes.parts | kPartSize);
  return boxes;
}

int RectSpinStart(const std::string& text) {
  cfgpages::SpinRange range{kRectSpinMin, kRectSpinMax};
  // Text that does not parse starts the spin at 0. Any value is then clamped into the spin range.
  return range.Clamp(cfgpages::ParseWhole(text).value_or(0));
}

std::string RectTextOnExit(const std::string& text, int spinPosition) {
  std::optional<int> value = cfgpages::ParseWhole(text);
  if (value && *value >= kRectSpinMin && *value <= kRectSpinMax) return std::to_string(*value);
  // Text that is out of range or does not parse is replaced by the spin position, read as a signed
  // 16-bit value.
  return std::to_string(static_cast<int16_t>(spinPosition));
}

int32_t RectBoxValue(const std::string& text) { return cfgpages::ParseWhole(text).value_or(0); }

std::string EntryPartLetters(uint8_t entryParts) {
  static constexpr std::pair<uint8_t, char> kLetters[] = {
      {kPartDispMode, 'D'}, {kPartAttr, 'A'}, {kPartPosition, 'P'}, {kPartSize, 'Z'}};
  std::string letters;
  for (const auto& [bit, letter] : kLetters)
    if (entryParts & bit) letters += letter;
  return letters;
}

int EntryImageIndex(const TEstablishWindowInfo& entry) {
  // The image index runs from 2 to 6. A caption and a class, with no pattern, give 2 + 1 + 2 + 1 =
  // 6; a pattern caption alone gives 2.
  int image = 2;
  if (!entry.Caption.empty()) {
    ++image;
    if (entry.Options & kOptionRegExp) --image;
  }
  if (!entry.ClassName.empty()) {
    image += 2;
    if (!entry.Caption.empty()) ++image;
  }
  return image;
}

int SelectionAfterDelete(int index, int count) {
  // Example with count 5: index 1 keeps 1, and index 4 moves to 3. A count of 1 gives -1, meaning
  // no selection.
  if (index + 1 < count) return index;
  if (count > 1) return index - 1;
  return -1;
}

}  // namespace orv::entrypage
