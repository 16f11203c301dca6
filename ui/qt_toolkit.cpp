#include "ui/qt_toolkit.h"

#include <QApplication>
#include <clocale>

#include "form/user_dialogs.h"

namespace routemill {

TQtToolkit::TQtToolkit(const char* program_name)
    : argv_{const_cast<char*>(program_name), nullptr} {}

TQtToolkit::~TQtToolkit() = default;

QApplication& TQtToolkit::Start() {
  if (!application_) {
    application_ = std::make_unique<QApplication>(argc_, argv_);
    std::setlocale(LC_CTYPE, "");  // Qt sets the locale; the code page follows the user's again
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  }
  return *application_;
}

}  // namespace routemill
