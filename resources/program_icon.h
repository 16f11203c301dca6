#pragma once
// The program's icon for the windows, from the images compiled into routemill_resources.
#include <QIcon>

namespace routemill {

// The program icon with its 16 and 32 pixel images.
QIcon ProgramIcon();

}  // namespace routemill
