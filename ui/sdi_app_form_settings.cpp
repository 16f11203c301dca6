// The bridge between the window's controls and the settings record: the only place where their
// texts cross between Qt and the code page of the core.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextDocument>

#include "ui/ansi_text.h"
#include "ui/color_box.h"
#include "ui/sdi_app_form.h"
#include "ui/width_box.h"

namespace routemill {
namespace {

// The memo's whole text with its lines joined by CR LF. The raw text keeps every character as it
// was entered (the plain text would turn a no-break space into a space).
std::string DescriptionOf(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return ToAnsi(text);
}

// The memo breaks lines at CR LF, at a CR alone and at an LF alone.
QString MemoTextOf(const std::string& description) {
  return FromAnsi(description)
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

TConversionSettings TSDIAppForm::ReadSettingsFromControls() const {
  TConversionSettings settings;
  settings.InputFile = ToAnsi(Edit1->text());
  settings.OutputFile = ToAnsi(Edit2->text());
  settings.FolderName = ToAnsi(Edit3->text());
  settings.PlacemarkName = ToAnsi(Edit5->text());
  settings.Description = DescriptionOf(*Memo1);
  settings.LineColor = ColorBox1->ColorValue();
  settings.Transparency = TrackBar1->value();
  settings.WidthIndex = ComboBox1->WidthIndex();
  settings.WidthText = ToAnsi(ComboBox1->WidthText());
  settings.Extrude = CheckBox2->isChecked();
  settings.ExportHeight = CheckBox1->isChecked();
  settings.SpeedAsHeight = CheckBox6->isChecked();
  settings.NameExpr = ToAnsi(Edit4->text());
  settings.NameTemplate = ToAnsi(Edit6->text());
  settings.FileExpr = ToAnsi(Edit7->text());
  settings.FileTemplate = ToAnsi(Edit8->text());
  return settings;
}

// In the order of loading: the height boxes run their handlers as they change, the enabling
// rules run once more with no panel open, and only then come colour, transparency and width.
// The width text follows the width index.
void TSDIAppForm::WriteSettingsToControls(const TConversionSettings& settings) {
  Edit1->setText(FromAnsi(settings.InputFile));
  Edit2->setText(FromAnsi(settings.OutputFile));
  Edit3->setText(FromAnsi(settings.FolderName));
  Edit5->setText(FromAnsi(settings.PlacemarkName));
  Edit4->setText(FromAnsi(settings.NameExpr));
  Edit6->setText(FromAnsi(settings.NameTemplate));
  Edit7->setText(FromAnsi(settings.FileExpr));
  Edit8->setText(FromAnsi(settings.FileTemplate));
  Memo1->setPlainText(MemoTextOf(settings.Description));
  CheckBox1->setChecked(settings.ExportHeight);
  CheckBox6->setChecked(settings.SpeedAsHeight);
  CheckBox2->setChecked(settings.Extrude);
  BXCKST(false);
  ColorBox1->SelectColorValue(settings.LineColor);
  TrackBar1->setValue(settings.Transparency);
  ComboBox1->SetWidthIndex(settings.WidthIndex);
}

}  // namespace routemill
