/*
 * Puts the program's questions and messages to the user in modal Qt dialogs and hands back the
 * answers. Each public method starts the toolkit first, because no Qt widget can be made before
 * the application object exists, and then blocks until the dialog is closed. Message texts and
 * file names pass through FromAnsi on the way in, and a chosen file name through ToAnsi on the way
 * out. A cancelled file or colour dialog gives an empty optional.
 */
#include "ui/user_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "shell/association.h"
#include "ui/ansi_text.h"
#include "ui/qt_toolkit.h"

namespace routemill {
namespace {

QStringList NameFilters(std::span<const TFileFilter> filters) {
  QStringList names;
  for (const TFileFilter& filter : filters) names << QString::fromLatin1(filter.Caption);
  return names;
}

// Any file name may be chosen; the save dialog asks before an existing file is replaced.
std::optional<std::string> RunFileDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                         const std::string& file_name,
                                         std::span<const TFileFilter> filters) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(filters));
  // The first filter is preselected; front() needs at least one element.
  if (!filters.empty()) dialog.selectNameFilter(QString::fromLatin1(filters.front().Caption));
  dialog.selectFile(FromAnsi(file_name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToAnsi(dialog.selectedFiles().front());
}

// Red is the lowest byte, and bits above the third byte are dropped: 0x336699 gives red 153, green
// 102 and blue 51. ChooseColor puts the parts together again in the same order.
QColor QColorOfRgb(std::int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
  QMessageBox box(icon, QString::fromLatin1(kApplicationTitle), FromAnsi(text), QMessageBox::Ok);
  box.exec();
}

}  // namespace

std::optional<std::string> TQtUserDialogs::OpenFile(const std::string& file_name,
                                                    std::span<const TFileFilter> filters) {
  toolkit_.Start();
  return RunFileDialog(owner_, QFileDialog::AcceptOpen, file_name, filters);
}

std::optional<std::string> TQtUserDialogs::SaveFile(const std::string& file_name,
                                                    std::span<const TFileFilter> filters) {
  toolkit_.Start();
  return RunFileDialog(owner_, QFileDialog::AcceptSave, file_name, filters);
}

std::optional<std::int32_t> TQtUserDialogs::ChooseColor(std::int32_t initial_rgb) {
  toolkit_.Start();
  const QColor initial = QColorOfRgb(initial_rgb);
  QColorDialog::setCustomColor(0, initial);
  const QColor chosen = QColorDialog::getColor(initial, owner_);
  // A cancelled colour dialog returns an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
}

void TQtUserDialogs::ShowMessage(const std::string& text) {
  toolkit_.Start();
  ShowBox(QMessageBox::NoIcon, text);
}

int TQtUserDialogs::AskYesNo(const std::string& text, const std::string& caption) {
  toolkit_.Start();
  QMessageBox box(QMessageBox::NoIcon, FromAnsi(caption), FromAnsi(text));
  // The box is given no owner window to stay in front of, so the hint keeps it on top.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  QPushButton* yes = box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
  box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.exec();
  // Closing the box in some way other than the Yes button counts as No.
  return box.clickedButton() == yes ? kIdYes : kIdNo;
}

void TQtUserDialogs::ShowError(const std::string& text) {
  toolkit_.Start();
  ShowBox(QMessageBox::Critical, text);
}

}  // namespace routemill
