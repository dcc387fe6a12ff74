#include "configurator/ConfiguratorForm.h"

#include "configurator/ConfiguratorIds.h"

namespace orv::configurator {
namespace {

// Design size of the settings window.
constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 440;

}  // namespace

bool ConfiguratorForm::Create() {
  orv::forms::FormParams params;
  params.className = kMainFormClass;
  params.caption = kApplicationTitle;
  params.style = WS_OVERLAPPEDWINDOW;
  // Owned by the hidden application window, so it needs its own taskbar button.
  params.exStyle = WS_EX_APPWINDOW;
  params.width = kDesignWidth;
  params.height = kDesignHeight;
  return CreateForm(params);
}

}  // namespace orv::configurator
