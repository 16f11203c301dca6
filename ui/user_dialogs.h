#pragma once
// Everything that would block on a modal window goes through this interface, so tests can answer
// in its place.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace routemill {

inline constexpr const char* kApplicationTitle = "Routemill";

class TUserDialogs {
 public:
  virtual ~TUserDialogs() = default;

  // The chosen file's full path; nothing when cancelled. The file need not exist. The first
  // filter is preselected.
  virtual std::optional<QString> OpenFile(QWidget* parent, const QString& file_name,
                                          const QStringList& filters) = 0;
  // Asks before an existing file is chosen; no default suffix is added.
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& file_name,
                                          const QStringList& filters) = 0;
  // The colour dialog preset with (and offering as first custom colour) the given colour.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
  // A plain box: the application title as caption, no icon, one OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // English Yes and No, no icon, above every other window. Returns kIdYes or kIdNo.
  virtual int AskYesNo(const QString& text, const QString& caption) = 0;
  // The application title as caption, an error icon, one OK button.
  virtual void ShowError(const QString& text) = 0;
};

// The system's dialogs, through Qt.
class TQtUserDialogs : public TUserDialogs {
 public:
  std::optional<QString> OpenFile(QWidget* parent, const QString& file_name,
                                  const QStringList& filters) override;
  std::optional<QString> SaveFile(QWidget* parent, const QString& file_name,
                                  const QStringList& filters) override;
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
  void ShowMessage(const QString& text) override;
  int AskYesNo(const QString& text, const QString& caption) override;
  void ShowError(const QString& text) override;
};

}  // namespace routemill
