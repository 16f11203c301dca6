/*
 * Turns the component records of a window design into live Qt widgets and finds them again by
 * object name. CreateDesignedControls has to run first, since tab order and caption fitting look
 * the controls up by the names it gives them. Fitting measures with the font a control has at that
 * moment, so it belongs after the font is set.
 */
#include "ui/designed_controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <algorithm>
#include <limits>

#include "ui/check_box_style.h"
#include "ui/color_combo.h"
#include "ui/controls.h"
#include "ui/width_combo.h"

namespace routemill {
namespace {

QString Caption(const TComponentDesign& design) {
  return design.Caption ? QString::fromUtf8(design.Caption) : QString();
}

QFrame* MakePanel(QWidget* parent, QFrame::Shadow shadow) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const TComponentDesign& design, bool wrapped) {
  auto* label = new QLabel(Caption(design), parent);
  // Plain text keeps characters such as < as written instead of letting Qt guess at rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrapped);
  return label;
}

QWidget* MakeMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves to the next control instead of entering a tab character.
  memo->setTabChangesFocus(true);
  return memo;
}

QWidget* MakeSlider(QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(kTrackBarDesign.Min, kTrackBarDesign.Max);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(kTrackBarDesign.TickInterval);
  slider->setSingleStep(kTrackBarDesign.LineStep);
  slider->setPageStep(kTrackBarDesign.PageStep);
  return slider;
}

QWidget* MakeControl(QWidget* parent, const TComponentDesign& design) {
  switch (design.Kind) {
    case TComponentKind::Group:
      return new QGroupBox(Caption(design), parent);
    case TComponentKind::Panel: {
      QFrame* panel = MakePanel(parent, QFrame::Raised);
      // The explicit hide keeps the panel, and the controls inside it, out of sight when the
      // window is shown; it appears only once it is shown itself.
      panel->hide();
      return panel;
    }
    case TComponentKind::SunkenPanel:
      return MakePanel(parent, QFrame::Sunken);
    case TComponentKind::Label:
    case TComponentKind::WrappedLabel:
      return MakeLabel(parent, design, design.Kind == TComponentKind::WrappedLabel);
    case TComponentKind::Icon:
      return MakeLabel(parent, design, false);
    case TComponentKind::Edit: {
      auto* edit = new QLineEdit(parent);
      // Texts of any length (a line edit keeps at most 32767 characters otherwise).
      edit->setMaxLength(std::numeric_limits<int>::max());
      return edit;
    }
    case TComponentKind::Memo:
      return MakeMemo(parent);
    case TComponentKind::PushButton:
      return new TPushButtonControl(Caption(design), parent);
    case TComponentKind::DefaultButton: {
      auto* button = new QPushButton(Caption(design), parent);
      button->setDefault(true);
      return button;
    }
    case TComponentKind::CheckBox: {
      auto* box = new TCheckBoxControl(Caption(design), parent);
      // setStyle does not take ownership, so the boxes can share the one instance.
      box->setStyle(CheckBoxStyle());
      return box;
    }
    case TComponentKind::ColorList:
      return new TColorCombo(parent);
    case TComponentKind::WidthList:
      return new TWidthCombo(parent);
    case TComponentKind::TrackBar:
      return MakeSlider(parent);
  }
  // Reached only by a kind the switch does not name; the caller gets a widget to name and place in
  // every case.
  return new QWidget(parent);
}

// The size the caption needs in the control's font; an empty size for a control without one.
QSize CaptionRoom(const QWidget& control, const TComponentDesign& design) {
  if (!design.Caption) return {};
  const QFontMetrics metrics = control.fontMetrics();
  const int text = metrics.horizontalAdvance(Caption(design));
  switch (design.Kind) {
    case TComponentKind::Label:
      // One pixel to spare: a caption 50 pixels wide asks for 51.
      return {text + 1, metrics.height()};
    case TComponentKind::PushButton:
    case TComponentKind::DefaultButton:
      return {text + kButtonTextMargin, metrics.height()};
    case TComponentKind::CheckBox:
      return {kCheckBoxIndicator + kCheckBoxSpacing + text + 2, metrics.height()};
    // Wrapped labels, groups and the other kinds ask for no room, whatever their caption.
    default:
      return {};
  }
}

}  // namespace

void CreateDesignedControls(QWidget& window, const TWindowDesign& design) {
  for (const TComponentDesign& component : design.Components) {
    // A parent is looked up among the controls already made, so the design must list it before its
    // children. Left and Top then count from that parent's corner.
    QWidget* parent = component.Parent ? DesignedControl(window, component.Parent) : &window;
    QWidget* control = MakeControl(parent, component);
    control->setObjectName(QString::fromLatin1(component.Name));
    control->setGeometry(component.Left, component.Top, component.Width, component.Height);
  }
}

void SetDesignedTabOrder(QWidget& window, const TWindowDesign& design) {
  const auto order = design.TabOrder;
  // Links neighbours front to back: A, B, C gives A to B, then B to C. An order of one name or
  // none links nothing.
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(DesignedControl(window, order[i - 1]), DesignedControl(window, order[i]));
  }
}

void FitCaptions(QWidget& window, const TWindowDesign& design) {
  for (const TComponentDesign& component : design.Components) {
    QWidget* control = DesignedControl(window, component.Name);
    const QSize room = CaptionRoom(*control, component);
    // Starts from the designed bounds, not the present ones, so a second run after a font change
    // does not add to earlier growth. The parent's width is already its fitted one, because
    // parents come first in the design.
    const TBounds fitted =
        FittedBounds({component.Left, component.Top, component.Width, component.Height},
                     room.width(), room.height(), control->parentWidget()->width());
    control->setGeometry(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
  }
}

QWidget* DesignedControl(const QWidget& window, const char* name) {
  // The search goes through all levels, so a control inside a panel is found from the window as
  // well.
  return window.findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace routemill
