/*
 * Builds a window's designed font, after a check made once per run that loads the Tahoma face from
 * Wine's font directory if the system has none.
 */
#include "ui/window_font.h"

#include <QFontDatabase>

namespace routemill {
namespace {

constexpr const char* kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

void EnsureFamily() {
  static const bool done = [] {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
      QFontDatabase::addApplicationFont(kWineTahoma);
    return true;
  }();
  (void)done;
}

}  // namespace

QFont WindowFont(const TWindowDesign& design) {
  EnsureFamily();
  return QFont(QString::fromUtf8(design.FontFamily), design.FontPoints);
}

}  // namespace routemill
