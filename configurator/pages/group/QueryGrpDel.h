// TFormQueryGrpDel: asks what becomes of a group's window entries when the group is
// deleted. Three answers: delete them too (IDOK), move them to the default group (IDYES),
// or keep everything (IDCANCEL, also Escape and the close box). Cancel is the default
// button and has the focus, so Enter alone deletes nothing.
#pragma once

#include <string>

#include "components/centform/CenterForm.h"
#include "components/multilinelabel/MultiLineLabel.h"
#include "forms/Button.h"

namespace orv::configurator {

class TFormQueryGrpDel : public orv::components::TCenterForm {
 public:
  static constexpr int kDeleteEntries = IDOK;  // "登録情報も削除"
  static constexpr int kMoveEntries = IDYES;   // "登録情報は(Default)に移動"
  static constexpr int kCancel = IDCANCEL;     // "ｷｬﾝｾﾙ"

  using TCenterForm::TCenterForm;

  // Set before Execute: the group's name and the entries of its whole subtree.
  std::wstring DelGroupName;
  int DelEntryCount = 0;

  // Makes the dialog over `owner`, shows it modally and gives the answer.
  int Execute(HWND owner);

  const orv::components::TMultiLineLabel& Label() const { return *label_; }

 protected:
  void LayOutForDpi(int dpi, const RECT* suggested) override;

 private:
  bool Build(HWND owner);
  // The label and the buttons, at the current scale.
  bool BuildControls();
  // The text for the group, and the focus and default on the cancel button.
  void ShowText();

  orv::components::TMultiLineLabel* label_ = nullptr;
  orv::forms::Button* cancel_ = nullptr;
};

// The three lines of the dialog's text for a group name and an entry count.
std::wstring GroupDeletionText(const std::wstring& name, int entryCount);

}  // namespace orv::configurator
