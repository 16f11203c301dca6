#pragma once
// Centres a top-level window on its screen by its outer frame. The frame's size is known only
// once the window manager has framed the window, after it is shown; so the window is centred
// when shown and once more when its frame first appears.
class QWidget;

namespace routemill {

enum class TCentreArea {
  WorkArea,  // the desktop without task bars and panels
  WholeScreen,
};

void CentreWhenFramed(QWidget& window, TCentreArea area);

}  // namespace routemill
