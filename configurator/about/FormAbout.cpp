#include "configurator/about/FormAbout.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>

#include "components/gradbox/GradBox.h"
#include "forms/Button.h"
#include "forms/Dpi.h"
#include "forms/Font.h"
#include "forms/GraphicControl.h"
#include "forms/Panel.h"
#include "win/base/ProgramFolder.h"
#include "win/help/Help.h"

namespace orv::configurator {

const wchar_t* const kAboutVersion = L"Version 3.12 ";

namespace {

using forms::Placement;
using forms::Scale;

// The program's icon, designed 32x32: drawn at the size its bounds give it, from the
// icon's image of that size.
class IconPicture : public forms::GraphicControl {
 public:
  explicit IconPicture(forms::Window& parent) : forms::GraphicControl(parent, false) {}
  void Paint(HDC dc) override {
    const int size = Width();
    HICON icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), L"MAINICON",
                                                 IMAGE_ICON, size, size, LR_SHARED));
    if (!icon) icon = ::LoadIconW(nullptr, IDI_APPLICATION);
    ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  }
};

// The box is designed as a 340x180 window at 96 dpi. Its client area is that less the
// frame the system draws, in design units; it is scaled, and the frame added at the size
// the system draws it now.
SIZE BoxWindowSize(DWORD style, DWORD exStyle) {
  constexpr int kDesignWidth = 340, kDesignHeight = 180;
  RECT frame{0, 0, 0, 0};
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  const int designFrameWidth = ::MulDiv(frameWidth, 96, forms::ScreenDpi());
  const int designFrameHeight = ::MulDiv(frameHeight, 96, forms::ScreenDpi());
  return SIZE{Scale(kDesignWidth - designFrameWidth) + frameWidth,
              Scale(kDesignHeight - designFrameHeight) + frameHeight};
}

// Pixels measured at the current scale as design units, rounded up: scaled back they
// cover the pixels again.
int ToDesign(int pixels) {
  const int dpi = forms::UiDpi();
  return (pixels * 96 + dpi - 1) / dpi;
}

// The texts of the box. The links lead to what comes with the program: its help document
// and its folder.
const wchar_t* const kSubtitle = L"Window Position Controller";
const wchar_t* const kProduct = L"Orvandel";
const wchar_t* const kPlatform = L"for Win32";
const wchar_t* const kNotice = L"本ソフトウェアは無保証で提供されます。";
const wchar_t* const kHelpLinkText = L"ヘルプ (Orvan.help.txt)";
const wchar_t* const kFolderLinkText = L"プログラムのフォルダを開く";
const wchar_t* const kSerif = L"ＭＳ Ｐ明朝";

// The width a label needs to show `text` in `font` in full: its advance, and for an italic
// face the slant of its last glyph beyond that.
int LabelWidth(HFONT font, const wchar_t* text, bool italic) {
  orv::win::WindowDc screen(nullptr);
  orv::win::SelectedObject selected(screen.get(), font);
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(screen.get(), text, static_cast<int>(std::wcslen(text)), &size);
  return size.cx + (italic ? size.cy / 3 : 0) + 1;
}

}  // namespace

LinkLabel::LinkLabel() {
  On(WM_SETCURSOR, [](const forms::Message&) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return forms::Handled(TRUE);
  });
}

forms::Reply LinkLabel::Reflected(const forms::Message& msg) {
  if (msg.id == WM_CTLCOLORSTATIC) {
    HDC dc = reinterpret_cast<HDC>(msg.wParam);
    ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
    ::SetBkMode(dc, TRANSPARENT);
    return forms::Handled(reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE)));
  }
  if (msg.id == WM_COMMAND && HIWORD(msg.wParam) == STN_CLICKED) {
    if (onClick) onClick();
    return forms::Handled();
  }
  return forms::NotHandled();
}

