/*
 * Draws the preview's frame from the current look: the outer bevel and then the inner one, each
 * only when its kind is not None, starting from the client rectangle; BevelSize adds one bevel
 * width for each bevel that is drawn.
 */
#include "configurator/pages/design/PreviewFrame.h"

#include "forms/Bevel.h"

namespace orv::configurator {

namespace {
forms::Bevel FormBevel(cfgpages::Bevel bevel) {
  switch (bevel) {
    case cfgpages::Bevel::Lowered: return forms::Bevel::kLowered;
    case cfgpages::Bevel::Raised: return forms::Bevel::kRaised;
    case cfgpages::Bevel::None: break;
  }
  return forms::Bevel::kNone;
}
}  // namespace

// Example: outer and inner both set with a width of 2 give 4; only one of them set gives 2.
int PreviewFrame::BevelSize() const {
  int size = 0;
  if (look_->outer != cfgpages::Bevel::None) size += look_->bevelWidth;
  if (look_->inner != cfgpages::Bevel::None) size += look_->bevelWidth;
  return size;
}

void PreviewFrame::Paint(HDC dc) {
  RECT r = ClientRect();
  if (look_->outer != cfgpages::Bevel::None) forms::DrawBevel(dc, r, FormBevel(look_->outer), look_->bevelWidth);
  if (look_->inner != cfgpages::Bevel::None) forms::DrawBevel(dc, r, FormBevel(look_->inner), look_->bevelWidth);
}

}  // namespace orv::configurator
