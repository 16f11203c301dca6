#pragma once
// The window's font, Tahoma 8 pt. Where the system has no Tahoma installed, the face that Wine's
// font package carries is taken; failing that, Qt falls back to the closest face.
#include <QFont>

namespace routemill {

QFont WindowFont();

}  // namespace routemill
