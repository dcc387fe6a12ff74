/*
 * Builds the design page: a desktop-coloured preview of the position display, above controls for
 * its style, font, font colour, bold, italic and underline, and gradient. A working FontSpec,
 * font_, holds the font as it is edited; every font control writes into it, and Save turns it back
 * into the stored font. List, colour and smoothness values are read straight from their controls
 * on Save. The tables kLists, kColors and kStyles pair control members with setting members
 * through member pointers, so that Load, Save and the build loops walk them alike. Build must run
 * before Load, and the font list is filled only on the first showing.
 */
#include "configurator/pages/design/DesignPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "configurator/pages/common/AccelLabel.h"
#include "configurator/pages/common/PageBase.h"
#include "configurator/pages/design/FontNames.h"
#include "core/cfgpages/PageValues.h"
#include "core/cfgpages/PosViewStyle.h"
#include "forms/Dpi.h"
#include "win/base/Cp932.h"

namespace orv::configurator {

// Also measured in ArrangePreview to size the preview frame around it.
const wchar_t* const kPreviewCaption = L"(0000,0000)-(0000,0000) 0000x0000";

// Each row ties a combo box member to the setting it stores and to the item count that
// ItemIndexOrFirst is given on load and save.
const DesignPage::ListRow DesignPage::kLists[2] = {
    {&DesignPage::style_, &settings::TEstablishDesignInfo::PosViewStyle,
     cfgpages::kPosViewStyleCount},
    {&DesignPage::direction_, &settings::TEstablishDesignInfo::GradationMode, 2},
};

// The gradient colours only; the font colour travels inside font_, not in a row of its own.
const DesignPage::ColorRow DesignPage::kColors[2] = {
    {&DesignPage::beginColor_, &settings::TEstablishDesignInfo::GradationStartColor},
    {&DesignPage::endColor_, &settings::TEstablishDesignInfo::GradationEndColor},
};

// The captions show what their button does: bold, italic, underlined.
const DesignPage::StyleRow DesignPage::kStyles[3] = {
    {&DesignPage::bold_, &forms::FontSpec::bold, 372, L"B", L"フォントを太字にします。",
     false, false},
    {&DesignPage::italic_, &forms::FontSpec::italic, 400, L"I ", L"フォントを斜体にします。",
     true, false},
    {&DesignPage::underline_, &forms::FontSpec::underline, 428, L"U",
     L"フォントに下線を加えます。", false, true},
};

namespace {

using cfgpages::kFontSizeRange;
using cfgpages::kSmoothRange;
using forms::Placement;
using settings::TEstablishFont;

constexpr DWORD kHelpPreview = 10080, kHelpStyle = 10081, kHelpFontName = 10082,
                kHelpFontSize = 10083, kHelpFontColor = 10084, kHelpFontStyle = 10085,
                kHelpGradColor = 10086, kHelpGradDirection = 10087, kHelpGradSmooth = 10088;
// The desktop's system colour, given as its index with the high bit set instead of as an RGB
// value.
constexpr COLORREF kDesktop = 0x80000000u | COLOR_DESKTOP;

// The name comes from code page 932, and each style bit becomes its own flag.
forms::FontSpec SpecOf(const TEstablishFont& font) {
  forms::FontSpec fontSpec;
  fontSpec.name = win::WideFromCp932(font.Name);
  fontSpec.points = font.Size;
  fontSpec.color = font.Color;
  fontSpec.bold = font.Style & settings::kFontBold;
  fontSpec.italic = font.Style & settings::kFontItalic;
  fontSpec.underline = font.Style & settings::kFontUnderline;
  fontSpec.strikeOut = font.Style & settings::kFontStrikeOut;
  return fontSpec;
}

// The inverse of SpecOf: Style is rebuilt from the four flags alone.
TEstablishFont FontOf(const forms::FontSpec& fontSpec) {
  TEstablishFont font;
  font.Name = win::Cp932FromWide(fontSpec.name);
  font.Size = fontSpec.points;
  font.Color = fontSpec.color;
  font.Style = static_cast<uint8_t>((fontSpec.bold ? settings::kFontBold : 0) |
                                    (fontSpec.italic ? settings::kFontItalic : 0) |
                                    (fontSpec.underline ? settings::kFontUnderline : 0) |
                                    (fontSpec.strikeOut ? settings::kFontStrikeOut : 0));
  return font;
}

// Edit texts are handed to ClampEditText in this narrow form.
std::string Narrow(const std::wstring& text) { return win::Cp932FromWide(text); }

}  // namespace

bool DesignPage::Build(forms::Panel& sheet) {
  // Every control hangs off the base panel; when it cannot be made, the whole page fails to build.
  base_ = MakePageBase(*this, sheet);
  if (!base_) return false;

  // The preview area: a sunken strip of desktop colour across the page.
  auto& dummy = Own<forms::Panel>();
  forms::PanelStyle dummyStyle;
  dummyStyle.bevelOuter = forms::Bevel::kLowered;
  if (!dummy.Create(Placement{base_, 0, 0, 480, 121}, dummyStyle)) return false;
  // Top-aligned, the strip keeps its designed height while its width follows the base; the inner
  // preview fills it.
  dummy.SetAlign(forms::Align::kTop);
  dummy.SetColor(kDesktop);
  dummy.helpContext = kHelpPreview;
  preview_ = &Own<forms::Panel>();
  forms::PanelStyle previewStyle;
  previewStyle.bevelOuter = forms::Bevel::kNone;
  if (!preview_->Create(Placement{&dummy, 0, 0, 480, 121}, previewStyle)) return false;
  preview_->SetAlign(forms::Align::kClient);
  preview_->SetColor(kDesktop);
  preview_->helpContext = kHelpPreview;
  frame_ = &Own<PreviewFrame>(*preview_);
  box_ = &Own<components::TGradBox>(*preview_);
  box_->SetCaption(kPreviewCaption);
  box_->SetBufferling(false);
  // Any size change centres the frame and the box again.
  preview_->onResize = [this] { ArrangePreview(); };

  if (!BuildFontControls(*base_) || !BuildGradientControls(*base_)) return false;
  // ArrangePreview returned early while style_ did not yet exist, so it runs here once every
  // control is made.
  ArrangePreview();
  return true;
}

forms::Edit* DesignPage::SpinEdit(forms::Window& parent, int left, int top, const wchar_t* text,
                                  forms::UpDown*& spin, int min, int max, int position) {
  auto& edit = Own<forms::Edit>();
  forms::EditStyle style;
  style.text = text;
  // Three characters hold the largest smoothness, 255.
  style.maxLength = 3;
  if (!edit.Create(Placement{&parent, left, top, 45, 20}, style)) return nullptr;
  spin = &Own<forms::UpDown>();
  // The spin sits right beside the edit, which keeps its designed width.
  if (!spin->Create(edit, {min, max, position, false, true})) return nullptr;
  // Null when either the edit or its spin could not be made; the spin itself is handed back
  // through `spin`.
  return &edit;
}

bool DesignPage::BuildFontControls(forms::Panel& base) {
  struct LabelRow { int left, top; const wchar_t* text; };
  const LabelRow labels[] = {{12, 145, L"ｽﾀｲﾙ(&S)"}};
  auto& styleLabel = Own<forms::Label>();
  style_ = &Own<forms::ComboBox>();
  std::vector<std::wstring> styles;
  // The style index is also the stored PosViewStyle value, so the captions are listed in that
  // order.
  for (int i = 0; i < cfgpages::kPosViewStyleCount; ++i)
    styles.push_back(win::WideFromCp932(cfgpages::LookOfStyle(i).caption));
  if (!CreateAccelLabel(styleLabel, Placement{&base, labels[0].left, labels[0].top, 100, 12}, labels[0].text) ||
      !style_->Create(Placement{&base, 12, 160, 213, 200}, styles))
    return false;
  style_->SetItemIndex(0);
  style_->hint = L"ポジション表示のスタイルです。";
  style_->helpContext = kHelpStyle;
  style_->onChange = [this] { ArrangePreview(); };

  auto& nameLabel = Own<forms::Label>();
  fontName_ = &Own<forms::ComboBox>();
  if (!CreateAccelLabel(nameLabel, Placement{&base, 12, 192, 100, 12}, L"ﾌｫﾝﾄ(&F)") ||
      !fontName_->Create(Placement{&base, 12, 208, 213, 240}))
    return false;
  fontName_->hint = L"ポジション表示に使用するフォントの名称です。";
  fontName_->helpContext = kHelpFontName;
  fontName_->onChange = [this] {
    // With no selection (index -1), the working font keeps its name.
    int i = fontName_->ItemIndex();
    if (i < 0) return;
    font_.name = fontName_->ItemText(i);
    ArrangePreview();
  };

  auto& sizeLabel = Own<forms::Label>();
  if (!CreateAccelLabel(sizeLabel, Placement{&base, 236, 192, 60, 12}, L"ｻｲｽﾞ(&Z)")) return false;
  // The size starts at 9 until Load puts in the stored one.
  fontSize_ = SpinEdit(base, 236, 208, L"9", fontSizeSpin_, kFontSizeRange.min, kFontSizeRange.max, 9);
  if (!fontSize_) return false;
  fontSize_->hint = fontSizeSpin_->hint = L"ポジション表示に使用するフォントのサイズです。(1-50)";
  fontSize_->helpContext = fontSizeSpin_->helpContext = kHelpFontSize;
  fontSize_->onChange = [this] { EditDsnFontSizeChange(); };

  auto& colorLabel = Own<forms::Label>();
  fontColor_ = &Own<ColorButton>();
  if (!CreateAccelLabel(colorLabel, Placement{&base, 308, 192, 50, 12}, L"色(&C)") ||
      !fontColor_->Create(Placement{&base, 308, 208, 52, 20}, {}))
    return false;
  fontColor_->hint = L"ポジション表示に使用するフォントの色です。";
  fontColor_->helpContext = kHelpFontColor;

  for (const StyleRow& row : kStyles) {
    components::TCheckBoxEx* box = &Own<components::TCheckBoxEx>();
    // The row's member pointer stores the new box in bold_, italic_ or underline_.
    this->*row.box = box;
    if (!box->Create(Placement{&base, row.left, 208, 25, 20}, row.caption,
                     components::TCheckBoxStyle::cbPushLike))
      return false;
    box->hint = row.hint;
    box->helpContext = kHelpFontStyle;
    // Each box writes its own FontSpec flag, captured as a member pointer, into the working font.
    box->onClick = [this, box, flag = row.flag] {
      font_.*flag = box->Checked();
      ArrangePreview();
    };
  }
  // Makes the caption fonts now; the window calls this again after a change of scale.
  DpiChanged();
  return true;
}

// The B, I and U captions in fonts made for the current scale.
void DesignPage::DpiChanged() {
  // The new fonts are made and set before the old ones are released, so no button keeps a
  // destroyed font.
  std::vector<win::UniqueFont> fonts;
  for (const StyleRow& row : kStyles) {
    forms::FontSpec face;
    face.pixels = forms::Scale(12);
    face.bold = true;
    face.italic = row.italic;
    face.underline = row.underline;
    fonts.push_back(forms::CreateFontFrom(face));
    (this->*row.box)->SetFont(fonts.back().get());
  }
  captionFonts_ = std::move(fonts);  // the old ones go once no button uses them
}

bool DesignPage::BuildGradientControls(forms::Panel& base) {
  auto& group = Own<forms::GroupBox>();
  if (!group.Create(Placement{&base, 12, 244, 377, 69}, L"ｸﾞﾗﾃﾞｰｼｮﾝ")) return false;
  const struct { int left; const wchar_t* text; } labels[] = {
      {12, L"開始色(&B)"}, {92, L"終了色(&E)"}, {172, L"方向(&D)"}, {300, L"滑らかさ(&M)"}};
  forms::Label* made[4];
  for (int i = 0; i < 4; ++i) made[i] = &Own<forms::Label>();
  // Each label is made just before the control it names, at the same left, so its accelerator
  // moves the focus to that control.
  auto label = [&](int i) {
    return CreateAccelLabel(*made[i], Placement{&group, labels[i].left, 20, 76, 12}, labels[i].text);
  };

  beginColor_ = &Own<ColorButton>();
  endColor_ = &Own<ColorButton>();
  if (!label(0) || !beginColor_->Create(Placement{&group, 12, 36, 52, 20}, {}) || !label(1) ||
      !endColor_->Create(Placement{&group, 92, 36, 52, 20}, {}))
    return false;
  beginColor_->hint = L"グラデーションの開始色です。グラデーションなしの場合この色が使用されます。";
  endColor_->hint = L"グラデーションの終了色です。";
  beginColor_->helpContext = endColor_->helpContext = kHelpGradColor;

  direction_ = &Own<forms::ComboBox>();
  if (!label(2) || !direction_->Create(Placement{&group, 172, 36, 101, 200}, {L"よこ", L"たて"}))
    return false;
  direction_->SetItemIndex(0);
  direction_->hint = L"グラデーションを行う方向です。";
  direction_->helpContext = kHelpGradDirection;
  direction_->onChange = [this] { UpdatePreviewGradient(); };

  if (!label(3)) return false;
  smooth_ = SpinEdit(group, 300, 36, L"30", smoothSpin_, kSmoothRange.min, kSmoothRange.max, 30);
  if (!smooth_) return false;
  smooth_->hint = smoothSpin_->hint = L"グラデーションの変化の度合いです。(1-255)";
  smooth_->helpContext = smoothSpin_->helpContext = kHelpGradSmooth;
  smooth_->onChange = [this] { EditDsnGraSmoothChange(); };

  // All three buttons start white so that each has a picture before Load. Their clicks share one
  // colour panel.
  for (ColorButton* button : {fontColor_, beginColor_, endColor_}) {
    button->SetColor(RGB(255, 255, 255));
    button->onClick = [this, button] { BitBtnDsnColorClick(*button); };
  }
  return true;
}

void DesignPage::Load(settings::TEstablishCtrl& establish) {
  const settings::TEstablishDesignInfo& d = establish.DesignInfo;
  font_ = SpecOf(d.Font);
  for (const ListRow& row : kLists)
    (this->*row.list)->SetItemIndex(cfgpages::ItemIndexOrFirst(d.*row.setting, row.count));
  SelectFontName();
  fontSizeSpin_->SetPosition(kFontSizeRange.Clamp(d.Font.Size));
  // For example, a stored size of 80 puts 50 in both the spin and the edit. The edit's change
  // handler then sets font_.points to 50, since SpecOf copied the raw 80.
  fontSize_->SetText(std::to_wstring(kFontSizeRange.Clamp(d.Font.Size)));
  for (const StyleRow& row : kStyles) (this->*row.box)->SetChecked(font_.*row.flag);
  fontColor_->SetColor(d.Font.Color);
  for (const ColorRow& row : kColors) (this->*row.button)->SetColor(d.*row.setting);
  // The colour panel is made on the first Load only, parented to the base panel; later loads reuse
  // it.
  if (!colorPanel_) {
    colorPanel_ = &Own<components::TColorPanel>(::GetModuleHandleW(nullptr));
    colorPanel_->Create(base_->Handle());
    colorPanel_->OnColorSelect = [this](components::TColorPanel& panel, COLORREF color) {
      ColorPanelSelect(panel, color);
    };
  }
  smoothSpin_->SetPosition(kSmoothRange.Clamp(d.GradationSmooth));
  smooth_->SetText(std::to_wstring(kSmoothRange.Clamp(d.GradationSmooth)));
  // Laid out once more, now that every loaded value is in place.
  ArrangePreview();
}

// The font (its colour and style buttons included) is saved from the working font, which
// every edit of it keeps up to date.
void DesignPage::Save(settings::TEstablishCtrl& establish) const {
  settings::TEstablishDesignInfo& d = establish.DesignInfo;
  d.Font = FontOf(font_);
  for (const ListRow& row : kLists) {
    // Mapped with the row's count, as on load.
    const int item = cfgpages::ItemIndexOrFirst((this->*row.list)->ItemIndex(), row.count);
    d.*row.setting = static_cast<uint8_t>(item);
  }
  for (const ColorRow& row : kColors) d.*row.setting = (this->*row.button)->Color();
  // The spin holds the value, which the edit's handler keeps inside kSmoothRange.
  d.GradationSmooth = smoothSpin_->Position();
}

void DesignPage::Shown() {
  // Screen fonts are listed only on the first showing; the flag keeps later showings from
  // refilling the list.
  if (fontsListed_) return;
  fontsListed_ = true;
  fontNames_ = ScreenFontNames();
  fontName_->SetItems(fontNames_);
  // Selects again now that the list exists; Load's call found fontNames_ empty and selected
  // nothing.
  SelectFontName();
}

// The working font's name selected in the list; nothing when it is not installed (the
// name is still saved as it was read).
void DesignPage::SelectFontName() {
  auto named = std::find(fontNames_.begin(), fontNames_.end(), font_.name);
  // A name that is not in the list gives -1, which clears the selection.
  fontName_->SetItemIndex(named == fontNames_.end() ? -1 : static_cast<int>(named - fontNames_.begin()));
}

void DesignPage::DisplayChanged() {
  // Both preview parts are repainted without being placed again.
  box_->Update();
  frame_->Invalidate();
}

void DesignPage::ArrangePreview() {
  // Both are null until Build makes them; resize notices during Build end here.
  if (!box_ || !style_) return;
  const cfgpages::PosViewLook& look = cfgpages::LookOfStyle(style_->ItemIndex());
  frame_->SetLook(look);
  box_->SetFont(font_);
  SIZE text = box_->TextExtent(kPreviewCaption);
  SIZE zero = box_->TextExtent(L"0");
  RECT area{};
  ::GetClientRect(preview_->Handle(), &area);
  // The frame is placed from the preview's client size, the caption's width and the height of one
  // digit.
  cfgpages::FramePlacement f = cfgpages::CentrePreviewFrame(area.right, area.bottom, text.cx, zero.cy);
  frame_->SetBounds(RECT{f.left, f.top, f.left + f.width, f.top + f.height});
  // The box lies inside the frame's bevel on every side. With a bevel of 2 and a 200x40 frame at
  // (10,10), the box spans (12,12)-(208,48).
  const int inset = frame_->BevelSize();
  box_->SetBounds(RECT{f.left + inset, f.top + inset, f.left + f.width - inset, f.top + f.height - inset});
  ::InvalidateRect(preview_->Handle(), nullptr, FALSE);
  // The step count depends on the box's new size, so the gradient is set after each placement.
  UpdatePreviewGradient();
}

void DesignPage::UpdatePreviewGradient() {
  if (!box_ || !smoothSpin_) return;
  box_->SetStartColor(beginColor_->Color());
  box_->SetEndColor(endColor_->Color());
  // Item 1 means vertical; any other index, none included, is horizontal.
  const bool vertical = direction_->ItemIndex() == 1;
  box_->SetDirection(vertical ? components::gdVertical : components::gdHorizontal);
  const int extent = vertical ? box_->Height() : box_->Width();
  // The steps come from the smoothness and the length the gradient runs along. Counts above 255
  // are capped to fit the byte, and zero or less keeps the previous step.
  const int steps = cfgpages::PreviewSteps(smoothSpin_->Position(), extent);
  if (steps > 0) box_->SetGradStep(static_cast<uint8_t>(std::min(steps, 255)));
}

void DesignPage::EditDsnFontSizeChange() {
  cfgpages::ClampedEdit v = cfgpages::ClampEditText(Narrow(fontSize_->Text()), fontSizeSpin_->Position(), kFontSizeRange);
  // When the text has to change, it is replaced and this call ends. SetText runs the handler
  // again, and the new text then passes.
  if (v.replacement) {
    fontSize_->SetText(win::WideFromCp932(*v.replacement));  // runs this handler again
    return;
  }
  fontSizeSpin_->SetPosition(v.value);
  // An unchanged size skips laying out the preview again.
  if (font_.points == v.value) return;
  font_.points = v.value;
  ArrangePreview();
}

void DesignPage::EditDsnGraSmoothChange() {
  cfgpages::ClampedEdit v = cfgpages::ClampEditText(Narrow(smooth_->Text()), smoothSpin_->Position(), kSmoothRange);
  if (v.replacement) {
    smooth_->SetText(win::WideFromCp932(*v.replacement));
    return;
  }
  smoothSpin_->SetPosition(v.value);
  UpdatePreviewGradient();
}

void DesignPage::BitBtnDsnColorClick(ColorButton& button) {
  if (!colorPanel_) return;
  // One panel serves all three buttons, so the button that opened it is kept to receive the chosen
  // colour.
  colorOpener_ = &button;
  RECT r;
  ::GetWindowRect(button.Handle(), &r);
  colorPanel_->SetCurrentColor(button.Color());
  // The panel drops down from the button's screen rectangle, starting at the button's colour.
  colorPanel_->DropDownFrom(r);
}

void DesignPage::ColorPanelSelect(components::TColorPanel&, COLORREF color) {
  if (!colorOpener_) return;
  colorOpener_->SetColor(color);
  // The page's root window is brought to the front again, and the focus goes back to the button
  // that opened the panel.
  HWND form = ::GetAncestor(base_->Handle(), GA_ROOT);
  ::SetForegroundWindow(form);
  colorOpener_->SetFocus();
  // Only the font colour lives in font_; UpdatePreviewGradient reads the gradient colours from
  // their buttons.
  if (colorOpener_ == fontColor_) {
    font_.color = color;
    box_->SetFont(font_);
  }
  UpdatePreviewGradient();
}

}  // namespace orv::configurator
