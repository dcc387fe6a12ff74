// The frame of the design page's preview: the bevels of the position display's style,
// drawn around the gradient box that shows the sample text.
#pragma once

#include "core/cfgpages/PosViewStyle.h"
#include "forms/GraphicControl.h"

namespace orv::configurator {

class PreviewFrame : public forms::GraphicControl {
 public:
  explicit PreviewFrame(forms::Window& parent) : forms::GraphicControl(parent) {}

  void SetLook(const cfgpages::PosViewLook& look) { look_ = &look; }
  // Pixels taken by the bevels on each side.
  int BevelSize() const;
  void Paint(HDC dc) override;

 private:
  const cfgpages::PosViewLook* look_ = &cfgpages::LookOfStyle(0);
};

}  // namespace orv::configurator
