// The window's controls with their designed names, places, sizes, captions and tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <limits>

#include "ui/check_box_style.h"
#include "ui/color_combo.h"
#include "ui/controls.h"
#include "ui/sdi_app_window.h"
#include "ui/width_combo.h"

namespace routemill {
namespace {

// Builds a control with its own arguments first and the parent last, as Qt widget constructors
// take them; the parent then owns and deletes it. Positions count from the parent's corner: Edit1
// at 16, 40 in GroupBox1 at 8, 8 lands at 24, 48 in the window.
template <typename T, typename... Args>
T* Place(QWidget* parent, const char* name, int left, int top, int width, int height,
         Args&&... args) {
  auto* control = new T(std::forward<Args>(args)..., parent);
  // The window's constructor looks the controls up by this name, so it must equal the component's
  // name; otherwise the entry in widgets_ is null and ComponentChanged would dereference it.
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                   const char* caption) {
  auto* label = Place<QLabel>(parent, name, left, top, width, height, QString::fromUtf8(caption));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QFrame* PlacePanel(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* panel = Place<QFrame>(parent, name, left, top, width, height);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  // A plain child widget paints no background by itself, so the group boxes beneath would show
  // through.
  panel->setAutoFillBackground(true);
  // Hidden explicitly, so that showing the window leaves the panel closed until MirrorValue makes
  // it visible.
  panel->hide();
  return panel;
}

}  // namespace

// Created bottom to top, so that a shown panel lies over both group boxes.
void TSDIAppWindow::CreateControls() {
  GroupBox2 = Place<QGroupBox>(this, "GroupBox2", 8, 135, 313, 275, QStringLiteral("Settings"));
  GroupBox1 = Place<QGroupBox>(this, "GroupBox1", 8, 8, 313, 121, QStringLiteral("Files"));
  Button3 = Place<TPushButtonControl>(this, "Button3", 232, 416, 89, 17, QStringLiteral("Convert"));
  Button4 = Place<TPushButtonControl>(this, "Button4", 137, 416, 89, 17, QStringLiteral("Exit"));
  Button5 = Place<TPushButtonControl>(this, "Button5", 8, 416, 89, 17, QStringLiteral("About"));
  // Each panel starts level with an edit and just below a check box, which stays free to be
  // clicked. Edit2 sits at 8 + 80 = 88, the top of Panel2, and CheckBox5 ends at 8 + 68 + 12 = 88.
  // For Panel1, Edit5 sits at 135 + 72 = 207 and CheckBox4 ends at 135 + 59 + 12 = 206.
  Panel2 = PlacePanel(this, "Panel2", 24, 88, 284, 129);
  Panel1 = PlacePanel(this, "Panel1", 40, 207, 265, 129);
  CreateFilesGroup();
  CreateSettingsGroup();
  CreatePanels();
  // The search goes down through all levels of children, so it has to follow the creation of the
  // controls inside the groups and panels.
  for (QCheckBox* box : findChildren<QCheckBox*>()) box->setStyle(CheckBoxStyle());
  // The edits take texts of any length (a line edit keeps at most 32767 characters otherwise).
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    // The edit part of a combo box has that box as its parent and keeps its own limit.
    if (!qobject_cast<QComboBox*>(edit->parentWidget()))
      edit->setMaxLength(std::numeric_limits<int>::max());
  }
}

void TSDIAppWindow::CreateFilesGroup() {
  QWidget* group = GroupBox1;
  Label1 = PlaceLabel(group, "Label1", 16, 26, 45, 13, "Input File");
  Edit1 = Place<QLineEdit>(group, "Edit1", 16, 40, 249, 21);
  Button1 = Place<TPushButtonControl>(group, "Button1", 271, 40, 29, 22, QStringLiteral("..."));
  CheckBox3 =
      Place<TCheckBoxControl>(group, "CheckBox3", 219, 27, 78, 12, QStringLiteral("register .trk"));
  Label2 = PlaceLabel(group, "Label2", 16, 67, 53, 13, "Output File");
  Edit2 = Place<QLineEdit>(group, "Edit2", 16, 80, 249, 21);
  Button2 = Place<TPushButtonControl>(group, "Button2", 271, 80, 29, 21, QStringLiteral("..."));
  CheckBox5 = Place<TCheckBoxControl>(group, "CheckBox5", 163, 68, 137, 12,
                                      QStringLiteral("show Regular Expression"));
}

void TSDIAppWindow::CreateSettingsGroup() {
  QWidget* group = GroupBox2;
  Label3 = PlaceLabel(group, "Label3", 16, 20, 70, 13, "Directoryname");
  Edit3 = Place<QLineEdit>(group, "Edit3", 16, 32, 281, 21);
  Label5 = PlaceLabel(group, "Label5", 32, 59, 64, 13, "Polygonname");
  Edit5 = Place<QLineEdit>(group, "Edit5", 32, 72, 265, 21);
  CheckBox4 = Place<TCheckBoxControl>(group, "CheckBox4", 160, 59, 137, 12,
                                      QStringLiteral("show Regular Expression"));
  Label4 = PlaceLabel(group, "Label4", 16, 102, 61, 13, "Polygoncolor");
  ColorBox1 = Place<TColorCombo>(group, "ColorBox1", 16, 115, 97, 22);
  Label8 = PlaceLabel(group, "Label8", 128, 104, 57, 13, "transparent");
  TrackBar1 = Place<QSlider>(group, "TrackBar1", 119, 118, 108, 26, Qt::Horizontal);
  Label6 = PlaceLabel(group, "Label6", 233, 99, 64, 13, "Polygonwidth");
  ComboBox1 = Place<TWidthCombo>(group, "ComboBox1", 233, 115, 64, 21);
  CheckBox1 = Place<TCheckBoxControl>(group, "CheckBox1", 16, 147, 113, 17,
                                      QStringLiteral("Export alsow height"));
  // Its 38 pixels span the rows of CheckBox1 and CheckBox6: 147 + 38 = 185, the same bottom as 168
  // + 17.
  CheckBox2 =
      Place<TCheckBoxControl>(group, "CheckBox2", 177, 147, 64, 38, QStringLiteral("extrude"));
  CheckBox6 = Place<TCheckBoxControl>(group, "CheckBox6", 16, 168, 129, 17,
                                      QStringLiteral("Export speed in height"));
  Label7 = PlaceLabel(group, "Label7", 16, 191, 53, 13, "Description");
  Memo1 = Place<QPlainTextEdit>(group, "Memo1", 16, 203, 281, 57);

  // Must be set before the constructor mirrors the form, since a slider clamps its value to its
  // range, which starts out as 0 to 99.
  TrackBar1->setRange(TTrackBar::kMin, TTrackBar::kMax);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(16);
  TrackBar1->setSingleStep(1);
  // Page Up and Page Down thus leave the position unchanged.
  TrackBar1->setPageStep(0);
  // Wrapping keeps long lines in view, as there is no scroll bar to reach their ends.
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab would otherwise insert a tab character, and the tab order would stop here.
  Memo1->setTabChangesFocus(true);
}

// The controls are children of their panel, so they are shown and hidden with it.
void TSDIAppWindow::CreatePanels() {
  Label11 = PlaceLabel(Panel2, "Label11", 8, 8, 52, 13, "expression");
  Edit7 = Place<QLineEdit>(Panel2, "Edit7", 8, 24, 265, 21);
  Label12 = PlaceLabel(Panel2, "Label12", 8, 56, 47, 13, "conflation");
  Edit8 = Place<QLineEdit>(Panel2, "Edit8", 8, 72, 265, 21);
  Button7 = Place<TPushButtonControl>(Panel2, "Button7", 8, 104, 265, 17, QStringLiteral("Close"));

  Label9 = PlaceLabel(Panel1, "Label9", 8, 8, 52, 13, "expression");
  Edit4 = Place<QLineEdit>(Panel1, "Edit4", 8, 24, 249, 21);
  Label10 = PlaceLabel(Panel1, "Label10", 8, 56, 47, 13, "conflation");
  Edit6 = Place<QLineEdit>(Panel1, "Edit6", 8, 72, 249, 21);
  Button6 = Place<TPushButtonControl>(Panel1, "Button6", 8, 102, 249, 17, QStringLiteral("Close"));
}

void TSDIAppWindow::SetTabOrder() {
  QWidget* const order[] = {
      Edit1,     Edit2,     Button1,   Button2,   CheckBox3, CheckBox5,  // Files
      Edit3,     Edit5,     ColorBox1, ComboBox1, Memo1,     CheckBox1,  // Settings
      CheckBox2, TrackBar1, CheckBox4, CheckBox6,                        //
      Button3,   Button4,   Button5,                                     //
      Edit7,     Edit8,     Button7,                                     // file panel
      Button6,   Edit4,     Edit6,                                       // name panel
  };
  // Each call puts one control right after its predecessor, so the pairs are linked from front to
  // back: 25 entries give 24 calls. Tab passes over the controls of a hidden panel.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace routemill
