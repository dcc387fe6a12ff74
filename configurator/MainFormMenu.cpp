// The settings window's popup menu (also the floating finder window's): captions,
// shortcuts and hints, and what each item does.
#include "configurator/MainForm.h"
#include "win/base/Trace.h"

namespace orv::configurator {

using orv::forms::Ctrl;
using orv::forms::MenuItem;

namespace {

MenuItem Separator() { return MenuItem{}; }

// The name is how an item is found again later: OnCommand's kCmdAbout calls
// PopupMenuMain->Click("PMenuItemAbout"), so renaming an item here breaks that path.
MenuItem Item(const char* name, const wchar_t* caption, orv::forms::Shortcut shortcut,
              const wchar_t* hint, std::function<void()> onClick) {
  MenuItem item;
  item.name = name;
  item.caption = caption;
  item.shortcut = shortcut;
  item.hint = hint;
  item.onClick = std::move(onClick);
  return item;
}

}  // namespace

void MainForm::BuildMenu() {
  MenuItem alwaysShowFinder =
      Item("PMenuItemAllwayShowFinder", L"ﾃﾞｽｸﾄｯﾌﾟﾋﾞｭｰｱを常に表示する", Ctrl('T'),
           L"デスクトップビューアをウィンドウ情報の登録ページ内に常に表示させます。",
           [this] { ToggleFinderDock(); });
  // Starts ticked, which places the finder panel on the entry page; FinderDocked and SaveFormState
  // read the dock state from it.
  alwaysShowFinder.checked = true;
  // The help item has no action of its own: its two items form a submenu, and WM_MENUSELECT shows
  // no hint while a popup is highlighted.
  MenuItem help = Item("PMenuItemHelp", L"ﾍﾙﾌﾟ", {}, L"", nullptr);
  // Item help posts SC_CONTEXTHELP: the next click on a control arrives as WM_HELP, and
  // BindMessages walks up from it to the nearest control with a helpContext.
  help.items = {
      Item("PMenuItemHelpTopic", L"ﾄﾋﾟｯｸの検索", {}, L"ヘルプのトピックを表示します。",
           [this] { ShowHelpContents(); }),
      Item("PMenuItemHelpPopup", L"項目のﾍﾙﾌﾟ...", {},
           L"項目を指定する状態にし、項目を指定するとチップヘルプを表示します。",
           [this] { Post(WM_SYSCOMMAND, SC_CONTEXTHELP, 0); }),
  };
  // Refresh is posted as kCmdViewerRefresh rather than called, so OnCommand runs it after the menu
  // click's handling has returned; the last three items do the same as the panel buttons.
  PopupMenuMain = &Own<orv::forms::PopupMenu>(std::vector<MenuItem>{
      Item("PMenuItemFindWin", L"ｳｨﾝﾄﾞｳの検索", Ctrl('F'), L"デスクトップビューを表示します。",
           [this] { FindWindowCommand(); }),
      Item("PMenuItemRefreshDesktopView", L"ﾃﾞｽｸﾄｯﾌﾟﾋﾞｭｰｱ最新表示", Ctrl('R'),
           L"デスクトップビューアを最新の状況に更新します。",
           [this] { Post(WM_COMMAND, MAKEWPARAM(kCmdViewerRefresh, 0), 0); }),
      Separator(),
      alwaysShowFinder,
      Separator(),
      help,
      Item("PMenuItemAbout", L"ﾊﾞｰｼﾞｮﾝ情報...", {}, L"バージョン情報を表示します。",
           [this] { ShowAbout(); }),
      Separator(),
      Item("PMenuItemSave", L"適用", Ctrl('S'), L"設定内容を保存します。[適用]ボタンと同じです。",
           [this] { ApplyClick(); }),
      Item("PMenuItemCancel", L"終了", {},
           L"設定内容を破棄して設定画面を終了します。[終了]ボタンと同じです。",
           [this] { CancelClick(); }),
      Item("PMenuItemExit", L"保存終了", Ctrl('Q'),
           L"設定内容を保存して設定画面を終了します。[OK]ボタンと同じです。",
           [this] { ExitClick(); }),
  });
}

}  // namespace orv::configurator
