// Both faces build the window and the About box from the one design: every component at its
// designed place (the same on both faces), every caption whole in the designed font and in
// another one, and pictures of
// both for looking at the layout (written to <build>/screenshots/).
#include <algorithm>

#include "convert/color_entries.h"
#include "form/window_design.h"
#include "window_case.h"

namespace routemill {
namespace {

// A face without Tahoma gives one of another width.
constexpr const char* kOtherFamily = "DejaVu Sans";

class DesignCase : public WindowCase, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WindowCase::SetUp();
    WriteFile("routemill.ini", "[googleearth]\neah=1\ncolor=255\ntrans=128\n");
    Open();
    if (GetParam()) window_->UseFontFamily(GetParam());
  }
  std::string Picture(const char* name) const {
    return std::string(name) + (GetParam() ? "-dejavu" : "") + ".png";
  }
};

// The room beside a caption that the control's own parts take.
int CaptionMargin(TComponentKind kind) {
  return kind == TComponentKind::CheckBox ? kCheckBoxIndicator + kCheckBoxSpacing : 0;
}

int ParentWidth(const TComponentDesign& design) {
  const TWindowDesign& window = MainWindowDesign();
  return design.Parent ? FindComponent(window, design.Parent)->Width : window.ClientWidth;
}

TEST_P(DesignCase, EveryComponentLiesAtItsDesignedPlaceAtLeastItsDesignedSize) {
  for (const TComponentDesign& design : MainWindowDesign().Components) {
    SCOPED_TRACE(design.Name);
    ASSERT_TRUE(window_->Has(design.Name));
    const TPlace place = window_->Place(design.Name);
    if (GetParam()) {
      EXPECT_LE(place.Left, design.Left) << "a grown control moves left only to stay inside";
    } else {
      EXPECT_EQ(place.Left, design.Left);
    }
    EXPECT_EQ(place.Top, design.Top);
    EXPECT_GE(place.Width, design.Width);
    if (design.Kind != TComponentKind::ColorList && design.Kind != TComponentKind::WidthList) {
      EXPECT_GE(place.Height, design.Height);
    }
    if (design.Caption) {
      EXPECT_EQ(window_->Caption(design.Name), design.Caption);
    }
  }
}

TEST_P(DesignCase, NoCaptionIsCut) {
  for (const TComponentDesign& design : MainWindowDesign().Components) {
    const bool single_line = design.Kind == TComponentKind::Label ||
                             design.Kind == TComponentKind::CheckBox ||
                             design.Kind == TComponentKind::PushButton;
    if (!design.Caption || !single_line) continue;
    SCOPED_TRACE(design.Name);
    const TPlace text = window_->CaptionExtent(design.Name);
    const TPlace place = window_->Place(design.Name);
    EXPECT_LE(text.Width + CaptionMargin(design.Kind), place.Width);
    EXPECT_LE(text.Height, place.Height);
    EXPECT_LE(place.Left + place.Width, ParentWidth(design)) << "inside its parent";
  }
}

TEST_P(DesignCase, TheOpenColourListShowsEveryNameWhole) {
  window_->Focus("ColorBox1");
  const int widest = window_->OpenListWidth("ColorBox1");
  TPlace widest_name{};
  for (std::size_t index = 0; index < ColorEntries().size(); ++index) {
    form_->ColorEntryChosen(static_cast<int>(index), false);
    const TPlace name = window_->CaptionExtent("ColorBox1");
    if (name.Width > widest_name.Width) widest_name = name;
  }
  // The colour square (an entry's height) and the gap before the name come first.
  EXPECT_GE(widest, widest_name.Width + kColorListRows.Height + 4);
}

TEST_P(DesignCase, SavesEveryPanelStateAndTheAboutBox) {
  EXPECT_TRUE(window_->SaveWindowPicture(Picture("main-window")));
  form_->CheckBoxChanged(kNamePanelBox, true);
  EXPECT_TRUE(window_->SaveWindowPicture(Picture("main-window-name-panel")));
  form_->CheckBoxChanged(kFilePanelBox, true);
  EXPECT_TRUE(window_->SaveWindowPicture(Picture("main-window-file-panel")));
  form_->CheckBoxChanged(kFilePanelBox, false);
  EXPECT_TRUE(window_->SaveListPicture("ColorBox1", Picture("colour-list-open")));
  form_->Click(kAboutButton);
  EXPECT_TRUE(window_->SaveAboutPicture(Picture("about-box")));
}

INSTANTIATE_TEST_SUITE_P(Fonts, DesignCase, ::testing::Values(nullptr, kOtherFamily),
                         [](const auto& font) {
                           return std::string(font.param ? "OtherFont" : "DesignedFont");
                         });

}  // namespace
}  // namespace routemill
