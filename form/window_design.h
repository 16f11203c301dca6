#pragma once
// The design of the program's two windows, without any toolkit: every component's kind, parent,
// place, size and caption, the tab order, the window's size and caption, the rows of the
// drop-down lists and the slider's steps. Both faces build their controls from it, so a new
// component is one row here. Places are in pixels at 96 pixels per inch; a face scales them.
// Captions are UTF-8 literals.
#include <span>
#include <string_view>

#include "form/components.h"

namespace routemill {

enum class TComponentKind {
  Group,          // a group box with a caption that holds components
  Panel,          // a panel with a raised bevel that holds components, hidden at first
  SunkenPanel,    // a panel with a lowered outer bevel that holds components
  Label,          // one line of text
  WrappedLabel,   // text broken into lines at its width
  Icon,           // the program's icon at its natural size
  Edit,           // single line, no length limit
  Memo,           // several lines, word wrap, no scroll bars, Enter starts a new line
  PushButton,     // Enter clicks it while it has the focus
  DefaultButton,  // the window's default button: Enter anywhere clicks it
  CheckBox,       // a box with its caption beside it
  ColorList,      // drop-down list of colour entries without edit part
  WidthList,      // drop-down list with an edit part
  TrackBar,       // horizontal slider, ticks below
};

struct TComponentDesign {
  const char* Name;  // the designer name, which the control carries
  TComponentKind Kind;
  const char* Parent;  // nullptr: the window itself
  int Left, Top, Width, Height;
  const char* Caption;  // nullptr for none
};

// A window's face-independent design. Components come in stacking order, bottom to top among
// siblings; a parent comes before its children.
struct TWindowDesign {
  const char* Name;
  const char* Caption;
  int ClientWidth, ClientHeight;
  const char* FontFamily;  // the first choice; a face takes the closest face it has
  int FontPoints;
  std::span<const TComponentDesign> Components;
  std::span<const char* const> TabOrder;  // the designer names that take the focus, in order
};

// A font size in points as the pixel height it has at 96 pixels per inch, rounded.
inline constexpr int PixelsAt96Dpi(int points) { return (points * 96 + 36) / 72; }

const TWindowDesign& MainWindowDesign();
const TWindowDesign& AboutBoxDesign();

// The component of a design by its designer name; nullptr when there is none.
const TComponentDesign* FindComponent(const TWindowDesign& design, std::string_view name);

// A control's place and size in its parent, in pixels.
struct TBounds {
  int Left, Top, Width, Height;
};

// How far a grown control keeps from its parent's right edge (a group box's frame).
inline constexpr int kParentEdgeMargin = 2;

// Where a control goes whose caption needs needed_width × needed_height pixels in the font it is
// shown in: at its designed place and size when the caption fits; else grown right and down to
// fit it. A control that would then pass its parent's right edge (parent_width wide, less the
// edge margin) moves left just as far as it must.
TBounds FittedBounds(TBounds designed, int needed_width, int needed_height, int parent_width);

// The rows of a drop-down list: how many show at once and how high each is.
struct TListRows {
  int Visible;
  int Height;
};
inline constexpr TListRows kColorListRows{8, 16};
inline constexpr TListRows kWidthListRows{TWidthBox::kItemCount, 13};

struct TSliderDesign {
  int Min, Max;
  int TickInterval;
  int LineStep, PageStep;
  int ThumbLength;
};
inline constexpr TSliderDesign kTrackBarDesign{TTrackBar::kMin, TTrackBar::kMax, 16, 1, 0, 14};

// The box and caption of a check box: a 13-pixel box and its caption 4 pixels beside it.
inline constexpr int kCheckBoxIndicator = 13;
inline constexpr int kCheckBoxSpacing = 4;

// A push button's caption needs this much room beside its text for the button's frame.
inline constexpr int kButtonTextMargin = 6;

// What the main window's components without a state are, by meaning.
inline constexpr const char* kFilesGroup = "GroupBox1";
inline constexpr const char* kSettingsGroup = "GroupBox2";
inline constexpr const char* kInputFileLabel = "Label1";
inline constexpr const char* kOutputFileLabel = "Label2";
inline constexpr const char* kFolderNameLabel = "Label3";
inline constexpr const char* kLineColorLabel = "Label4";
inline constexpr const char* kPlacemarkNameLabel = "Label5";
inline constexpr const char* kLineWidthLabel = "Label6";
inline constexpr const char* kDescriptionLabel = "Label7";
inline constexpr const char* kTransparencyLabel = "Label8";
inline constexpr const char* kNameExpressionLabel = "Label9";
inline constexpr const char* kNameTemplateLabel = "Label10";
inline constexpr const char* kFileExpressionLabel = "Label11";
inline constexpr const char* kFileTemplateLabel = "Label12";

// The About box's components by meaning.
inline constexpr const char* kAboutPanel = "Panel1";
inline constexpr const char* kAboutOkButton = "OKButton";
inline constexpr const char* kAboutIcon = "Image1";
inline constexpr const char* kAboutComments = "Comments";

}  // namespace routemill
