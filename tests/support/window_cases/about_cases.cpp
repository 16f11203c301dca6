// The About box on either face: its window and components as designed, how it is shown, hidden
// and kept.
#include "form/window_design.h"
#include "window_case.h"

namespace routemill {
namespace {

// Holds the About box, driven through the window driver, against the design that AboutBoxDesign
// returns. SetUp opens the window and clicks the About button in the form, so a case begins with
// the box already shown; if it is not, the ASSERT in SetUp keeps the case's body from running.
// Clicks on the About button go to the form, while the results are read from the window, so the
// path from form to face is covered too.
class AboutCase : public WindowCase {
 protected:
  void SetUp() override {
    WindowCase::SetUp();
    Open();
    form_->Click(kAboutButton);
    ASSERT_TRUE(window_->AboutShown());
  }
};

TEST_F(AboutCase, WindowHasItsCaptionAndClientSize) {
  const TWindowDesign& design = AboutBoxDesign();
  EXPECT_EQ(window_->AboutTitle(), design.Caption);
  const TPlace client = window_->AboutClientArea();
  EXPECT_EQ(client.Width, design.ClientWidth);
  EXPECT_EQ(client.Height, design.ClientHeight);
}

TEST_F(AboutCase, ComponentsHaveTheirParentsPlacesAndTexts) {
  const TWindowDesign& design = AboutBoxDesign();
  for (const TComponentDesign& component : design.Components) {
    SCOPED_TRACE(component.Name);
    // A component without a designed parent must sit directly in the box, so the box's own name is
    // expected.
    EXPECT_EQ(window_->AboutParent(component.Name),
              component.Parent ? component.Parent : design.Name);
    const TPlace place = window_->AboutPlace(component.Name);
    EXPECT_EQ(place.Left, component.Left);
    EXPECT_EQ(place.Top, component.Top);
    if (component.Kind != TComponentKind::Icon) {
      EXPECT_EQ(place.Height, component.Height);
    }
    if (component.Caption) {
      EXPECT_EQ(window_->AboutCaption(component.Name), component.Caption);
    }
  }
  EXPECT_TRUE(window_->AboutHasIcon()) << "the program's icon";
}

TEST_F(AboutCase, EveryTextShowsWholeInOneSize) {
  // ProductName gives the size the others must match; the lower bound of 8 makes a uniform but
  // tiny size, such as 6, fail as well.
  const int size = window_->AboutTextSize("ProductName");
  EXPECT_GE(size, 8);
  for (const TComponentDesign& component : AboutBoxDesign().Components) {
    if (!component.Caption) continue;
    SCOPED_TRACE(component.Name);
    EXPECT_EQ(window_->AboutTextSize(component.Name), size);
    EXPECT_TRUE(window_->AboutTextFits(component.Name));
  }
}

TEST_F(AboutCase, AboutTwiceShowsOneBoxInFrontWithOKFocused) {
  // SetUp has already clicked once, so this is the second request for the box.
  form_->Click(kAboutButton);
  EXPECT_EQ(window_->AboutBoxesShown(), 1);
  EXPECT_TRUE(window_->AboutShown());
  EXPECT_TRUE(window_->AboutInFront());
  EXPECT_EQ(window_->AboutFocusName(), kAboutOkButton);
}

TEST_F(AboutCase, EnterHidesItEscapeDoesNotTheCloseBoxHidesIt) {
  window_->PressInAbout(TKey::Escape);
  EXPECT_TRUE(window_->AboutShown());
  window_->PressInAbout(TKey::Return);
  EXPECT_FALSE(window_->AboutShown());
  form_->Click(kAboutButton);
  window_->CloseAbout();
  EXPECT_FALSE(window_->AboutShown()) << "the close box hides it";
  form_->Click(kAboutButton);
  EXPECT_TRUE(window_->AboutShown()) << "the same box again";
}

TEST_F(AboutCase, ItKeepsThePlaceWhereItWasLeftAndComesBackFromBeingMinimised) {
  window_->MoveAbout(20, 30);
  // Read back after the move instead of expecting 20 and 30, as a window system may place the
  // frame slightly elsewhere.
  const TPlace moved = window_->AboutFrame();
  window_->ClickAboutOk();
  ASSERT_FALSE(window_->AboutShown());
  form_->Click(kAboutButton);
  EXPECT_EQ(window_->AboutFrame().Left, moved.Left);
  EXPECT_EQ(window_->AboutFrame().Top, moved.Top);
  window_->MinimiseAbout();
  // Without this the checks below would pass on a box that was never minimised.
  ASSERT_TRUE(window_->AboutMinimised());
  form_->Click(kAboutButton);
  EXPECT_FALSE(window_->AboutMinimised());
  EXPECT_TRUE(window_->AboutShown());
  EXPECT_EQ(window_->AboutFrame().Left, moved.Left);
}

}  // namespace
}  // namespace routemill
