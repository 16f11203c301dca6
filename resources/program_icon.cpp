/*
 * Builds one QIcon from two embedded images, so Qt can choose by size.
 */
#include "resources/program_icon.h"

namespace routemill {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/mainicon-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/mainicon-32.png"), QSize(32, 32));
  return icon;
}

}  // namespace routemill
