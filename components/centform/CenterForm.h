// TCenterForm: the base of the configurator's dialogs. Made with a window as its owner it
// opens centred over that window (screen coordinates, even when larger than the owner),
// moved where needed to lie on the work area of the owner's monitor; with no owner it
// keeps its designed place.
#pragma once

#include "forms/Form.h"

namespace orv::components {

class TCenterForm : public orv::forms::Form {
 public:
  using Form::Form;

  // params.owner names the owner; the form is centred over it after creation.
  bool CreateCentred(orv::forms::FormParams params);
};

}  // namespace orv::components