int TFormAbout::ShowModalOnce(forms::Application& app, HWND owner) {
  auto& box = app.Own<TFormAbout>(app);
  int result = box.Create(owner) ? box.ShowModal() : IDCANCEL;
  app.Free(box);  // closed: the box is gone, the next one is made anew
  return result;
}

// Moved to a monitor of another scale: everything is made again at that monitor's scale,
// with its fonts, at the place the system suggests.
void TFormAbout::LayOutForDpi(int dpi, const RECT* suggested) {
  const forms::ScopedUiDpi scale(dpi);
  ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(forms::UiFont()), FALSE);
  DestroyComponents();
  fonts_.clear();
  const SIZE size = BoxWindowSize(static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_STYLE)),
                                  static_cast<DWORD>(::GetWindowLongW(Handle(), GWL_EXSTYLE)));
  ::SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  if (BuildContents()) FormShow();
}

bool TFormAbout::Create(HWND owner) {
  forms::FormParams p;
  p.className = kClassName;
  p.caption = L"バージョン情報";
  p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  p.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  const SIZE size = BoxWindowSize(p.style, p.exStyle);
  p.width = size.cx;
  p.height = size.cy;
  p.owner = owner;
  if (!CreateCentred(p)) return false;
  ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(forms::UiFont()), FALSE);
  On(WM_COMMAND, [this](const forms::Message& m) {
    // Enter and Escape, through the form's dialog keys.
    if (LOWORD(m.wParam) == IDOK) BtnOkClick();
    else if (LOWORD(m.wParam) == IDCANCEL) EndModal(IDCANCEL);
    else return forms::NotHandled();
    return forms::Handled();
  });
  if (!BuildContents()) return false;
  FormShow();
  return true;
}

