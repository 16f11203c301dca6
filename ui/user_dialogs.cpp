#include "ui/user_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "shell/association.h"

namespace routemill {
namespace {

// Any file name may be chosen; the save dialog asks before an existing file is replaced.
std::optional<QString> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                     const QString& file_name, const QStringList& filters) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  dialog.selectFile(file_name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok);
  box.exec();
}

}  // namespace

std::optional<QString> TQtUserDialogs::OpenFile(QWidget* parent, const QString& file_name,
                                                const QStringList& filters) {
  return RunFileDialog(parent, QFileDialog::AcceptOpen, file_name, filters);
}

std::optional<QString> TQtUserDialogs::SaveFile(QWidget* parent, const QString& file_name,
                                                const QStringList& filters) {
  return RunFileDialog(parent, QFileDialog::AcceptSave, file_name, filters);
}

std::optional<QColor> TQtUserDialogs::ChooseColor(QWidget* parent, const QColor& initial) {
  QColorDialog::setCustomColor(0, initial);
  const QColor chosen = QColorDialog::getColor(initial, parent);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

void TQtUserDialogs::ShowMessage(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

int TQtUserDialogs::AskYesNo(const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  QPushButton* yes = box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
  box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes ? kIdYes : kIdNo;
}

void TQtUserDialogs::ShowError(const QString& text) { ShowBox(QMessageBox::Critical, text); }

}  // namespace routemill
