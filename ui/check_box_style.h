#pragma once
// Check boxes are laid out for a 13-pixel box with its caption 4 pixels beside it; the style
// draws them so, whatever the application's style would space them.
class QStyle;

namespace routemill {

// One instance for the application's lifetime, owned by the application object.
QStyle* CheckBoxStyle();

}  // namespace routemill
