#include "ui/sdi_app_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextDocument>

#include "ui/about_box.h"
#include "ui/ansi_text.h"
#include "ui/color_combo.h"
#include "ui/controls.h"
#include "ui/frame_centring.h"
#include "ui/width_combo.h"
#include "ui/window_font.h"

namespace routemill {
namespace {

constexpr Qt::WindowFlags kDialogFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The memo's whole text with its lines joined by CR LF. The raw text keeps every character as it
// was entered (the plain text would turn a no-break space into a space).
std::string MemoTextOf(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return ToAnsi(text);
}

// The form's memo text holds CR LF between its lines.
QString MemoDisplayText(const std::string& text) {
  return FromAnsi(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TSDIAppWindow::TSDIAppWindow(TSDIAppForm& form, TAboutBox& about_box)
    : QWidget(nullptr, kDialogFrame), form_(form), about_box_(about_box) {
  setObjectName(QStringLiteral("SDIAppForm"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setFixedSize(329, 441);
  CreateControls();
  SetTabOrder();
  for (std::size_t i = 0; i < kComponentCount; ++i) {
    widgets_[i] = findChild<QWidget*>(QString::fromLatin1(ComponentName(TComponent(i))));
  }
  MirrorAll();
  ConnectInput();
  Edit1->setFocus();
}

TSDIAppWindow::~TSDIAppWindow() = default;

// The font is looked up only now: a run that ends after its automatic conversion never shows the
// window and so needs no font.
void TSDIAppWindow::ShowCentred() {
  setFont(WindowFont());
  CentreWhenFramed(*this, TCentreArea::WorkArea);
  show();
}

void TSDIAppWindow::AboutRequested() { about_box_.ShowAbout(); }

void TSDIAppWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  form_.CloseBoxClicked();
  QCoreApplication::quit();
}

void TSDIAppWindow::Input(const std::function<void()>& input) {
  input();
  if (form_.IsEndRequested()) QCoreApplication::quit();  // before the loop runs this does nothing
}

void TSDIAppWindow::ConnectInput() {
  const auto button = [this](TPushButtonControl* control, TComponent id) {
    connect(control, &QPushButton::clicked, this,
            [this, id] { Input([=, this] { form_.Click(id); }); });
  };
  const auto check_box = [this](TCheckBoxControl* control, TComponent id) {
    connect(control, &QCheckBox::toggled, this, [this, id](bool checked) {
      if (mirroring_) return;
      Input([=, this] { form_.CheckBoxChanged(id, checked); });
      MirrorValue(id);  // a box the form did not change shows its state again
    });
  };
  const auto edit = [this](QLineEdit* control, TComponent id) {
    connect(control, &QLineEdit::textEdited, this, [this, id](const QString& text) {
      Input([=, this] { form_.TextChanged(id, ToAnsi(text)); });
    });
  };
  button(Button1, TComponent::Button1);
  button(Button2, TComponent::Button2);
  button(Button3, TComponent::Button3);
  button(Button4, TComponent::Button4);
  button(Button5, TComponent::Button5);
  button(Button6, TComponent::Button6);
  button(Button7, TComponent::Button7);
  check_box(CheckBox1, TComponent::CheckBox1);
  check_box(CheckBox2, TComponent::CheckBox2);
  check_box(CheckBox3, TComponent::CheckBox3);
  check_box(CheckBox4, TComponent::CheckBox4);
  check_box(CheckBox5, TComponent::CheckBox5);
  check_box(CheckBox6, TComponent::CheckBox6);
  edit(Edit1, TComponent::Edit1);
  edit(Edit2, TComponent::Edit2);
  edit(Edit3, TComponent::Edit3);
  edit(Edit4, TComponent::Edit4);
  edit(Edit5, TComponent::Edit5);
  edit(Edit6, TComponent::Edit6);
  edit(Edit7, TComponent::Edit7);
  edit(Edit8, TComponent::Edit8);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    if (!mirroring_) Input([this] { form_.TextChanged(TComponent::Memo1, MemoTextOf(*Memo1)); });
  });
  connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
    if (!mirroring_) Input([=, this] { form_.TrackBarMoved(position); });
  });
  connect(ColorBox1, &TColorCombo::EntryChosen, this, [this](int index, bool with_dialog) {
    Input([=, this] { form_.ColorEntryChosen(index, with_dialog); });
    MirrorValue(TComponent::ColorBox1);
  });
  connect(ComboBox1, &TWidthCombo::TextEdited, this, [this](const QString& text, bool typed) {
    Input([=, this] { form_.WidthTextEdited(ToAnsi(text), typed); });
  });
  connect(ComboBox1, &TWidthCombo::ItemChosen, this,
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
  mirroring_ = true;
  if (auto* line_edit = qobject_cast<QLineEdit*>(widget)) {
    const QString text = FromAnsi(static_cast<const TEdit&>(form_.Component(component)).Text());
    if (line_edit->text() != text) {
      line_edit->setText(text);
      line_edit->setCursorPosition(0);  // a text put in by the program shows its start
    }
  } else if (auto* check_box = qobject_cast<TCheckBoxControl*>(widget)) {
    check_box->setChecked(static_cast<const TCheckBox&>(form_.Component(component)).Checked());
  } else if (component == TComponent::Memo1) {
    if (MemoTextOf(*Memo1) != form_.Memo1.Text())
      Memo1->setPlainText(MemoDisplayText(form_.Memo1.Text()));
  } else if (component == TComponent::ColorBox1) {
    ColorBox1->Mirror(form_.ColorBox1);
  } else if (component == TComponent::ComboBox1) {
    ComboBox1->Mirror(form_.ComboBox1);
  } else if (component == TComponent::TrackBar1) {
    TrackBar1->setValue(form_.TrackBar1.Position());
  } else if (component == TComponent::Panel1 || component == TComponent::Panel2) {
    widget->setVisible(static_cast<const TPanel&>(form_.Component(component)).Visible());
  }
  mirroring_ = false;
}

}  // namespace routemill
