#include "resident/ResidentTray.h"

#include <shellapi.h>

#include "forms/Dpi.h"


namespace orv::resident {
namespace {

struct ItemSpec {
  const wchar_t* caption;
  TrayTag tag;
  const wchar_t* hint;  // "NoIcon": drawn without an image
};

// The tray menu, top to bottom.
constexpr ItemSpec kItems[] = {
    {kPauseCaptionUnavailable, kTagPause, L""},
    {L"-", kTagNone, L""},
    {L"全ｳｨﾝﾄﾞｳ位置のｽﾅｯﾌﾟ(&S)", kTagSnapPositions, L""},
    {L"全ｳｨﾝﾄﾞｳｻｲｽﾞのｽﾅｯﾌﾟ(&Z)", kTagSnapSizes, L""},
    {L"登録情報の反映(&F)", kTagReflect, L""},
    {L"ﾃﾞｽｸﾄｯﾌﾟのﾘﾌﾚｯｼｭ(&E)", kTagRefreshDesktop, L""},
    {L"-", kTagNone, L""},
    {L"ﾌﾟﾛﾊﾟﾃｨ(&R)...", kTagProperties, L""},
    {L"ﾍﾙﾌﾟ(&H)", kTagHelp, L""},
    {L"-", kTagNone, L""},
    {L"終了(&X)", kTagQuit, L"NoIcon"},
    {L"-", kTagNone, L""},
    {L"Orvandel V3.12  ウィンドウ配置ユーティリティ", kTagNone, L""},
};

// The item images by tag (the image list's order).
constexpr const wchar_t* kImageNames[] = {
    L"MENU_PAUSE",   L"MENU_SNAPPOS", L"MENU_SNAPSIZE", L"MENU_REFLECT",
    L"MENU_REFRESH", L"MENU_PROPERTY", L"MENU_HELP",    L"MENU_RESUME",
};

}  // namespace

ResidentTray::ResidentTray(orv::forms::Form& form, Handlers handlers)
    : form_(form),
      handlers_(std::move(handlers)),
      menu_(form.Own<orv::forms::PopupMenu>()),
      menuDpi_(orv::forms::ScreenDpi()) {
  BuildMenu();
}

ResidentTray::~ResidentTray() {
  // Ours to free, in the reverse order of making: the icon, the menu's drawing, the menu.
  FreeTrayIcon();
  if (cool_) form_.Free(*cool_);
  cool_ = nullptr;
  form_.Free(menu_);
  if (images_) ImageList_Destroy(images_);
}

void ResidentTray::BuildMenu() {
  for (const ItemSpec& row : kItems) {
    orv::forms::MenuItem item;
    item.caption = row.caption;
    item.tag = row.tag;
    item.hint = row.hint;
    if (row.tag != kTagNone) {
      TrayTag tag = row.tag;
      item.onClick = [this, tag] { handlers_(tag); };
    }
    menu_.Add(std::move(item));
  }
  // As designed: the pause item checked and disabled until the hooks work; properties is
  // the default until the settings say otherwise.
  orv::forms::MenuItem& pause = PauseItem();
  pause.checked = true;
  pause.enabled = false;
  menu_.Item(IndexOfTag(kTagProperties)).isDefault = true;
  menu_.Refresh();
}

int ResidentTray::IndexOfTag(TrayTag tag) const {
  for (int i = 0; i < menu_.Count(); ++i) {
    if (menu_.Item(i).tag == tag && !menu_.Item(i).IsSeparator()) return i;
  }
  return -1;
}

void ResidentTray::EnablePauseItem() {
  PauseItem().enabled = true;
  menu_.UpdateItem(IndexOfTag(kTagPause));
  if (cool_) cool_->OwnerDrawItem(IndexOfTag(kTagPause));
}

bool ResidentTray::TogglePauseItem() {
  orv::forms::MenuItem& item = PauseItem();
  item.checked = !item.checked;
  item.caption = item.checked ? kPauseCaptionResume : kPauseCaptionPause;
  const int index = IndexOfTag(kTagPause);
  menu_.UpdateItem(index);
  if (cool_) {
    for (auto& image : cool_->ItemImages) {
      if (image.MenuItem == index && showImages_) image.ImageIndex = item.checked ? kPausedImage : kTagPause;
    }
    cool_->OwnerDrawItem(index);
  }
  return item.checked;
}

void ResidentTray::UpdateDefaultMenu(int defaultMenu) {
  // A command's tag names its item; -1 (kTagInformation) names the information line, the
  // one row with that tag that is not a separator. One item at most is the default.
  bool marked = false;
  for (int i = 0; i < menu_.Count(); ++i) {
    orv::forms::MenuItem& item = menu_.Item(i);
    item.isDefault = !marked && !item.IsSeparator() && item.tag == defaultMenu;
    marked = marked || item.isDefault;
  }
  menu_.Refresh();
  // Rebuilding the items dropped their owner-drawn state.
  if (cool_) cool_->OwnerDrawAll();
}

void ResidentTray::TrayIconDblClick() {
  for (int i = 0; i < menu_.Count(); ++i) {
    if (menu_.Item(i).isDefault) {
      if (menu_.Item(i).enabled) menu_.Click(i);
      return;
    }
  }
}

void ResidentTray::CreateTrayIcon(bool visible, const std::wstring& tip) {
  // Our own icon and the pause picture, each at the small-icon size of the tray's monitor:
  // the icons hold a picture for each common scale, so none is stretched there.
  const int size = TrayIconSize();
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  normalIcon_.reset(static_cast<HICON>(::LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, 0)));
  pauseIcon_.reset(static_cast<HICON>(::LoadImageW(instance, L"Z_PAUSE", IMAGE_ICON, size, size, 0)));
  trayIcon_ = &form_.Own<orv::components::TTrayIcon>(form_.Handle());
  trayIcon_->SetVisible(visible);
  trayIcon_->SetIcon(normalIcon_.get());
  trayIcon_->RBPopupMenu = &menu_;
  trayIcon_->SetTipHelp(tip);
  trayIcon_->OnDblClick = [this] { TrayIconDblClick(); };
}

int ResidentTray::TrayIconSize() {
  // The tray's monitor; without a tray (yet), the primary one.
  POINT at{0, 0};
  if (HWND tray = ::FindWindowW(L"Shell_TrayWnd", nullptr)) {
    RECT r{};
    if (::GetWindowRect(tray, &r)) at = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  const int dpi = orv::forms::DpiOfPoint(at);
  using MetricsForDpiFn = int(WINAPI*)(int, UINT);
  static const auto metricsForDpi = reinterpret_cast<MetricsForDpiFn>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  if (metricsForDpi) {
    if (const int size = metricsForDpi(SM_CXSMICON, static_cast<UINT>(dpi))) return size;
  }
  return ::MulDiv(::GetSystemMetrics(SM_CXSMICON), dpi, orv::forms::ScreenDpi());
}

void ResidentTray::AddTipNotice(const std::wstring& notice) {
  if (trayIcon_) trayIcon_->SetTipHelp(trayIcon_->TipHelp() + L"\n" + notice);
}

void ResidentTray::ShowPaused(bool paused) {
  if (trayIcon_) trayIcon_->SetIcon(paused ? pauseIcon_.get() : normalIcon_.get());
}

void ResidentTray::SetIconVisible(bool visible) {
  if (trayIcon_) trayIcon_->SetVisible(visible);
}

void ResidentTray::FreeTrayIcon() {
  if (!trayIcon_) return;
  form_.Free(*trayIcon_);  // removes the icon from the notification area
  trayIcon_ = nullptr;
}

}  // namespace orv::resident
