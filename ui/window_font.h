#pragma once
// A window's designed font (Tahoma 8 pt for the main window). Where the system has no Tahoma
// installed, the face that Wine's font package carries is taken; failing that, Qt falls back to
// the closest face, and the controls grow to fit their captions in it.
#include <QFont>

#include "form/window_design.h"

namespace routemill {

QFont WindowFont(const TWindowDesign& design);

}  // namespace routemill
