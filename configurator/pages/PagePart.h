// A page part of the settings window made from a page class that knows nothing of the
// window (a PageContents): every step of the page protocol is passed on to it.
#pragma once

#include <type_traits>

#include "configurator/pages/Page.h"
#include "configurator/pages/PageContents.h"

namespace orv::configurator {

template <typename Inner>
class PagePart : public Page {
  static_assert(std::is_base_of_v<PageContents, Inner>, "a page part holds a PageContents");

 public:
  explicit PagePart(SettingsWindow& frame) : Page(frame), inner_(Own<Inner>()) {}

  bool Build(orv::forms::Panel& sheet) override { return contents().Build(sheet); }
  void Load(orv::settings::TEstablishCfgCtrl& establish) override { contents().Load(establish); }
  void Save(orv::settings::TEstablishCfgCtrl& establish) override { contents().Save(establish); }
  void Shown() override { contents().Shown(); }
  void DpiChanged() override { contents().DpiChanged(); }

  Inner& Contents() { return inner_; }

 private:
  // Through the interface: the page's own overloads or hidden names play no part.
  PageContents& contents() { return inner_; }

  Inner& inner_;
};

}  // namespace orv::configurator
