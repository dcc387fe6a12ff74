// An edit box of the entry page whose text is stored in code page 932 with a byte limit
// (caption, class, memo): whatever the user types, pastes or drops shows at once as the
// code page stores it (a letter it lacks as '?' or a look-alike) and is cut to what still
// fits at a letter boundary, and a change that would add nothing is refused with a beep,
// so that the box always shows exactly what will be stored.
#pragma once

#include <string>

#include "forms/Edit.h"

namespace orv::configurator {

class StoredTextLimit {
 public:
  StoredTextLimit(orv::forms::Edit& edit, size_t limitBytes);
  StoredTextLimit(const StoredTextLimit&) = delete;
  StoredTextLimit& operator=(const StoredTextLimit&) = delete;

  // Called on every change of the box. False when the change was refused or is the box's
  // own correction: the text is as it was, nothing to handle.
  bool Fit();

 private:
  orv::forms::Edit& edit_;
  size_t limit_;
  std::wstring last_;    // the text after the last accepted change
  bool fixing_ = false;  // the box's text is being corrected (its change comes back here)
};

}  // namespace orv::configurator
