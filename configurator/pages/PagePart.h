// A page part of the settings window made from a page class that knows nothing of the
// window: the position/snap, design and other-settings pages build, load and save
// themselves and are tested on their own; this plugs them in.
#pragma once

#include <type_traits>
#include <utility>

#include "configurator/pages/Page.h"

namespace orv::configurator {

// Whether a page class wants to hear that it has become the shown page.
template <typename T, typename = void>
struct HasShown : std::false_type {};
template <typename T>
struct HasShown<T, std::void_t<decltype(std::declval<T&>().Shown())>> : std::true_type {};

// Whether a page class remakes something of its own when the scale changes.
template <typename T, typename = void>
struct HasDpiChanged : std::false_type {};
template <typename T>
struct HasDpiChanged<T, std::void_t<decltype(std::declval<T&>().DpiChanged())>> : std::true_type {};

template <typename Inner>
class PagePart : public Page {
 public:
  explicit PagePart(SettingsWindow& frame) : Page(frame), inner_(Own<Inner>()) {}

  bool Build(orv::forms::Panel& sheet) override { return inner_.Build(sheet); }
  void Load(orv::settings::TEstablishCfgCtrl& establish) override { inner_.Load(establish); }
  void Save(orv::settings::TEstablishCfgCtrl& establish) override { inner_.Save(establish); }
  void Shown() override {
    if constexpr (HasShown<Inner>::value) inner_.Shown();
  }
  void DpiChanged() override {
    if constexpr (HasDpiChanged<Inner>::value) inner_.DpiChanged();
  }

  Inner& Contents() { return inner_; }

 private:
  Inner& inner_;
};

}  // namespace orv::configurator
