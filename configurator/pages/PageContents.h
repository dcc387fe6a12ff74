// What one page of the settings window does, knowing nothing of the window: the
// position/snap, design and other-settings pages build, load and save themselves and are
// tested on their own; PagePart plugs them into the window. Every step is a virtual of
// this one interface, so a page that misspells one fails to compile (override) instead of
// never being called.
#pragma once

#include "core/settings/EstablishCtrl.h"
#include "forms/Component.h"
#include "forms/Panel.h"

namespace orv::configurator {

class PageContents : public forms::Component {
 public:
  // Makes the page's controls on its sheet; false when a control could not be made.
  virtual bool Build(forms::Panel& sheet) = 0;
  // Fills the page from the settings, once, after they were read. A page may keep them to
  // write the settings that apply at once (on a click) into them.
  virtual void Load(settings::TEstablishCtrl& establish) = 0;
  // Copies the page into the settings before a full save.
  virtual void Save(settings::TEstablishCtrl& establish) const = 0;
  // The page has become the shown one.
  virtual void Shown() {}
  // The window was laid out again at another scale (forms::UiDpi() is the new one): what
  // the page made for the old scale by hand (fonts, pictures) is made again.
  virtual void DpiChanged() {}
};

}  // namespace orv::configurator
