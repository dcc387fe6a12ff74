/*
 * Fills the entry page's values for a picked window. The defaults are set first, so a window that
 * no longer exists returns only those. Otherwise caption, class, display state, rectangle and
 * frame attributes are copied from the snapshot.
 */
#include "core/finder/CaptureValues.h"

#include "core/settings/StyleBits.h"

namespace orv::finder {
using namespace orv::settings;

std::uint8_t DisplayStateOf(bool visible, bool iconic, bool zoomed) {
  if (!visible) return kDispHidden;
  if (iconic) return kDispMinimized;
  if (zoomed) return kDispMaximized;
  return kDispNormal;
}

orv::entrypage::EntryPageValues CaptureValues(const WindowSnapshot& window) {
  orv::entrypage::EntryPageValues page;
  // Only position and size are ticked for registering; rect flags, options and memo start cleared
  // whether or not the window exists.
  page.entryParts = kPartPosition | kPartSize;
  page.rectFlags = 0;
  page.options = 0;
  page.refActionIndex = kRefAutoAndManual;
  page.memo.clear();
  if (!window.exists) return page;
  page.caption = window.caption;
  page.className = window.className;
  page.dispModeIndex = DisplayStateOf(window.visible, window.iconic, window.zoomed);
  // Width and height are computed in 64 bits so right minus left cannot overflow; e.g. left -100
  // and right 700 give "800".
  page.rect = {std::to_string(window.left), std::to_string(window.top),
               std::to_string(std::int64_t{window.right} - window.left),
               std::to_string(std::int64_t{window.bottom} - window.top)};
  page.attr = AttributesOf(window.style, window.exStyle);
  return page;
}

}  // namespace orv::finder