bool TFormAbout::BuildContents() {
  auto font = [this](int pixels, bool bold, bool italic, bool underline, const wchar_t* face) {
    forms::FontSpec fontSpec;
    if (face) fontSpec.name = face;
    fontSpec.pixels = Scale(pixels);
    fontSpec.bold = bold;
    fontSpec.italic = italic;
    fontSpec.underline = underline;
    fonts_.push_back(forms::CreateFontFrom(fontSpec));
    return fonts_.back().get();
  };

  // The framed area; everything but the OK button lies on it (positions are the box's).
  auto& frame = Own<forms::Panel>();
  forms::PanelStyle frameStyle;
  frameStyle.bevelOuter = forms::Bevel::kLowered;
  frameStyle.bevelInner = forms::Bevel::kRaised;
  if (!frame.Create(Placement{this, 8, 8, 317, 113}, frameStyle)) return false;
  auto at = [&](int l, int t, int w, int h) { return Placement{&frame, l - 8, t - 8, w, h}; };

  auto& icon = Own<IconPicture>(frame);
  icon.SetBounds(RECT{Scale(12), Scale(8), Scale(12 + 32), Scale(8 + 32)});

  // The title row: the product name, "for Win32" and the version, each label as wide as its
  // text in its own face. The row keeps its places where the texts fit; a wider face moves
  // the version left to stay inside the frame, and "for Win32" with it, so that neither is
  // cut off.
  HFONT productFont = font(19, true, true, false, kSerif);
  HFONT platformFont = font(11, false, false, false, kSerif);
  HFONT versionFont = font(12, true, true, false, kSerif);
  constexpr int kFrameInnerRight = 8 + 317 - 2;  // inside the frame's two bevels
  constexpr int kGap = 4;
  const int productWidth = ToDesign(LabelWidth(productFont, kProduct, true));
  const int platformWidth = ToDesign(LabelWidth(platformFont, kPlatform, false));
  const int versionWidth = ToDesign(LabelWidth(versionFont, kAboutVersion, true));
  const int versionLeft = std::max(std::min(246, kFrameInnerRight - versionWidth),
                                   64 + productWidth + platformWidth + 2 * kGap);
  const int platformLeft = std::min(188, versionLeft - kGap - platformWidth);

  struct Text {
    int l, t, w, h;
    const wchar_t* text;
    HFONT font;
    UINT align;
  };
  const Text texts[] = {
      {64, 18, 200, 13, kSubtitle, nullptr, SS_LEFT},
      {64, 32, productWidth, 21, kProduct, productFont, SS_LEFT},
      {platformLeft, 36, platformWidth, 13, kPlatform, platformFont, SS_LEFT},
      {16, 58, 301, 15, kNotice, font(12, false, false, false, kSerif), SS_CENTER},
  };
  for (const Text& t : texts) {
    auto& label = Own<forms::Label>();
    if (!label.Create(at(t.l, t.t, t.w, t.h), forms::LabelStyle{t.text, false, t.align})) return false;
    if (t.font) label.SetFont(t.font);
  }
  version_ = &Own<forms::Label>();
  if (!version_->Create(at(versionLeft, 35, versionWidth, 14), forms::LabelStyle{L"", false, SS_LEFT}))
    return false;
  version_->SetFont(versionFont);

  auto& rule = Own<forms::Panel>();
  forms::PanelStyle ruleStyle;
  ruleStyle.bevelOuter = forms::Bevel::kLowered;
  if (!rule.Create(at(16, 76, 301, 2), ruleStyle)) return false;

  HFONT linkFont = font(12, true, false, true, nullptr);
  const wchar_t* const linkTexts[] = {kHelpLinkText, kFolderLinkText};
  for (int i = 0; i < 2; ++i) {
    links_[i] = &Own<LinkLabel>();
    if (!links_[i]->Create(at(28, 85 + 15 * i, 180, 14), forms::LabelStyle{linkTexts[i]})) return false;
    links_[i]->SetFont(linkFont);
    links_[i]->onClick = [this, i] { LinkClick(i); };
  }

  // The banner: the product name on a small gradient; it leads where the second link does.
  auto& bannerPanel = Own<forms::Panel>();
  forms::PanelStyle bannerStyle;
  bannerStyle.bevelOuter = forms::Bevel::kNone;
  if (!bannerPanel.Create(at(220, 84, 88, 31), bannerStyle)) return false;
  bannerPanel.On(WM_SETCURSOR, [](const forms::Message&) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return forms::Handled(TRUE);
  });
  auto& banner = Own<components::TGradBox>(bannerPanel);
  banner.SetBounds(RECT{0, 0, Scale(88), Scale(31)});
  banner.SetStartColor(RGB(0, 0, 160));
  banner.SetEndColor(RGB(0, 160, 200));
  banner.SetDirection(components::gdHorizontal);
  banner.SetGradStep(44);
  forms::FontSpec bannerFont;
  bannerFont.name = kSerif;
  bannerFont.pixels = Scale(14);
  bannerFont.bold = true;
  bannerFont.italic = true;
  bannerFont.color = RGB(255, 255, 255);
  banner.SetFont(bannerFont);
  banner.SetCaption(kProduct);
  bannerPanel.onMouseUp = [this](int button, POINT) {
    if (button == VK_LBUTTON) LinkClick(1);
  };

  auto& ok = Own<forms::Button>();
  if (!ok.Create(Placement{this, 122, 128, 100, 22}, forms::ButtonStyle{L"OK", nullptr, true})) return false;
  ok.onClick = [this] { BtnOkClick(); };
  ok.SetFocus();
  return true;
}

void TFormAbout::FormShow() { version_->SetText(kAboutVersion); }

void TFormAbout::BtnOkClick() { EndModal(IDOK); }

void TFormAbout::LinkClick(int link) {
  if (link == 0) {
    help::HelpCommand(Handle(), win::BesideProgram(L"Orvan.HLP"), HELP_CONTENTS, 0);
    return;
  }
  // The program's own folder, opened by the shell.
  std::wstring folder = win::ProgramFolder();
  ::ShellExecuteW(Handle(), nullptr, folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace orv::configurator
