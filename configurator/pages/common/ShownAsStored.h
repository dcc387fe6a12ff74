// An edit box whose text is stored in code page 932 shows it as stored: letters the code page
// lacks turn at once into what the store will hold ('?' or a look-alike), the caret after
// them, so that what the box shows is what will be read back.
#pragma once

#include <windows.h>

namespace orv::configurator {

// Called on a change of the box's text; true when the text had to be changed (the box then
// sends another change notification, with the stored form).
bool ShowAsStored(HWND edit);

}  // namespace orv::configurator
