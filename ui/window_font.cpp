/*
 * Hands out the window font, first registering Wine's Tahoma file with Qt when the family is
 * missing; that check runs once per program run.
 */
#include "ui/window_font.h"

#include <QFontDatabase>

namespace routemill {
namespace {

constexpr const char* kFamily = "Tahoma";
constexpr const char* kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

void EnsureFamily() {
  static const bool done = [] {
    if (!QFontDatabase::hasFamily(kFamily)) QFontDatabase::addApplicationFont(kWineTahoma);
    return true;
  }();
  (void)done;
}

}  // namespace

QFont WindowFont() {
  EnsureFamily();
  return QFont(kFamily, 8);
}

}  // namespace routemill
