#include "ui/frame_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace routemill {
namespace {

bool HasFrame(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

void Centre(QWidget& window, TCentreArea area) {
  const QScreen* screen = window.screen();
  QRect frame = window.frameGeometry();
  frame.moveCenter(
      (area == TCentreArea::WorkArea ? screen->availableGeometry() : screen->geometry()).center());
  window.move(frame.topLeft());  // move() places the frame's top-left corner
}

// Centres the window again when its frame appears, then removes itself.
class TFrameWatch : public QObject {
 public:
  TFrameWatch(QWidget& window, TCentreArea area) : QObject(&window), window_(window), area_(area) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize) &&
        HasFrame(window_)) {
      window_.removeEventFilter(this);
      Centre(window_, area_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
  TCentreArea area_;
};

}  // namespace

void CentreWhenFramed(QWidget& window, TCentreArea area) {
  window.winId();  // creates the platform window, which may already know its frame
  Centre(window, area);
  if (!HasFrame(window)) window.installEventFilter(new TFrameWatch(window, area));
}

}  // namespace routemill
