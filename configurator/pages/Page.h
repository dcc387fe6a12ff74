// One page of the settings window: its controls on its sheet, its load from the settings
// after they were read, its save into them on every full save, and its own handlers.
#pragma once

#include <string>

#include "core/settings/EstablishCfgCtrl.h"
#include "forms/Component.h"
#include "forms/Panel.h"

namespace orv::configurator {

class SettingsWindow;

class Page : public orv::forms::Component {
 public:
  explicit Page(SettingsWindow& frame) : frame_(frame) {}

  // Makes the page's controls on its sheet; false when a control could not be made.
  virtual bool Build(orv::forms::Panel& sheet) = 0;
  // Fills the page from the settings, once, after they were read.
  virtual void Load(orv::settings::TEstablishCfgCtrl&) {}
  // Copies the page into the settings before a full save.
  virtual void Save(orv::settings::TEstablishCfgCtrl&) {}
  // The page has become the shown one.
  virtual void Shown() {}
  // The window was laid out again at another scale (forms::UiDpi() is the new one): what
  // the page made for the old scale by hand (fonts, pictures) is made again.
  virtual void DpiChanged() {}

 protected:
  SettingsWindow& frame_;
};

}  // namespace orv::configurator
