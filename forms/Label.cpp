/*
 * Creates a STATIC control that shows ampersands literally and reports clicks; only unwrapped
 * left-aligned text gets the no-wrap style.
 */
#include "forms/Label.h"

namespace orv::forms {

bool Label::Create(const Placement& at, const LabelStyle& style) {
  WindowParams params;
  params.caption = style.text;
  params.style = SS_NOPREFIX | SS_NOTIFY |
                 (style.wordWrap || style.alignment != SS_LEFT ? style.alignment : SS_LEFTNOWORDWRAP);
  return CreateControl(L"STATIC", params, at);
}

}  // namespace orv::forms
