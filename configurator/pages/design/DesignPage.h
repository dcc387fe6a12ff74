// The design page: the look of the position display (style, font, colours, gradient
// direction and smoothness) with a live preview that follows every change at once.
// Nothing here changes the settings before a save.
#pragma once

#include <string>
#include <vector>

#include "components/checkboxex/CheckBoxEx.h"
#include "components/colorpanel/ColorPanel.h"
#include "components/gradbox/GradBox.h"
#include "configurator/pages/design/ColorButton.h"
#include "configurator/pages/design/PreviewFrame.h"
#include "configurator/pages/PageContents.h"
#include "core/settings/EstablishCtrl.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Font.h"
#include "forms/GroupBox.h"
#include "forms/Panel.h"
#include "forms/UpDown.h"

namespace orv::configurator {

// The sample of the position display's text shown in the preview.
extern const wchar_t* const kPreviewCaption;

class DesignPage : public PageContents {
 public:
  bool Build(forms::Panel& sheet) override;
  // Also makes the colour panel.
  void Load(settings::TEstablishCtrl& establish) override;
  void Save(settings::TEstablishCtrl& establish) const override;
  // The page has become the shown one: the font list is filled the first time (the
  // installed fonts are asked for only then).
  void Shown() override;
  // The display settings changed: the preview is drawn anew.
  void DisplayChanged();
  // Laid out again at another scale: the B, I and U captions' fonts are made for it.
  void DpiChanged() override;

  forms::ComboBox& ComboDsnStyle() { return *style_; }
  forms::ComboBox& ComboDsnFontName() { return *fontName_; }
  forms::Edit& EditDsnFontSize() { return *fontSize_; }
  forms::UpDown& UpDownDsnFontSize() { return *fontSizeSpin_; }
  ColorButton& BitBtnDsnFontColor() { return *fontColor_; }
  components::TCheckBoxEx& PLCheckDsnFontBold() { return *bold_; }
  components::TCheckBoxEx& PLCheckDsnFontItalic() { return *italic_; }
  components::TCheckBoxEx& PLCheckDsnFontUnder() { return *underline_; }
  ColorButton& BitBtnDsnGraBeginColor() { return *beginColor_; }
  ColorButton& BitBtnDsnGraEndColor() { return *endColor_; }
  forms::ComboBox& ComboDsnGraDirection() { return *direction_; }
  forms::Edit& EditDsnGraSmooth() { return *smooth_; }
  forms::UpDown& UpDownDsnGraSmooth() { return *smoothSpin_; }
  forms::Panel& PanelDsnPreview() { return *preview_; }
  PreviewFrame& PanelDsnImitation() { return *frame_; }
  components::TGradBox& GradBoxDsnImitation() { return *box_; }
  components::TColorPanel* ColorPanel() { return colorPanel_; }
  const forms::FontSpec& PreviewFont() const { return font_; }

 private:
  // The member tables (DesignPage.cpp) that Build, Load and Save all go by: each control
  // with the setting it shows.
  struct ListRow {  // a drop-down list of `count` items and its stored item
    forms::ComboBox* DesignPage::*list;
    uint8_t settings::TEstablishDesignInfo::*setting;
    int count;
  };
  struct ColorRow {  // a colour button of the gradient and its stored colour
    ColorButton* DesignPage::*button;
    settings::TColor settings::TEstablishDesignInfo::*setting;
  };
  struct StyleRow {  // a push button of the font's style and its flag in the working font
    components::TCheckBoxEx* DesignPage::*box;
    bool forms::FontSpec::*flag;
    int left;
    const wchar_t* caption;
    const wchar_t* hint;
    bool italic, underline;  // how its own caption is drawn
  };
  static const ListRow kLists[2];
  static const ColorRow kColors[2];
  static const StyleRow kStyles[3];

  bool BuildFontControls(forms::Panel& base);
  bool BuildGradientControls(forms::Panel& base);
  forms::Edit* SpinEdit(forms::Window& parent, int left, int top, const wchar_t* text,
                        forms::UpDown*& spin, int min, int max, int position);

  void SelectFontName();
  void ArrangePreview();
  void UpdatePreviewGradient();
  void BitBtnDsnColorClick(ColorButton& button);
  void ColorPanelSelect(components::TColorPanel& panel, COLORREF color);
  void EditDsnFontSizeChange();
  void EditDsnGraSmoothChange();

  forms::Panel* base_ = nullptr;
  forms::Panel* preview_ = nullptr;
  PreviewFrame* frame_ = nullptr;
  components::TGradBox* box_ = nullptr;
  forms::ComboBox* style_ = nullptr;
  forms::ComboBox* fontName_ = nullptr;
  forms::Edit* fontSize_ = nullptr;
  forms::UpDown* fontSizeSpin_ = nullptr;
  ColorButton* fontColor_ = nullptr;
  components::TCheckBoxEx* bold_ = nullptr;
  components::TCheckBoxEx* italic_ = nullptr;
  components::TCheckBoxEx* underline_ = nullptr;
  ColorButton* beginColor_ = nullptr;
  ColorButton* endColor_ = nullptr;
  forms::ComboBox* direction_ = nullptr;
  forms::Edit* smooth_ = nullptr;
  forms::UpDown* smoothSpin_ = nullptr;
  forms::FontSpec font_;  // the working copy of the position display's font
  std::vector<win::UniqueFont> captionFonts_;  // of the B, I and U buttons
  std::vector<std::wstring> fontNames_;
  bool fontsListed_ = false;
  components::TColorPanel* colorPanel_ = nullptr;
  ColorButton* colorOpener_ = nullptr;  // the colour button that opened the panel last
};

}  // namespace orv::configurator
