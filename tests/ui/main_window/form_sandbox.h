/*
 * Runs the real form in a fresh temporary folder, with dialogs that give preset answers and record
 * what they were asked. SetUp points the two XDG variables into that folder before it builds the
 * form. Files that start-up should find are therefore written between SetUp and StartUp. Tests
 * then look at the form's controls, the lists in dialogs_, the count in end_requests_ and the
 * files left behind.
 */
#pragma once
// A main window with recording dialogs, in a throw-away folder that stands for the program's
// folder (the settings file lies there) and holds the desktop's configuration and data folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "shell/association.h"
#include "ui/sdi_app_form.h"
#include "ui/user_dialogs.h"

namespace routemill {

// Each pointer converts to QWidget* by itself, so one call can mix control classes; the order of
// the arguments is kept.
template <typename... Controls>
std::vector<QWidget*> Widgets(Controls*... controls) {
  return {controls...};
}

class FakeDialogs : public TUserDialogs {
 public:
  // An empty optional, the initial state, plays a cancelled dialog; a test sets a value to play a
  // choice.
  std::optional<QString> open_answer;
  std::optional<QString> save_answer;
  std::optional<QColor> color_answer;
  int question_answer = kIdNo;

  // One entry per call, in call order, so a list's size also tells how often that dialog came up.
  std::vector<QString> open_presets, save_presets;
  std::vector<QStringList> open_filters, save_filters;
  std::vector<QColor> color_presets;
  std::vector<QString> messages, errors, questions;

  std::optional<QString> OpenFile(QWidget*, const QString& file_name,
                                  const QStringList& filters) override {
    open_presets.push_back(file_name);
    open_filters.push_back(filters);
    return open_answer;
  }
  std::optional<QString> SaveFile(QWidget*, const QString& file_name,
                                  const QStringList& filters) override {
    save_presets.push_back(file_name);
    save_filters.push_back(filters);
    return save_answer;
  }
  std::optional<QColor> ChooseColor(QWidget*, const QColor& initial) override {
    color_presets.push_back(initial);
    return color_answer;
  }
  void ShowMessage(const QString& text) override { messages.push_back(text); }
  int AskYesNo(const QString& text, const QString& caption) override {
    questions.push_back(caption + QStringLiteral(": ") + text);
    return question_answer;
  }
  void ShowError(const QString& text) override { errors.push_back(text); }
};

class FormSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ::setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    IgnoreRegisterClick = false;
    form_ = std::make_unique<TSDIAppForm>(dialogs_);
    // The spy must be in place before StartUp, because in automatic mode the form emits
    // EndRequested while FormShow is still running.
    end_requests_ = std::make_unique<QSignalSpy>(form_.get(), &TSDIAppForm::EndRequested);
  }

  std::string Path(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name)).toStdString();
  }
  QString QPath(const std::string& name) const { return QString::fromStdString(Path(name)); }
  std::string ExecutablePath() const { return Path("routemill"); }
  std::string IniPath() const { return Path("routemill.ini"); }

  // Creates no parent folders, so a name with a folder in it needs mkpath first.
  void WriteFile(const std::string& name, const std::string& text) const {
    QFile file(QPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  // A file that cannot be opened reads as an empty string; Exists tells a missing file from an
  // empty one.
  std::string ReadFile(const std::string& path) const {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }
  bool Exists(const std::string& path) const { return QFile::exists(QString::fromStdString(path)); }

  // A fixture track file copied into the sandbox under the given name.
  std::string CopyTrack(const std::string& name,
                        const char* fixture = "track20080703_173036.trk") const {
    // QFile::copy does not overwrite, so the name must still be unused in the sandbox.
    QFile::copy(QStringLiteral(ROUTEMILL_FIXTURES_DIR "/") + QString::fromLatin1(fixture),
                QPath(name));
    return Path(name);
  }

  void StartUp(const std::vector<std::string>& arguments = {}) {
    form_->FormShow({ExecutablePath(), arguments});
  }

  // Members are destroyed in reverse order: the spy before the form, the form before the dialogs
  // it was built with, and the folder last.
  QTemporaryDir folder_;
  FakeDialogs dialogs_;
  std::unique_ptr<TSDIAppForm> form_;
  std::unique_ptr<QSignalSpy> end_requests_;
};

}  // namespace routemill
