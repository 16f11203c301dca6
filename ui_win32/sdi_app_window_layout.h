#pragma once
// The main window's controls and its tab order.
#include <span>

#include "ui_win32/control_table.h"

namespace routemill {

inline constexpr int kMainClientWidth = 329;
inline constexpr int kMainClientHeight = 441;

std::span<const TControlDesign> MainWindowControls();

// The designer names of the controls that take the focus, in tab order.
std::span<const char* const> MainWindowTabOrder();

}  // namespace routemill
