// What the settings window offers its pages: the shared group tree and its pictures, the
// status bar, page switching, the modified flags and saving. A page talks to the window
// only through this.
#pragma once

#include <string>

#include "core/settings/EstablishCfgCtrl.h"
#include "forms/ImageList.h"
#include "forms/TreeView.h"

namespace orv::configurator {

class SettingsWindow {
 public:
  virtual ~SettingsWindow() = default;

  virtual orv::settings::TEstablishCfgCtrl& Establish() = 0;
  // The group tree, shared by the group page and the entry page (it moves between them).
  virtual orv::forms::TreeView& GroupTree() = 0;
  // The 16×16 pictures of the tree and the entry list; image 7 is overlay 0 (modified).
  virtual orv::forms::ImageList& SmallImages() = 0;

  virtual void SwitchPage(int index) = 0;
  virtual void ShowStatus(const std::wstring& text) = 0;
  virtual void ShowDebugStatus(const std::wstring& text) = 0;

  virtual void SetGroupModified(bool value) = 0;
  virtual void SetEntryModified(bool value) = 0;
  virtual bool IsQuickSave() = 0;
  // Writes the settings (all: everything and the window state; else the group tree) and
  // tells the running resident; false when the writing failed (the user has been told).
  virtual bool SaveSettings(bool all) = 0;
};

}  // namespace orv::configurator
