/*
 * Connects the main window's Qt controls to the form in both directions. A user's action raises a
 * Qt signal, whose handler passes the input to the form through Input; the form reports back
 * through ComponentChanged, which copies the component's state into its control. Both directions
 * find the control through widgets_, indexed by the component's number. Since some Qt signals also
 * fire when code sets a value, mirroring_ marks the time in which a control is being set, so that
 * the form's own values are not handed back to it as input.
 */
#include "ui/sdi_app_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextDocument>

#include "form/face_rules.h"
#include "form/window_design.h"
#include "ui/about_box.h"
#include "ui/ansi_text.h"
#include "ui/color_combo.h"
#include "ui/controls.h"
#include "ui/designed_controls.h"
#include "ui/frame_centring.h"
#include "ui/width_combo.h"
#include "ui/window_font.h"

namespace routemill {
namespace {

// CustomizeWindowHint switches off the default title bar buttons, so just the ones named here
// appear: a system menu and a close button, no minimise or maximise. The fixed-size hint acts on
// Windows alone; setFixedSize in the constructor holds the size elsewhere.
constexpr Qt::WindowFlags kDialogFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The memo's whole text with its lines joined by CR LF. The raw text keeps every character as it
// was entered (the plain text would turn a no-break space into a space).
std::string MemoTextOf(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  // The document marks the end of a paragraph with U+2029 and a line break inside one with U+2028.
  // Both have to become CR LF, or the comparison in MirrorValue would find a difference in equal
  // texts: "a", U+2029, "b" gives the four characters a, CR, LF, b.
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return ToAnsi(text);
}

// The form's memo text holds CR LF between its lines.
QString MemoDisplayText(const std::string& text) {
  return FromAnsi(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The lookup is dereferenced unchecked, so each TComponent needs an entry of its name in the main
// window's design.
TComponentKind KindOf(TComponent component) {
  return FindComponent(MainWindowDesign(), ComponentName(component))->Kind;
}

}  // namespace

TSDIAppWindow::TSDIAppWindow(TSDIAppForm& form, TAboutBox& about_box)
    : QWidget(nullptr, kDialogFrame), form_(form), about_box_(about_box) {
  const TWindowDesign& design = MainWindowDesign();
  setObjectName(QString::fromLatin1(design.Name));
  setWindowTitle(QString::fromUtf8(design.Caption));
  setFixedSize(design.ClientWidth, design.ClientHeight);
  CreateDesignedControls(*this, design);
  SetDesignedTabOrder(*this, design);
  // Filled before MirrorAll and ConnectInput, which both reach the controls through this array.
  for (std::size_t i = 0; i < kComponentCount; ++i)
    widgets_[i] = DesignedControl(*this, ComponentName(TComponent(i)));
  // The form's values go in before any signal is connected, so the first filling cannot reach the
  // form as input.
  MirrorAll();
  ConnectInput();
  DesignedControl(*this, design.TabOrder.front())->setFocus();
}

TSDIAppWindow::~TSDIAppWindow() = default;

// The font is looked up only now: a run that ends after its automatic conversion never shows the
// window and so needs no font.
void TSDIAppWindow::ShowCentred() {
  UseFont(WindowFont(MainWindowDesign()));
  CentreWhenFramed(*this, TCentreArea::WorkArea);
  show();
}

void TSDIAppWindow::UseFont(const QFont& font) {
  setFont(font);
  FitCaptions(*this, MainWindowDesign());
}

void TSDIAppWindow::AboutRequested() { about_box_.ShowAbout(); }

void TSDIAppWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The form hears of the closing before the event loop is told to end; its answer, if any, does
  // not hold the window open.
  form_.CloseBoxClicked();
  QCoreApplication::quit();
}

void TSDIAppWindow::Input(const std::function<void()>& input) {
  // The input runs to its end before the end request is looked at, so one asked for during this
  // very input is seen here.
  input();
  if (form_.IsEndRequested()) QCoreApplication::quit();  // before the loop runs this does nothing
}

void TSDIAppWindow::ConnectInput() {
  for (std::size_t i = 0; i < kComponentCount; ++i) ConnectInput(TComponent(i), widgets_[i]);
  ConnectLists();
}

void TSDIAppWindow::ConnectInput(TComponent id, QWidget* control) {
  switch (KindOf(id)) {
    case TComponentKind::PushButton:
      connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
              [this, id] { Input([=, this] { form_.Click(id); }); });
      break;
    case TComponentKind::CheckBox:
      // toggled fires for setChecked as well as for a click. Without the mirroring_ check, showing
      // the form's state would count as another change by the user.
      connect(static_cast<QCheckBox*>(control), &QCheckBox::toggled, this, [this, id](bool on) {
        if (mirroring_) return;
        Input([=, this] { form_.CheckBoxChanged(id, on); });
        MirrorValue(id);  // a box the form did not change shows its state again
      });
      break;
    case TComponentKind::Edit:
      // textEdited is raised by the user's edits and not by setText, so this case needs no
      // mirroring_ check.
      connect(static_cast<QLineEdit*>(control), &QLineEdit::textEdited, this,
              [this, id](const QString& text) {
                Input([=, this] { form_.TextChanged(id, ToAnsi(text)); });
              });
      break;
    case TComponentKind::Memo:
      // textChanged also follows setPlainText, hence the check, which the single-line edit can do
      // without.
      connect(static_cast<QPlainTextEdit*>(control), &QPlainTextEdit::textChanged, this,
              [this, id, control] {
                if (mirroring_) return;
                const auto& memo = *static_cast<QPlainTextEdit*>(control);
                // Capturing by reference is sound here because Input calls the function before it
                // returns.
                Input([&, this] { form_.TextChanged(id, MemoTextOf(memo)); });
              });
      break;
    case TComponentKind::TrackBar:
      connect(static_cast<QSlider*>(control), &QSlider::valueChanged, this, [this](int position) {
        if (!mirroring_) Input([=, this] { form_.TrackBarMoved(position); });
      });
      break;
    default:
      break;
  }
}

void TSDIAppWindow::ConnectLists() {
  auto* colors = Widget<TColorCombo>(kLineColorList);
  connect(colors, &TColorCombo::EntryChosen, this, [this](int index, bool with_dialog) {
    Input([=, this] { form_.ColorEntryChosen(index, with_dialog); });
    // Shows the form's selection again even if the form reported no change, for instance when it
    // kept the old colour.
    MirrorValue(kLineColorList);
  });
  auto* widths = Widget<TWidthCombo>(kLineWidthList);
  // TWidthCombo emits its signals from textEdited and activated, which Qt raises for the user's
  // actions and not for values set by code, so no mirroring_ check is needed.
  connect(widths, &TWidthCombo::TextEdited, this, [this](const QString& text, bool typed) {
    Input([=, this] { form_.WidthTextEdited(ToAnsi(text), typed); });
  });
  connect(widths, &TWidthCombo::ItemChosen, this,
          [this](int index) { Input([=, this] { form_.WidthItemChosen(index); }); });
}

void TSDIAppWindow::MirrorAll() {
  for (std::size_t i = 0; i < kComponentCount; ++i) ComponentChanged(TComponent(i));
}

void TSDIAppWindow::ComponentChanged(TComponent component) {
  QWidget* widget = widgets_[static_cast<std::size_t>(component)];
  widget->setEnabled(form_.Component(component).Enabled());
  MirrorValue(component);
}

// Each control shows its component's value; a control that shows it already is left alone, so
// the user's cursor and selection stay where they are.
void TSDIAppWindow::MirrorValue(TComponent component) {
  QWidget* widget = widgets_[static_cast<std::size_t>(component)];
  const TControl& state = form_.Component(component);
  // The setters below emit their signals before they return, so a plain flag around the switch
  // covers them. A new case must leave by break: a return would keep the flag set and silence the
  // check boxes, the memo and the track bar.
  mirroring_ = true;
  switch (KindOf(component)) {
    case TComponentKind::Edit: {
      auto* edit = static_cast<QLineEdit*>(widget);
      const QString text = FromAnsi(static_cast<const TEdit&>(state).Text());
      if (edit->text() != text) {
        edit->setText(text);
        // setText leaves the cursor at the end of the text, so the caret for text set by the
        // program has to be placed after it.
        edit->setCursorPosition(kProgramTextCaret);
      }
      break;
    }
    case TComponentKind::CheckBox:
      static_cast<QCheckBox*>(widget)->setChecked(static_cast<const TCheckBox&>(state).Checked());
      break;
    case TComponentKind::Memo: {
      auto* memo = static_cast<QPlainTextEdit*>(widget);
      const std::string& text = static_cast<const TMemo&>(state).Text();
      // Compared in the form's own CR LF shape. Setting equal text again would throw away the
      // memo's cursor and undo history at each keystroke.
      if (MemoTextOf(*memo) != text) memo->setPlainText(MemoDisplayText(text));
      break;
    }
    case TComponentKind::ColorList:
      static_cast<TColorCombo*>(widget)->Mirror(static_cast<const TColorBox&>(state));
      break;
    case TComponentKind::WidthList:
      static_cast<TWidthCombo*>(widget)->Mirror(static_cast<const TWidthBox&>(state));
      break;
    case TComponentKind::TrackBar:
      static_cast<QSlider*>(widget)->setValue(static_cast<const TTrackBar&>(state).Position());
      break;
    case TComponentKind::Panel:
      widget->setVisible(static_cast<const TPanel&>(state).Visible());
      break;
    default:
      break;
  }
  mirroring_ = false;
}

}  // namespace routemill
