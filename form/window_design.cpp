/*
 * Lays out the main window and the About box as constant tables and works out how far a control
 * may grow for its caption. Components, their parents and the tab order refer to each other by
 * name, so a renamed component has to be renamed in its children's rows and in the tab order as
 * well. Each parent's row stands before its children's, which lets one pass from top to bottom
 * build a window. The tables are constants and the functions keep no state, so calls may come in
 * any order.
 */
#include "form/window_design.h"

#include <algorithm>

#include "form/user_dialogs.h"

namespace routemill {
namespace {

using enum TComponentKind;

// Stacking order bottom to top: a shown panel lies over both group boxes.
constexpr TComponentDesign kMainComponents[] = {
    {"GroupBox2", Group, nullptr, 8, 135, 313, 275, "Settings"},
    {"GroupBox1", Group, nullptr, 8, 8, 313, 121, "Files"},
    {"Button3", PushButton, nullptr, 232, 416, 89, 17, "Convert"},
    {"Button4", PushButton, nullptr, 137, 416, 89, 17, "Exit"},
    {"Button5", PushButton, nullptr, 8, 416, 89, 17, "About"},
    {"Panel2", Panel, nullptr, 24, 88, 284, 129, nullptr},
    {"Panel1", Panel, nullptr, 40, 207, 265, 129, nullptr},

    {"Label1", Label, "GroupBox1", 16, 26, 45, 13, "Input File"},
    {"Edit1", Edit, "GroupBox1", 16, 40, 249, 21, nullptr},
    {"Button1", PushButton, "GroupBox1", 271, 40, 29, 22, "..."},
    {"CheckBox3", CheckBox, "GroupBox1", 219, 27, 78, 12, "register .trk"},
    {"Label2", Label, "GroupBox1", 16, 67, 53, 13, "Output File"},
    {"Edit2", Edit, "GroupBox1", 16, 80, 249, 21, nullptr},
    {"Button2", PushButton, "GroupBox1", 271, 80, 29, 21, "..."},
    {"CheckBox5", CheckBox, "GroupBox1", 163, 68, 137, 12, "show Regular Expression"},

    {"Label3", Label, "GroupBox2", 16, 20, 70, 13, "Directoryname"},
    {"Edit3", Edit, "GroupBox2", 16, 32, 281, 21, nullptr},
    {"Label5", Label, "GroupBox2", 32, 59, 64, 13, "Polygonname"},
    {"Edit5", Edit, "GroupBox2", 32, 72, 265, 21, nullptr},
    {"CheckBox4", CheckBox, "GroupBox2", 160, 59, 137, 12, "show Regular Expression"},
    {"Label4", Label, "GroupBox2", 16, 102, 61, 13, "Polygoncolor"},
    {"ColorBox1", ColorList, "GroupBox2", 16, 115, 97, 22, nullptr},
    {"Label8", Label, "GroupBox2", 128, 104, 57, 13, "transparent"},
    {"TrackBar1", TrackBar, "GroupBox2", 119, 118, 108, 26, nullptr},
    {"Label6", Label, "GroupBox2", 233, 99, 64, 13, "Polygonwidth"},
    {"ComboBox1", WidthList, "GroupBox2", 233, 115, 64, 21, nullptr},
    {"CheckBox1", CheckBox, "GroupBox2", 16, 147, 113, 17, "Export alsow height"},
    {"CheckBox2", CheckBox, "GroupBox2", 177, 147, 64, 38, "extrude"},
    {"CheckBox6", CheckBox, "GroupBox2", 16, 168, 129, 17, "Export speed in height"},
    {"Label7", Label, "GroupBox2", 16, 191, 53, 13, "Description"},
    {"Memo1", Memo, "GroupBox2", 16, 203, 281, 57, nullptr},

    {"Label11", Label, "Panel2", 8, 8, 52, 13, "expression"},
    {"Edit7", Edit, "Panel2", 8, 24, 265, 21, nullptr},
    {"Label12", Label, "Panel2", 8, 56, 47, 13, "conflation"},
    {"Edit8", Edit, "Panel2", 8, 72, 265, 21, nullptr},
    {"Button7", PushButton, "Panel2", 8, 104, 265, 17, "Close"},

    {"Label9", Label, "Panel1", 8, 8, 52, 13, "expression"},
    {"Edit4", Edit, "Panel1", 8, 24, 249, 21, nullptr},
    {"Label10", Label, "Panel1", 8, 56, 47, 13, "conflation"},
    {"Edit6", Edit, "Panel1", 8, 72, 249, 21, nullptr},
    {"Button6", PushButton, "Panel1", 8, 102, 249, 17, "Close"},
};

// The window's groups and panels in their tab order, each with its controls in theirs.
constexpr const char* kMainTabOrder[] = {
    "Edit1",     "Edit2",     "Button1",   "Button2",   "CheckBox3", "CheckBox5",  // Files
    "Edit3",     "Edit5",     "ColorBox1", "ComboBox1", "Memo1",     "CheckBox1",  // Settings
    "CheckBox2", "TrackBar1", "CheckBox4", "CheckBox6",                            //
    "Button3",   "Button4",   "Button5",                                           //
    "Edit7",     "Edit8",     "Button7",                                           // file panel
    "Button6",   "Edit4",     "Edit6",                                             // name panel
};

// These names are looked up within this design alone: Panel1 and Label1 also exist in the main
// window, as other components. The adjacent literals of Comments join into one caption, so the
// blank that ends a piece keeps two words apart. ProductName spells the title out, so a change of
// kApplicationTitle does not reach it.
constexpr TComponentDesign kAboutComponents[] = {
    {"Panel1", SunkenPanel, nullptr, 8, 8, 185, 225, nullptr},
    {"OKButton", DefaultButton, nullptr, 8, 239, 185, 18, "OK"},
    {"ProductName", Label, "Panel1", 55, 8, 74, 13, "Routemill"},
    {"Author", Label, "Panel1", 55, 27, 88, 13, "Routemill-Team"},
    {"Comments", WrappedLabel, "Panel1", 8, 135, 169, 82,
     "Dieses Programm konvertiert .trk Dateien, die Trackinginformationen eines "
     "Navigationssystems (z.B. GoPal) enthalten, in .kml Dateien die in GoogleEarth importiert "
     "werden können."},
    {"Image1", Icon, "Panel1", 8, 8, 41, 32, nullptr},
    {"Label1", WrappedLabel, "Panel1", 8, 53, 169, 39,
     "Der Programmierer kann für keinerlei Schäden haftbar gemacht werden!"},
    {"Label2", WrappedLabel, "Panel1", 8, 98, 169, 31,
     "Sie benutzen dieses Programm auf eigene Gefahr!"},
};

constexpr const char* kAboutTabOrder[] = {"OKButton"};

// The values follow the field order of TWindowDesign. The client size leaves 8 pixels beyond the
// outermost controls: 8 + 313 + 8 = 329 across, 416 + 17 + 8 = 441 down.
constexpr TWindowDesign kMainWindow{"SDIAppForm",    kApplicationTitle, 329, 441, "Tahoma", 8,
                                    kMainComponents, kMainTabOrder};
constexpr TWindowDesign kAboutBox{
    "AboutBox", "Info über Routemill", 201,           265, "MS Sans Serif",
    8,          kAboutComponents,      kAboutTabOrder};

}  // namespace

// The reference, and the arrays its spans point into, last for the whole run, so a caller may keep
// them.
const TWindowDesign& MainWindowDesign() { return kMainWindow; }
const TWindowDesign& AboutBoxDesign() { return kAboutBox; }

TBounds FittedBounds(TBounds designed, int needed_width, int needed_height, int parent_width) {
  TBounds fitted = designed;
  fitted.Width = std::max(designed.Width, needed_width);
  fitted.Height = std::max(designed.Height, needed_height);
  // Positive when the right edge passes the margin. With CheckBox3 at left 219 in a parent 313
  // wide, a caption needing 100 pixels gives 219 + 100 - 311 = 8, so the box moves to 211.
  const int overflow = fitted.Left + fitted.Width - (parent_width - kParentEdgeMargin);
  // Only a control that was widened moves; one that keeps its designed width stays put, even near
  // the edge. The stop at 0 keeps the start of the caption visible when it is wider than the
  // parent, and the right edge then still runs over. Growth in height never moves a control up.
  if (fitted.Width > designed.Width && overflow > 0)
    fitted.Left = std::max(0, fitted.Left - overflow);
  return fitted;
}

// Compares the text of the names, case included, and returns the first match. The pointer leads
// into the design's own table, so it must not outlive the array behind Components.
const TComponentDesign* FindComponent(const TWindowDesign& design, std::string_view name) {
  for (const TComponentDesign& component : design.Components) {
    if (name == component.Name) return &component;
  }
  return nullptr;
}

}  // namespace routemill
