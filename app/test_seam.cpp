#include "app/test_seam.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <cstdlib>
#include <string>

#include "shell/association.h"
#include "ui/color_box.h"
#include "ui/sdi_app_form.h"
#include "ui/user_dialogs.h"
#include "ui/width_box.h"

namespace routemill {
namespace {

bool EnvironmentIs(const char* name, const char* value) {
  const char* set = std::getenv(name);
  return set && std::string(set) == value;
}

class TLogFile {
 public:
  explicit TLogFile(const QString& path) : file_(path) {
    file_.open(QIODevice::WriteOnly | QIODevice::Append);
  }
  void Line(const QString& text) {
    file_.write(text.toUtf8());
    file_.write("\n");
    file_.flush();
  }

 private:
  QFile file_;
};

// Logs each dialog and answers it at once. Like a real modal box, each runs the event loop once
// while it is "open", so that events posted before it are handled inside it.
class TLoggingDialogs : public TUserDialogs {
 public:
  explicit TLoggingDialogs(TLogFile& log) : log_(log) {}

  std::optional<QString> OpenFile(QWidget*, const QString& file_name, const QStringList&) override {
    log_.Line(QStringLiteral("open-dialog: ") + file_name);
    return std::nullopt;
  }
  std::optional<QString> SaveFile(QWidget*, const QString& file_name, const QStringList&) override {
    log_.Line(QStringLiteral("save-dialog: ") + file_name);
    return std::nullopt;
  }
  std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
    log_.Line(QStringLiteral("colour-dialog"));
    return std::nullopt;
  }
  void ShowMessage(const QString& text) override { Modal(QStringLiteral("message: ") + text); }
  int AskYesNo(const QString& text, const QString& caption) override {
    Modal(QStringLiteral("question: ") + caption + QStringLiteral(": ") + text);
    return EnvironmentIs("ROUTEMILL_TEST_ANSWER", "yes") ? kIdYes : kIdNo;
  }
  void ShowError(const QString& text) override { Modal(QStringLiteral("error: ") + text); }

 private:
  void Modal(const QString& line) {
    log_.Line(line);
    QCoreApplication::processEvents();
  }

  TLogFile& log_;
};

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

class TLoggingSeam : public TTestSeam {
 public:
  explicit TLoggingSeam(const QString& log_path) : log_(log_path), dialogs_(log_) {}

  TUserDialogs& Dialogs() override { return dialogs_; }

  void Watch(TSDIAppForm& form) override {
    QObject::connect(&form, &TSDIAppForm::EndRequested,
                     [this] { log_.Line(QStringLiteral("end-requested")); });
  }

  void AfterStartUp(TSDIAppForm& form) override {
    log_.Line(QStringLiteral("window-shown"));
    const std::pair<const char*, QString> fields[] = {
        {"Edit1", form.Edit1->text()},
        {"Edit2", form.Edit2->text()},
        {"Edit3", form.Edit3->text()},
        {"Edit5", form.Edit5->text()},
        {"Edit4", form.Edit4->text()},
        {"Edit6", form.Edit6->text()},
        {"Edit7", form.Edit7->text()},
        {"Edit8", form.Edit8->text()},
        {"ColorBox1", QString::number(form.ColorBox1->ColorValue())},
        {"TrackBar1", QString::number(form.TrackBar1->value())},
        {"ComboBox1", QString::number(form.ComboBox1->WidthIndex())},
        {"CheckBox1", Flag(form.CheckBox1->isChecked())},
        {"CheckBox2", Flag(form.CheckBox2->isChecked())},
        {"CheckBox3", Flag(form.CheckBox3->isChecked())},
        {"CheckBox6", Flag(form.CheckBox6->isChecked())},
    };
    for (const auto& [name, value] : fields) {
      log_.Line(QStringLiteral("field %1=%2").arg(QString::fromLatin1(name), value));
    }
    if (EnvironmentIs("ROUTEMILL_TEST_EXIT", "1")) form.Button4Click();
  }

 private:
  TLogFile log_;
  TLoggingDialogs dialogs_;
};

}  // namespace

std::unique_ptr<TTestSeam> TestSeamFromEnvironment() {
  const char* log_path = std::getenv("ROUTEMILL_TEST_LOG");
  if (!log_path || !*log_path) return nullptr;
  return std::make_unique<TLoggingSeam>(QString::fromLocal8Bit(log_path));
}

}  // namespace routemill
