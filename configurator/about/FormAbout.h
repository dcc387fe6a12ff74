// TFormAbout: the version box. Made anew for every showing and freed when it closes:
//   TFormAbout::ShowModalOnce(app, ownerWindow);
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "components/centform/CenterForm.h"
#include "forms/Application.h"
#include "forms/Label.h"
#include "win/base/Handles.h"

namespace orv::configurator {

// The version the box shows (the trailing blank is part of the label).
extern const wchar_t* const kAboutVersion;

// A label that is a link: highlight colour, hand cursor, a click opens it.
class LinkLabel : public forms::Label {
 public:
  LinkLabel();

 protected:
  forms::Reply Reflected(const forms::Message& msg) override;
};

class TFormAbout : public components::TCenterForm {
 public:
  static constexpr const wchar_t* kClassName = L"TFormAbout";

  explicit TFormAbout(forms::Application& app) : components::TCenterForm(app) {}

  // Creates the box over `owner`, shows it modally and frees it afterwards.
  static int ShowModalOnce(forms::Application& app, HWND owner);

  bool Create(HWND owner);

  forms::Label& VersionLabel() { return *version_; }
  LinkLabel& HelpLink() { return *links_[0]; }
  LinkLabel& FolderLink() { return *links_[1]; }

 protected:
  void LayOutForDpi(int dpi, const RECT* suggested) override;

 private:
  // Makes everything inside the box at the current scale.
  bool BuildContents();
  void FormShow();
  void BtnOkClick();
  void LinkClick(int link);

  forms::Label* version_ = nullptr;
  LinkLabel* links_[2] = {nullptr, nullptr};
  std::vector<win::UniqueFont> fonts_;
};

}  // namespace orv::configurator
