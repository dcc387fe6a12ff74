// TFormOrvanCfgMain: the configurator's settings window. For now a plain window that
// carries the program's identity; the pages grow on it.
#pragma once

#include "forms/Application.h"
#include "forms/Form.h"

namespace orv::configurator {

class ConfiguratorForm : public orv::forms::Form {
 public:
  explicit ConfiguratorForm(orv::forms::Application& application) : Form(application) {}

  bool Create();
};

}  // namespace orv::configurator
