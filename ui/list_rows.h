#pragma once
// The drop-down lists show a fixed number of rows of a fixed height, with a scroll bar for the
// rest, whatever the style would do (some styles open a list as tall as the screen).
#include "form/window_design.h"

class QComboBox;

namespace routemill {

void SetListRows(QComboBox& box, TListRows rows);

}  // namespace routemill
