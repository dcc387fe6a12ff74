/*
 * Builds the finder panel's controls at designed positions on a given panel, and makes the cursor
 * used while the cross-hair is dragged. Build creates each control, owned by the FinderPanel, and
 * returns false at the first one that fails. The window picture and the cross-hair share one
 * place, with the cross-hair on top. Both draw basePicture_, so its cached icon is loaded once at
 * their common size. CursorPicture picks the cursor size from the current scale, and
 * MakeFinderCursor turns that icon into a cursor the caller owns.
 */
#include "configurator/pages/finder/FinderPanel.h"

#include <cstdlib>

#include "forms/Dpi.h"

namespace orv::configurator {

using orv::forms::Placement;

namespace {

constexpr DWORD kViewerHelp = 10101;
constexpr DWORD kOwnerHelp = 10102;
constexpr DWORD kToolHelp = 10103;
constexpr int kCursorSizes[] = {32, 48, 64};

}  // namespace

// Returns the listed size nearest the scaled 32 pixels. A wanted size of 40 is 8 from both 32 and
// 48, and the <= lets the later, larger 48 win; a wanted 100 gives 64.
int FinderCursorSize(int dpi) {
  const int wanted = orv::forms::ScaleFor(32, dpi);
  int best = kCursorSizes[0];
  for (int size : kCursorSizes) {
    if (std::abs(size - wanted) <= std::abs(best - wanted)) best = size;
  }
  return best;
}

HICON FinderPanel::CursorPicture() {
  return cursorPicture_.At(FinderCursorSize(orv::forms::UiDpi()));
}

bool FinderPanel::Build(orv::forms::Panel& panel) {
  desktopView_ = &Own<DesktopView>();
  if (!desktopView_->Create(Placement{&panel, 9, 8, 0, 0})) return false;

  CheckFindHideWnd = &Own<orv::forms::CheckBox>();
  if (!CheckFindHideWnd->Create(Placement{&panel, 9, 138, 92, 17}, {L"非表示ｳｨﾝﾄﾞｳ"})) return false;
  CheckFindHideWnd->hint = L"非表示ウィンドウもデスクトップビューアに表示します。";
  CheckFindHideWnd->helpContext = kViewerHelp;

  BtnFindRefresh = &Own<orv::forms::Button>();
  if (!BtnFindRefresh->Create(Placement{&panel, 105, 135, 68, 22}, {L"最新表示"})) return false;
  BtnFindRefresh->hint = L"デスクトップビューアを最新の状態で更新します。";
  BtnFindRefresh->helpContext = kViewerHelp;

  GroupFinderTool = &Own<orv::forms::GroupBox>();
  if (!GroupFinderTool->Create(Placement{&panel, 9, 162, 164, 80}, L"ﾌｧｲﾝﾀﾞｰﾂｰﾙ")) return false;
  GroupFinderTool->helpContext = kToolHelp;

  BaseImage = &Own<FinderImage>();
  if (!BaseImage->Create(Placement{GroupFinderTool, 12, 26, 32, 32}, &basePicture_)) {
    return false;
  }
  // The cross-hair lies exactly over the window picture and shows it where it is clear.
  ImageFinder = &Own<FinderImage>();
  if (!ImageFinder->Create(Placement{GroupFinderTool, 12, 26, 32, 32}, &crossPicture_,
                           &basePicture_)) {
    return false;
  }
  ::SetWindowPos(ImageFinder->Handle(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  CheckFindHideThisWnd = &Own<orv::forms::CheckBox>();
  if (!CheckFindHideThisWnd->Create(Placement{GroupFinderTool, 54, 20, 104, 17},
                                    {L"ｳｨﾝﾄﾞｳを非表示"})) {
    return false;
  }
  CheckFindHideThisWnd->hint = L"ファインダーツール使用時に設定ウィンドウを隠します。";

  BtnFindOwner = &Own<orv::forms::Button>();
  if (!BtnFindOwner->Create(Placement{GroupFinderTool, 54, 46, 60, 22}, {L"ｵｰﾅｰ"})) return false;
  BtnFindOwner->hint =
      L"オーナーウィンドウがある時使用可能で、押すとオーナーウィンドウが取り込まれます。";
  BtnFindOwner->helpContext = kOwnerHelp;
  // SetFoundWnd enables it later, and only when the found window has an owner.
  BtnFindOwner->SetEnabled(false);
  return true;
}

HCURSOR MakeFinderCursor(HICON crossHair) {
  if (!crossHair) return nullptr;
  ICONINFO info{};
  if (!::GetIconInfo(crossHair, &info)) return nullptr;
  BITMAP mask{};
  ::GetObjectW(info.hbmMask, sizeof mask, &mask);
  // An icon used as a cursor takes its hot spot at its centre: the centre of the cross.
  info.fIcon = FALSE;
  info.xHotspot = static_cast<DWORD>(mask.bmWidth / 2);
  // A monochrome icon's mask holds its AND and XOR images stacked, twice the icon's height, so the
  // centre of the cross lies at a quarter of the mask height.
  info.yHotspot = static_cast<DWORD>(info.hbmColor ? mask.bmHeight / 2 : mask.bmHeight / 4);
  HCURSOR cursor = ::CreateIconIndirect(&info);
  // GetIconInfo hands over its own copies of the bitmaps, and CreateIconIndirect makes copies of
  // its own, so both are deleted here.
  if (info.hbmMask) ::DeleteObject(info.hbmMask);
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  return cursor;
}

}  // namespace orv::configurator
