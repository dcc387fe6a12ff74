#include "configurator/pages/group/QueryGrpDel.h"

#include <sstream>
#include <vector>

#include "forms/Dpi.h"

namespace orv::configurator {

using orv::forms::Placement;
using orv::forms::Scale;

namespace {

// The label's text as designed; the shown text is this with the name and the count put in.
const wchar_t* const kDesignedText =
    L"「%s」グループを削除します。\r\nグループ以下に %d 件のウィンドウ情報があります。\r\n"
    L"ウィンドウ情報も削除しますか？";

constexpr int kClientWidth = 372;
constexpr int kClientHeight = 98;

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::wistringstream in(text);
  for (std::wstring line; std::getline(in, line);) {
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::wstring GroupDeletionText(const std::wstring& name, int entryCount) {
  // %s and %d are put in one after the other; the name is the user's text and is never
  // read as a format.
  std::wstring text = kDesignedText;
  size_t at = text.find(L"%s");
  text.replace(at, 2, name);
  text.replace(text.find(L"%d", at + name.size()), 2, std::to_wstring(entryCount));
  return text;
}

bool TFormQueryGrpDel::Build(HWND owner) {
  orv::forms::FormParams p;
  p.className = L"TFormQueryGrpDel";
  p.caption = L"グループの削除";
  p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  p.exStyle = WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, Scale(kClientWidth), Scale(kClientHeight)};
  ::AdjustWindowRectEx(&frame, p.style, FALSE, p.exStyle);
  p.width = frame.right - frame.left;
  p.height = frame.bottom - frame.top;
  p.owner = owner;
  if (!CreateCentred(p)) return false;
  // Escape (and the system's cancel command) answers as the cancel button.
  On(WM_COMMAND, [this](const orv::forms::Message& m) -> orv::forms::Reply {
    if (LOWORD(m.wParam) != IDCANCEL || m.lParam != 0) return orv::forms::NotHandled();
    EndModal(kCancel);
    return orv::forms::Handled();
  });
  return BuildControls();
}

// Moved to a monitor of another scale: the controls are made again at that monitor's
// scale, with its fonts, at the place the system suggests.
void TFormQueryGrpDel::LayOutForDpi(int dpi, const RECT* suggested) {
  const orv::forms::ScopedUiDpi scale(dpi);
  RECT frame{0, 0, Scale(kClientWidth), Scale(kClientHeight)};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_EXSTYLE)));
  ::SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  DestroyComponents();
  if (BuildControls()) ShowText();
}

bool TFormQueryGrpDel::BuildControls() {
  label_ = &Own<orv::components::TMultiLineLabel>();
  if (!label_->Create(Placement{this, 8, 10, kClientWidth - 16, 48})) return false;
  label_->SetAlignment(orv::components::HAlign::kCenter);
  label_->SetTransparent(true);
  label_->Shadow().SetVisible(false);

  struct Choice {
    const wchar_t* caption;
    int left, width, result;
  } const choices[] = {{L"登録情報も削除", 8, 110, kDeleteEntries},
                       {L"登録情報は(Default)に移動", 124, 160, kMoveEntries},
                       {L"ｷｬﾝｾﾙ", 290, 74, kCancel}};
  for (const Choice& c : choices) {
    auto& button = Own<orv::forms::Button>();
    if (!button.Create(Placement{this, c.left, 64, c.width, 25}, {c.caption, nullptr, c.result == kCancel}))
      return false;
    int result = c.result;
    button.onClick = [this, result] { EndModal(result); };
    if (result == kCancel) cancel_ = &button;
  }
  return true;
}

void TFormQueryGrpDel::ShowText() {
  // The designed lines, joined, formatted and put back.
  std::wstring text = GroupDeletionText(DelGroupName, DelEntryCount);
  label_->SetLines(SplitLines(text));
  label_->SetCaption(text);  // what screen readers (and tests) read
  cancel_->SetFocus();
  ::SendMessageW(Handle(), DM_SETDEFID, static_cast<WPARAM>(::GetDlgCtrlID(cancel_->Handle())), 0);
}

int TFormQueryGrpDel::Execute(HWND owner) {
  HWND hadFocus = ::GetFocus();
  if (!Exists() && !Build(owner)) return kCancel;
  ShowText();
  int result = ShowModal();
  // Back to where the user was (the tree, for the Delete key), as a dialog box does.
  if (hadFocus && ::IsWindow(hadFocus)) ::SetFocus(hadFocus);
  return result == kDeleteEntries || result == kMoveEntries ? result : kCancel;
}

}  // namespace orv::configurator
